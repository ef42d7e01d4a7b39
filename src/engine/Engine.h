#pragma once

#include <memory>
#include <string_view>

#include "engine/Application.h"
#include "engine/Platform.h"
#include "engine/graphics/FrameCost.h"
#include "engine/input/Touch.h"

namespace engine {

/// Owns the engine's services, which `director()`, `store()` and their like reach while it lives. There is one at a
/// time. Whoever has the window or the test calls it for each event and frame.
class Engine {
public:
    explicit Engine(Platform platform);
    ~Engine();

    /// The application outlives the engine.
    bool launch(Application& application);
    void enterBackground();
    void enterForeground();
    /// One frame of the game: what other threads have left, actions and timers, a change of scene, then saving.
    /// Actions and timers stand still while the director's animation is stopped.
    void step(float seconds);
    /// Draws with the current GL context, as large as fits a surface of that many pixels.
    FrameCost draw(Size surface);

    /// The design point under a pixel of the surface, counted from its upper left.
    Vec2 toDesignPoint(Vec2 pixel, Size surface) const;
    void touch(TouchPhase phase, int id, Vec2 designPoint);
    void releaseKey(Key key);
    void type(std::string_view utf8);

    struct Services;

private:
    void endFrame();
    Rect viewportOn(Size surface) const;

    std::unique_ptr<Services> services_;
    Application* application_ = nullptr;
};

}  // namespace engine
