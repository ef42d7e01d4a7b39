/*
 * Finds files by name in the search folders and reads them whole, passing the content through an
 * optional hook and noting names that were not found, with a mutex over the hook and that record
 * because loader threads read too.
 */
#include "engine/io/Files.h"

#include <fstream>

namespace engine {
namespace {

Bytes readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    // The file was opened at its end, so the position is its size; tellg gives -1 on failure,
    // which counts as 0.
    Bytes content(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)));
    file.seekg(0).read(reinterpret_cast<char*>(content.data()), std::ssize(content));
    if (!file) return {};
    return content;
}

}  // namespace

Files::Files(std::vector<std::filesystem::path> searchFolders, std::filesystem::path writableFolder)
    : searchFolders_(std::move(searchFolders)), writableFolder_(std::move(writableFolder)) {}

Bytes Files::read(std::string_view name) {
    const auto path = locate(name);
    if (!path) {
        noteMissing(name);
        return {};
    }
    Bytes content = readWhole(*path);
    std::unique_lock lock(mutex_);
    // Copied under the lock but run outside it, so a slow hook holds up no other reader and may
    // itself call back into Files.
    const ReadHook hook = hook_;
    lock.unlock();
    return hook ? hook(name, std::move(content)) : std::move(content);
}

bool Files::exists(std::string_view name) const {
    return locate(name).has_value();
}

void Files::setReadHook(ReadHook hook) {
    const std::scoped_lock lock(mutex_);
    hook_ = std::move(hook);
}

void Files::noteMissing(std::string_view name) {
    const std::scoped_lock lock(mutex_);
    missing_.emplace(name);
}

std::vector<std::string> Files::missing() const {
    const std::scoped_lock lock(mutex_);
    return {missing_.begin(), missing_.end()};
}

std::optional<std::filesystem::path> Files::locate(std::string_view name) const {
    // The first folder that has the file wins, and one that cannot be examined is passed over, as
    // the error code keeps the check from throwing.
    for (const auto& folder : searchFolders_) {
        std::filesystem::path path = folder / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

}  // namespace engine
