/*
 * Finds the folders that the game needs, hands them to Desktop and turns its outcome into an exit
 * code. Exceptions derived from std::exception end in main, which prints them to stderr and exits
 * with failure.
 */
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "desktop/CommandLine.h"
#include "desktop/Desktop.h"

namespace fs = std::filesystem;

namespace {

fs::path assetFolder() {
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (!fs::is_directory(folder) || fs::is_empty(folder)) {
        throw std::runtime_error(fmt::format("there are no assets in {}: run ./play to make them", folder.string()));
    }
    return folder;
}

fs::path userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG rules want an absolute path; a relative or empty value falls through to HOME.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "emberwatch";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in: name a folder with --data");
    return fs::path(home) / ".local/share/emberwatch";
}

}  // namespace

int main(int argc, char** argv) try {
    const CommandLine options(argc, argv, {"--size", "--data"}, "[--size WxH] [--data DIR]");
    const fs::path data = options.path("--data");
    // The fallback is worked out only when --data gives no folder, so naming one works even where
    // HOME is unset.
    Desktop(options.screen(), assetFolder(), data.empty() ? userDataFolder() : data).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "emberwatch: {}\n", error.what());
    return EXIT_FAILURE;
}
