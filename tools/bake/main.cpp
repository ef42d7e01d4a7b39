// The baker turns the sources under assets/ into the files that the game reads.

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "bake/Oven.h"
#include "bake/levels/Levels.h"
#include "bake/pictures/Pictures.h"
#include "bake/sounds/Sounds.h"

namespace {

using Kind = void (*)(const bake::fs::path& sources, bake::Plan& plan);
// Run in this order, each adding its jobs to the same plan.
constexpr Kind kKinds[] = {bake::planPictures, bake::planFont, bake::planLevels, bake::planSounds};

// A terminal gets one line that counts up; a log gets a line for every tenth of the work.
void showProgress(std::size_t done, std::size_t total, const std::string& output) {
    if (isatty(STDOUT_FILENO)) {
        // Returns to the start of the line and clears it, or the end of a longer name would
        // remain.
        fmt::print("\r\033[KBaking {}/{} {}{}", done, total, output, done == total ? "\n" : "");
    } else if (done * 10 / total != (done - 1) * 10 / total) {
        // Reached when the whole tenths go up: of 57, the first line comes at 6, as 60 / 57 is 1
        // and 50 / 57 is 0.
        fmt::print("Baking {}/{} {}\n", done, total, output);
    }
    // The terminal's line has no line break until the end and could otherwise wait in the buffer.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    // The count is tested first, so argv[1] is read only if it was given.
    if (argc < 3 || argc > 4 || !bake::fs::is_directory(argv[1])) {
        fmt::print(stderr,
                   "usage: emberwatch-bake SOURCES OUT [WORD]\n"
                   "Bakes what has changed in the folder SOURCES into OUT; with WORD, only outputs so named.\n"
                   "EMBERWATCH_BAKE_CACHE may name a folder in which checkouts share their outputs.\n");
        return 2;
    }
    bake::Plan plan;
    for (const Kind kind : kKinds) kind(argv[1], plan);

    const char* cache = std::getenv("EMBERWATCH_BAKE_CACHE");
    const bake::Oven oven{
        .out = argv[2], .cache = cache ? cache : "", .word = argc > 3 ? argv[3] : "", .onProgress = showProgress};
    const auto result = oven.bake(plan);
    for (const auto& error : result.errors) fmt::print(stderr, "error: {}\n", error);
    fmt::print("Baked {} of {} assets.\n", result.baked, plan.entries().size());
    // Exits with 0 when all went well, 1 after errors and 2 for wrong usage.
    return result.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
