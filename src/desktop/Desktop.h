#pragma once

#include <filesystem>

#include "core/GameApp.h"
#include "desktop/JavaStandIn.h"
#include "desktop/Window.h"
#include "engine/Engine.h"

union SDL_Event;

/// The game in a window: the mouse is one finger, and a minimised window is the background.
class Desktop {
public:
    Desktop(engine::Size screen, const std::filesystem::path& assets, const std::filesystem::path& data);

    /// Plays until the window is closed.
    void run();

private:
    void playFrame(float seconds);
    void handle(const SDL_Event& event);
    void pressMouse(engine::Vec2 pixel);
    void touch(engine::TouchPhase phase, engine::Vec2 pixel);
    void setInBackground(bool inBackground);

    GameApp app_;
    Window window_;
    JavaStandIn java_;
    engine::Engine engine_;
    bool isInBackground_ = false;
};
