#pragma once

#include <functional>
#include <vector>

namespace support {

/// What the game keeps for the whole process rather than in its engine: the globals, `GameData`, the sound's records,
/// the shared network client and cipher, and the random numbers. Taken before the first test, it can put all of that
/// back as a new process has it, so that each test meets the game as a fresh launch does, whether it runs alone, after
/// the others or shuffled among them. Every test program that runs the game does so before each test.
class LaunchState {
public:
    LaunchState();

    /// Only while no engine is running, since what it lets go of may belong to one.
    void restore() const;

private:
    std::vector<std::function<void()>> restorers_;
};

}  // namespace support
