#include "drive/Driver.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

#include "battle/BattleScene.h"
#include "core/GameApp.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "desktop/JavaStandIn.h"
#include "desktop/Window.h"
#include "drive/Look.h"
#include "engine/audio/SilentDevice.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "loading/LoadingEnv.h"

using namespace engine;

namespace drive {

// Owns everything the engine is given. The engine is declared last because platform() hands it
// pointers and callbacks into the other members: they must be initialised before it, and they
// outlive it, since members are destroyed in reverse order. The callbacks hold this object's
// address, so it must not move; Driver keeps it on the heap.
struct Driver::Rig {
    explicit Rig(Options given) : options(std::move(given)), engine(platform()) {}

    Platform platform() {
        Platform platform{.screen = options.screen,
                          .assetFolders = {options.assets.empty() ? EMBERWATCH_ASSETS : options.assets},
                          .dataFolder = options.data,
                          .isRepeatable = !options.decodesInBackground,
                          .wallClock = [this] { return options.clock + static_cast<std::int64_t>(seconds); },
                          .openAudio = options.openAudio,
                          .java = &java};
        // The folders are searched in order, so the overrides go to the front.
        if (!options.overrides.empty()) platform.assetFolders.insert(platform.assetFolders.begin(), options.overrides);
        if (!platform.openAudio) platform.openAudio = [this](Files& files) { return openRecorder(files); };
        return platform;
    }

    // The caller gets the device, and recorder merely points at it for heard(). It stays null when
    // the options bring their own openAudio.
    std::unique_ptr<AudioDevice> openRecorder(Files& files) {
        auto device = std::make_unique<SilentDevice>(files);
        device->recordPlays();
        recorder = device.get();
        return device;
    }

    Options options;
    double seconds = 0;
    GameApp app;
    JavaStandIn java{[](const std::string&) {}};
    SilentDevice* recorder = nullptr;
    std::optional<Window> window;  // opened for the first frame that is drawn
    Engine engine;
};

Driver::Driver(Options options) : rig_(std::make_unique<Rig>(std::move(options))) {
    // A real launch starts with these clear; here one process may launch the game many times.
    global_isShareGame = global_isShareGameLimitOnce = false;
    global_isAVideoLoadFinish = global_isEnterShopOrUpgradeFromStory = false;
    // The seed must be set before the launch, or random numbers drawn while launching would not
    // follow it.
    std::srand(rig_->options.seed);
    // Recording starts before the launch so that calls made during it are kept for heard().
    rig_->java.recordCalls();
    if (rig_->options.beforeLaunch) rig_->options.beforeLaunch();
    rig_->engine.launch(rig_->app);
}

Driver::~Driver() = default;

void Driver::frame() {
    const float seconds = director().frameInterval();
    // Time is counted even when the director is not animating. waitUntil() measures by it, and
    // would otherwise loop without end while the game stands still.
    rig_->seconds += seconds;
    if (!director().isAnimating()) return;
    rig_->java.step(seconds);
    rig_->engine.step(seconds);
}

void Driver::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

// The condition is tested before the time, so one that already holds costs no frame. Half a frame
// is added to round the limit to the nearest whole frame and absorb rounding errors in the sum. If
// a frame lasted 0.02 s, a limit of 0.045 would run two frames and one of 0.055 three.
bool Driver::waitUntil(const std::function<bool()>& done, double limit) {
    const double end = now() + limit;
    while (!done()) {
        if (now() + director().frameInterval() / 2 > end) return false;
        frame();
    }
    return true;
}

double Driver::now() const {
    return rig_->seconds;
}

void Driver::skipWallClock(std::int64_t seconds) {
    // Moves the start of the wall clock and not the rig's seconds, so the game sees a later date
    // while now() and running waits are unaffected.
    rig_->options.clock += seconds;
}

void Driver::down(int id, Vec2 point) {
    rig_->engine.touch(TouchPhase::Began, id, point);
}

void Driver::move(int id, Vec2 point) {
    rig_->engine.touch(TouchPhase::Moved, id, point);
}

void Driver::up(int id, Vec2 point) {
    rig_->engine.touch(TouchPhase::Ended, id, point);
}

void Driver::tap(Vec2 point) {
    drag(point, point);
}

void Driver::tap(const Node& node) {
    tap(boxOf(node).centre());
}

// Uses finger 0 and covers the whole distance in one move. The frame before the release lets the
// game step once with the finger down.
void Driver::drag(Vec2 from, Vec2 to) {
    down(0, from);
    move(0, to);
    frame();
    up(0, to);
    frame();
}

void Driver::background() {
    rig_->engine.enterBackground();
}

void Driver::foreground() {
    rig_->engine.enterForeground();
}

void Driver::finishLoading() {
    const auto isOver = [this] {
        // Loader threads run on the real clock, which the virtual one would otherwise leave far behind.
        if (rig_->options.decodesInBackground) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !find<LoadingEnv>();
    };
    // nodes() lists both scenes of a transition, so a loading node in the outgoing one still
    // counts here. The limit is an hour of virtual time.
    if (!waitUntil(isOver, 3600)) throw std::runtime_error("the loading does not end");
    settle();
}

void Driver::settle() {
    if (!waitUntil([] { return !director().isChangingScene(); }, 60)) {
        throw std::runtime_error("the change of scene does not end");
    }
}

// The slot's data is set up before its cardKey is used, and level and difficulty are stored before
// the scene is created, so they are in place while it is built.
void Driver::battle(int slot, int level, int difficulty) {
    finishLoading();
    GameData& game = *GameData::getInstance();
    game.initDataByTag(slot);
    store().setInt(game.cardKey, 1);
    store().setInt("NowCardId", slot);
    game.sceneId = level;
    game.difficulty = difficulty;
    director().replaceScene(BattleScene::createGame(level, difficulty));
    settle();
}

Heard Driver::heard() {
    // Without a recorder the list of sounds is empty, but the Java calls are still reported.
    return {rig_->recorder ? rig_->recorder->takePlayed() : std::vector<std::string>(), rig_->java.takeCalls()};
}

FrameCost Driver::draw() {
    const Size screen = rig_->options.screen;
    // Created once and then reused, so a run that draws nothing opens no window.
    if (!rig_->window) rig_->window.emplace("", screen, rig_->app.surfaceFormat(), Window::Place::OffScreen);
    return rig_->engine.draw(screen);
}

Image Driver::picture() {
    // The capture reads back what was drawn, so the present state has to be drawn first.
    draw();
    return Renderer::capture(rig_->options.screen);
}

bool Driver::shot(const std::filesystem::path& file) {
    return writePng(picture(), file);
}

Engine& Driver::engine() {
    return rig_->engine;
}

}  // namespace drive
