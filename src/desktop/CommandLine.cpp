/*
 * Reads the program's options as pairs of name and value, and turns them into a size or a path on
 * request. The map holds views into argv, which must outlive it; an option given twice keeps its
 * last value.
 */
#include "desktop/CommandLine.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

CommandLine::CommandLine(int argc, char** argv, std::initializer_list<std::string_view> names, std::string_view usage) {
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 == argc || std::ranges::find(names, argv[i]) == names.end()) {
            throw std::runtime_error("the options are " + std::string(usage));
        }
        values_[argv[i]] = argv[i + 1];
    }
}

engine::Size CommandLine::screen() const {
    const auto given = values_.find("--size");
    if (given == values_.end()) return {1280, 720};
    int width = 0, height = 0;
    char times = 0;
    std::istringstream text{std::string(given->second)};
    text >> width >> times >> height;
    // The text must end right after the height, so "1280x720px" is refused, as is "1280x" for its
    // missing number.
    if (!text || !text.eof() || times != 'x' || std::min(width, height) < 64 || std::max(width, height) > 8192) {
        throw std::runtime_error("--size takes a width and a height from 64 to 8192, such as 1280x720");
    }
    return {width, height};
}

std::filesystem::path CommandLine::path(std::string_view name) const {
    const auto given = values_.find(name);
    return given == values_.end() ? "" : given->second;
}
