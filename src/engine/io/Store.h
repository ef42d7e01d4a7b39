#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/StringMap.h"

namespace engine {

/// The saved game: texts and integers by key, read from memory and kept in an SQLite file. Trouble with the file
/// never reaches the caller: the game goes on from memory, and what is unsaved is saved as soon as it can be.
class Store {
public:
    /// With an empty path nothing is read or saved.
    explicit Store(const std::filesystem::path& folder);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// A value that is not a whole number within the range of int counts as absent.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    /// Any value, as text.
    std::optional<std::string> find(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    /// Called once a frame: saves the changes since the last call, all or none.
    void commit();
    /// The same, but without the rest that `commit` takes after a failure.
    void flush();

private:
    /// What may be done with the file on disk.
    enum class FileState {
        Usable,
        Unreadable,  ///< has to be moved out of the way before anything is written
        Locked,      ///< another program held it at launch, so we do not know what we would overwrite
    };

    void load();
    bool save();
    bool setAside();

    std::filesystem::path file_;
    FileState fileState_ = FileState::Usable;
    StringMap<std::string> values_;
    std::set<std::string> unsavedKeys_;
    int framesUntilRetry_ = 0;
    bool hasComplained_ = false;
};

Store& store();

}  // namespace engine
