#pragma once

#include <string>

#include "engine/Application.h"
#include "engine/base/Geometry.h"

struct SDL_Window;

/// An SDL window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    enum class Place { OnScreen, OffScreen };

    /// Throws std::runtime_error, with one line for the player, if there is no display or no OpenGL ES 3.
    Window(const std::string& title, engine::Size size, const engine::SurfaceFormat& format, Place place);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In the units that the pointer is reported in.
    engine::Size size() const;
    engine::Size pixelSize() const;
    void present();

private:
    [[noreturn]] void fail(const std::string& what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
