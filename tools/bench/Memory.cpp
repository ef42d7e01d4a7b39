// How much memory the game takes, graphics and sound included, and whether it grows.
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "battle/map/LevelTable.h"
#include "bench/BusyBattle.h"
#include "bench/Floor.h"
#include "engine/audio/AudioDevice.h"

namespace bench {
namespace {

/// A figure from the kernel's account of this process, in megabytes.
double statusOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field + ':';) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

/// Keeps what earlier benchmarks took out of this one's figures, as far as a process can.
void forgetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

void playAndDraw(drive::Driver& game, BusyBattle& battle, int seconds) {
    // A prime number of frames between pictures meets every frame of every animation sooner or later.
    constexpr int kFramesPerPicture = 13;
    for (int frame = 0; frame < seconds * 60; frame += kFramesPerPicture) {
        battle.play(kFramesPerPicture);
        game.draw();
        waitForPixels();
    }
}

/// Loads the game and plays a minute of battle, which fills the caches. What `more` then adds is growth.
template <class More>
void measure(benchmark::State& state, More more) {
    forgetPeak();
    for ([[maybe_unused]] const auto once : state) {
        drive::Driver game({.decodesInBackground = true, .openAudio = engine::openSoundCard});
        BusyBattle battle(game, 100);
        playAndDraw(game, battle, 60);
        const double before = statusOf("VmRSS");
        more(game, battle);
        state.counters["growth_MB"] = statusOf("VmRSS") - before;
        state.counters["peak_MB"] = statusOf("VmHWM");
    }
}

void memory_over_restarts(benchmark::State& state) {
    measure(state, [&](drive::Driver& game, BusyBattle&) {
        for (int restart = 0; restart < state.range(0); ++restart) {
            BusyBattle battle(game, 100);
            playAndDraw(game, battle, 1);
        }
    });
}

void memory_over_minutes(benchmark::State& state) {
    measure(state, [&](drive::Driver& game, BusyBattle& battle) {
        playAndDraw(game, battle, static_cast<int>(state.range(0)) * 60);
    });
}

void memory_over_all_levels(benchmark::State& state) {
    measure(state, [](drive::Driver& game, BusyBattle&) {
        for (int level = 0; level < kLevelCount; ++level) {
            game.battle(1, level, 0);
            game.draw();
            waitForPixels();
        }
    });
}

BENCHMARK(memory_over_restarts)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memory_over_minutes)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memory_over_all_levels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
