#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace drive {

struct Options {
    engine::Size screen{1280, 720};
    std::filesystem::path data{};          ///< with none, nothing is saved
    std::filesystem::path assets{};        ///< with none, the build's own
    std::filesystem::path overrides{};     ///< a folder searched before the assets, for a test's own levels
    unsigned seed = 1;                     ///< 1 gives the random numbers of a real launch
    std::int64_t clock = 1'800'000'000;    ///< the wall clock at launch; it runs on with the frames
    bool decodesInBackground = false;      ///< loads as the desktop program does, and so no longer repeats exactly
    std::function<void()> beforeLaunch{};  ///< runs once the store is open
    std::function<std::unique_ptr<engine::AudioDevice>(engine::Files&)> openAudio{};  ///< with none, `heard` works
};

/// What the game has played and asked of the Java side.
struct Heard {
    std::vector<std::string> sounds;
    std::vector<std::string> java;
};

/// The real application, launched off screen on a virtual clock and played by touches. Points are design points.
class Driver {
public:
    explicit Driver(Options options = {});
    ~Driver();

    /// One frame, as long as the game's frame interval, without drawing.
    void frame();
    void wait(double seconds);
    /// Runs frames until `done` holds; false if it still does not after `limit` seconds.
    bool waitUntil(const std::function<bool()>& done, double limit);
    /// Seconds of frames since the launch.
    double now() const;
    void skipWallClock(std::int64_t seconds);

    void down(int id, engine::Vec2 point);
    void move(int id, engine::Vec2 point);
    void up(int id, engine::Vec2 point);
    /// A click: down, a move of no distance, one frame, up, one frame.
    void tap(engine::Vec2 point);
    /// Taps the middle of the node, whatever may lie over it.
    void tap(const engine::Node& node);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void background();
    void foreground();

    /// Waits until the loading scene has handed over and the first page takes touches.
    void finishLoading();
    /// Waits until no change of scene is under way.
    void settle();
    /// Finishes loading, chooses the slot, level and difficulty, and enters the battle with no transition.
    void battle(int slot, int level, int difficulty);

    /// Since the last call.
    Heard heard();
    /// Draws the frame off screen.
    engine::FrameCost draw();
    engine::Image picture();
    bool shot(const std::filesystem::path& file);
    engine::Engine& engine();

private:
    struct Rig;
    std::unique_ptr<Rig> rig_;
};

}  // namespace drive
