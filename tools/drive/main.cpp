// Plays the real game off screen: one command a line in, one line of JSON out. ARCHITECTURE.md lists the commands.
#include <cstdlib>
#include <iostream>

#include "desktop/CommandLine.h"
#include "drive/Commands.h"

int main(int argc, char** argv) try {
    const CommandLine options(argc, argv, {"--size", "--data", "--assets"}, "[--size WxH] [--data DIR] [--assets DIR]");
    drive::Driver driver(
        {.screen = options.screen(), .data = options.path("--data"), .assets = options.path("--assets")});
    for (std::string line; std::getline(std::cin, line);)
        std::cout << drive::execute(driver, line) << '\n' << std::flush;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "emberwatch-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
