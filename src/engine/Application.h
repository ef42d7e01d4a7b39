#pragma once

namespace engine {

/// Bits per pixel of the drawing surface.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

/// The game as the platform sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the surface is made.
    virtual SurfaceFormat surfaceFormat() const = 0;
    /// Gives the director its design size and first scene; false if the game cannot start.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
