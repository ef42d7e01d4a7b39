#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Throws when the file cannot be read.
std::string readFile(const fs::path& file);

/// Makes the folders on the way. A reader sees the old file or the whole new one, even with several writers at work.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files below `folder` in sorted order: those with the extension (such as ".svg"), or all when it is empty.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

}  // namespace bake
