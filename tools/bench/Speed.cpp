// How long things take. Each benchmark first times the floor, and gives its own time as a multiple of that.
#include <algorithm>
#include <chrono>
#include <numeric>
#include <set>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/BusyBattle.h"
#include "bench/Floor.h"
#include "bench/Yardstick.h"
#include "drive/Look.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Director.h"
#include "loading/LoadingEnv.h"

using namespace engine;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Timed like the rest but thrown away, so that first-use costs stay out of the figures.
constexpr int kWarmUpFrames = 10;
constexpr int kYardstickFrames = 60;
constexpr int kBattleFrames = 1200;

/// The milliseconds that each of a number of frames took.
class Times {
public:
    // Runs the work once and keeps how long it took. A steady clock is used, since changes to the
    // system time would spoil the difference.
    template <class Work>
    void take(Work work) {
        const Clock::time_point start = Clock::now();
        work();
        times_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    // Sorts in place, so the order of the frames is lost. Of 1200 times, the 99th percentile is
    // the one at index 1188, with 11 above it. It needs at least one time and a percent below 100.
    double percentile(std::size_t percent) {
        std::ranges::sort(times_);
        return times_[times_.size() * percent / 100];
    }
    double median() { return percentile(50); }
    double mean() const { return std::reduce(times_.begin(), times_.end()) / static_cast<double>(times_.size()); }

private:
    std::vector<double> times_;
};

/// Times `draw(frame)` until its pixels are there.
template <class Draw>
Times timeDrawing(int frames, Draw draw) {
    Times warmUp;
    Times times;
    // The frame number runs on through the warm-up, so the first frame that counts is number 10.
    for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
        (frame < kWarmUpFrames ? warmUp : times).take([&] {
            draw(frame);
            // Waiting belongs inside the timed work: GL calls may return long before the drawing
            // is done.
            waitForPixels();
        });
    }
    return times;
}

// The floor's window closes on return. Callers take this figure first, before they open a window
// of their own.
double timeFloor() {
    Floor floor;
    return timeDrawing(kYardstickFrames, [&](int frame) { floor.draw(frame); }).median();
}

// The measuring is over by now; the loop only hands the result to the library, which wants
// seconds. With 3 ms against a floor of 0.5 ms, `x_floor` is 6.
void report(benchmark::State& state, double milliseconds, double floor) {
    for ([[maybe_unused]] const auto once : state) state.SetIterationTime(milliseconds / 1000);
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = milliseconds / floor;
}

/// An application that shows an empty scene, one point to a pixel.
class EmptyStage : public Application {
    SurfaceFormat surfaceFormat() const override { return {}; }
    bool onLaunch() override {
        director().setDesignSize(kScreen, Fit::ShowAll);
        director().replaceScene(make<Scene>());
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}
};

void floor(benchmark::State& state) {
    const double before = timeFloor();
    report(state, timeFloor(), before);  // so the ratio shows how steady the machine is
}

void yardstick(benchmark::State& state) {
    const double floor = timeFloor();
    const Window window("", kScreen, {.alpha = 8, .depth = 24}, Window::Place::OffScreen);
    EmptyStage stage;
    Engine engine({.screen = kScreen});
    engine.launch(stage);

    std::vector<Ref<Texture>> pictures;
    for (const YardstickPicture& picture : yardstickPictures()) {
        pictures.push_back(make<Texture>("", trim(picture.paint())));
    }
    // The sprites are made once and given new pictures each frame. `next` walks them without a
    // check, so no frame may have more sprites than frame 0.
    std::vector<Sprite*> sprites(yardstickSprites(0).size());
    for (Sprite*& sprite : sprites) {
        sprite = director().runningScene()->addChild(make<Sprite>());
        sprite->setAnchor({0, 1});
    }

    Times times = timeDrawing(kYardstickFrames, [&](int frame) {
        auto next = sprites.begin();
        for (const auto& [picture, x, y, scale] : yardstickSprites(frame)) {
            Sprite* sprite = *next++;
            sprite->setTexture(pictures[picture]);
            // The yardstick counts y down from the top and the engine counts up from the bottom,
            // hence the subtraction and the anchor at the top left corner.
            sprite->setPosition({x, kScreen.height - y});
            sprite->setScale(scale);
        }
        engine.step(1.0f / 60);
        engine.draw(kScreen);
    });
    report(state, times.median(), floor);
}

