// How much memory the game takes, graphics and sound included, and whether it grows. The figures are the whole
// process's, so this is best run alone.
#include <fstream>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "battle/map/LevelTable.h"
#include "bench/BusyBattle.h"
#include "bench/Floor.h"
#include "engine/audio/AudioDevice.h"

namespace bench {
namespace {

constexpr int kMonsters = 100;
constexpr int kRestarts = 200;
constexpr int kLongBattleSeconds = 20 * 60;

/// A figure from the kernel's account of this process, in megabytes.
double statusOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field + ':';) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

void show(drive::Driver& game) {
    game.draw();
    waitForPixels();
}

void playAndShow(drive::Driver& game, BusyBattle& battle, int seconds) {
    // A prime number of frames between pictures meets every frame of every animation sooner or later.
    constexpr int kFramesPerPicture = 13;
    for (int frame = 0; frame < seconds * 60; frame += kFramesPerPicture) {
        battle.play(kFramesPerPicture);
        show(game);
    }
}

void restart(drive::Driver& game, int times) {
    for (int i = 0; i < times; ++i) {
        BusyBattle battle(game, kMonsters);
        playAndShow(game, battle, 1);
    }
}

void visitEveryLevel(drive::Driver& game) {
    for (int level = 0; level < kLevelCount; ++level) {
        game.battle(1, level, 0);
        show(game);
    }
}

/// The megabytes that `work` leaves behind.
template <class Work>
double growthOver(Work work) {
    const double before = statusOf("VmRSS");
    work();
    return statusOf("VmRSS") - before;
}

void memory(benchmark::State& state) {
    for ([[maybe_unused]] const auto once : state) {
        drive::Driver game({.decodesInBackground = true, .openAudio = engine::openSoundCard});
        BusyBattle battle(game, kMonsters);
        playAndShow(game, battle, 60);
        state.counters["peak_after_a_battle_MB"] = statusOf("VmHWM");
        state.counters["growth_long_battle_MB"] = growthOver([&] { playAndShow(game, battle, kLongBattleSeconds); });

        restart(game, 5);  // the first few make room for two battles at once
        state.counters["growth_restarts_MB"] = growthOver([&] { restart(game, kRestarts); });
        state.counters["growth_all_levels_MB"] = growthOver([&] { visitEveryLevel(game); });
        state.counters["peak_at_the_end_MB"] = statusOf("VmHWM");
    }
}

BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
