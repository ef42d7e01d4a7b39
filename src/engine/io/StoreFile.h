// The store's file: an SQLite database with one table. It is open only while it is read or written, so a folder that
// was full or read-only a moment ago needs no special care, and neither does a second copy of the game.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/base/StringMap.h"

namespace engine::store_file {

enum class Outcome {
    Done,
    Busy,     ///< another program holds the file
    Damaged,  ///< the file is no sound database
    Failed,
};

/// Fills `values` only if all of the file can be read. A file that does not exist is an empty one.
Outcome read(const std::filesystem::path& file, StringMap<std::string>& values);
/// Writes the values of `keys` in one transaction, and deletes those of them that have no value.
Outcome write(const std::filesystem::path& file, const StringMap<std::string>& values,
              const std::set<std::string>& keys);

}  // namespace engine::store_file