void battle_frame(benchmark::State& state) {
    const double floor = timeFloor();
    drive::Driver game({.decodesInBackground = true});
    BusyBattle battle(game, 100);
    int drawCalls = 0;
    Times times = timeDrawing(kBattleFrames, [&](int) {
        battle.frame();
        // The logic and the drawing are timed together. The maximum takes in the warm-up frames
        // too.
        drawCalls = std::max(drawCalls, game.draw().drawCalls);
    });
    report(state, times.median(), floor);
    state.counters["draw_calls"] = drawCalls;
    // Tells how far the slowest frames stand out: 1 would mean a perfectly even pace.
    state.counters["p99_x_median"] = times.percentile(99) / times.median();
}

// The mean, because the timers put most of the work into a few frames.
double timeLogic(int monsters) {
    drive::Driver game;
    BusyBattle battle(game, monsters);
    Times times;
    // Nothing is drawn, so there are no pixels to wait for. The battle has already played 120
    // frames when it is constructed, which serves as the warm-up.
    for (int frame = 0; frame < kBattleFrames; ++frame) times.take([&] { battle.frame(); });
    return times.mean();
}

void battle_logic(benchmark::State& state) {
    const auto monsters = static_cast<int>(state.range(0));
    const double floor = timeFloor();
    const double time = timeLogic(monsters);
    report(state, time, floor);
    // Runs a second battle for comparison, after the first has been torn down. For 1000 monsters,
    // a result of 10 means the cost grows in step with their number, and more means it grows
    // faster.
    if (monsters != 100) state.counters["x_100_monsters"] = time / timeLogic(100);
}

/// Drawn and paced as in the desktop program, since the loader threads share the machine with the frames.
void loading(benchmark::State& state) {
    const double floor = timeFloor();
    drive::Driver game({.decodesInBackground = true, .openAudio = openSoundCard});
    const Label* progress = drive::findAll<Label>().back();
    game.wait(0.95);  // the steps are issued after one second
    game.draw();

    std::set<std::string> shown;
    Clock::time_point start;
    // Until a percentage shows, frames run unpaced and `start` moves along with them, so the clock
    // starts with the frame that brings the first percentage. From then on frames begin at least
    // 16.667 ms apart; after a slower one the sleep returns at once.
    for (Clock::time_point frameStart; !progress->text().ends_with("100.0%");) {
        if (!shown.empty()) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16'667));
        frameStart = Clock::now();
        if (shown.empty()) start = frameStart;
        game.frame();
        game.draw();
        waitForPixels();
        // A set keeps each text once, so its size is the number of different percentages that
        // reached the screen.
        if (progress->text().ends_with('%')) shown.insert(progress->text());
    }
    report(state, std::chrono::duration<double, std::milli>(Clock::now() - start).count(), floor);
    state.counters["percentages_shown"] = static_cast<double>(shown.size());
}

// Each does its own repeating and timing.
void timedByHand(benchmark::internal::Benchmark* benchmark) {
    // One iteration, because `report` has a single time to give and would otherwise be asked for
    // it again and again. Manual time makes the library use that figure instead of its own clock.
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(floor)->Apply(timedByHand);
BENCHMARK(yardstick)->Apply(timedByHand);
BENCHMARK(battle_frame)->Apply(timedByHand);
// The argument is the number of monsters; 100 is the base that the larger crowd is compared with.
BENCHMARK(battle_logic)->Arg(100)->Arg(1000)->Apply(timedByHand);
BENCHMARK(loading)->Apply(timedByHand);

}  // namespace
}  // namespace bench
