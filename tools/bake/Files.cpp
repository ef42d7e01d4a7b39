/*
 * Reads and writes whole files as byte strings and lists folders in a fixed order. A write goes to
 * a draft beside the target and takes its name only once complete, while failures to read or write
 * are thrown with the file's path.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that did not open gets size 0, so the failed read below reports it; an empty file
    // reads its 0 bytes and passes.
    std::string bytes(stream ? fs::file_size(file) : 0, '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The thread's id keeps two writers of one file from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so a full disk shows up in the check below.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
