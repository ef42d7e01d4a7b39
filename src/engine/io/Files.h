#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Finds the game's files by name and reads them whole. Any thread may use it.
class Files {
public:
    /// Gets every file that has been read, and returns what the reader receives in its place.
    using ReadHook = std::function<Bytes(std::string_view name, Bytes content)>;

    Files(std::vector<std::filesystem::path> searchFolders, std::filesystem::path writableFolder);

    /// Empty for a file that is not there, which is then noted as missing.
    Bytes read(std::string_view name);
    /// Only looks: it notes nothing.
    bool exists(std::string_view name) const;
    void setReadHook(ReadHook hook);

    void noteMissing(std::string_view name);
    /// What was asked for and not found, sorted.
    std::vector<std::string> missing() const;

    /// Empty where nothing may be written.
    const std::filesystem::path& writablePath() const { return writableFolder_; }

private:
    std::optional<std::filesystem::path> locate(std::string_view name) const;

    const std::vector<std::filesystem::path> searchFolders_;
    const std::filesystem::path writableFolder_;
    mutable std::mutex mutex_;  // guards the two below
    ReadHook hook_;
    std::set<std::string> missing_;
};

Files& files();

}  // namespace engine
