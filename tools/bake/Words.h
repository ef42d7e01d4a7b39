#pragma once

// What the readers of the text sources share. Whatever is amiss is thrown, in words meant for the source's author.

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace bake {

template <typename Row, std::size_t count>
const Row& rowNamed(const Row (&table)[count], std::string_view name) {
    const Row* row = std::ranges::find(table, name, &Row::name);
    if (row == std::end(table)) throw std::runtime_error(fmt::format("\"{}\" means nothing here", name));
    return *row;
}

template <typename Number>
Number toNumber(std::string_view word, Number least) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= least)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number of at least {}", word, least));
    }
    return value;
}

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// Hands each line to `read`, and puts the line's number before whatever that throws.
inline void readLines(const std::string& source, const std::function<void(const std::string&)>& read) {
    int number = 0;
    for (const std::string& line : split(source, '\n')) {
        ++number;
        try {
            read(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

/// Hands out a line word by word.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    bool atEnd() { return (stream >> std::ws).eof(); }

    std::string next() {
        std::string word;
        if (!(stream >> word)) throw std::runtime_error("the line ends too soon");
        return word;
    }

    std::string rest() {
        std::string text = next();
        while (!atEnd()) text += ' ' + next();
        return text;
    }

private:
    std::istringstream stream;
};

}  // namespace bake
