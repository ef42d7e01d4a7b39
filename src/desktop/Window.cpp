/*
 * Opens an SDL window with an OpenGL ES 3 context and takes both down again. The constructor keeps
 * a fixed order: hints, video subsystem, attributes, window, context. A failure on the way goes
 * through fail, which cleans up and throws.
 */
#include "desktop/Window.h"

#include <stdexcept>

#include <SDL.h>

namespace {

// SDL uses these attributes when it creates the window and the context, so they must be set before
// both, but after the video subsystem is up.
void request(const engine::SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

}  // namespace

Window::Window(const std::string& title, engine::Size size, const engine::SurfaceFormat& format, Place place) {
    if (place == Place::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody reads events, so a signal must simply end the program
    } else {
        // Left to itself where there is no display, SDL would quietly take a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
    request(format);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // A missing window leaves context_ null too, so this one check covers both. The SDL error is
    // copied before fail closes anything.
    if (!context_) fail(std::string("cannot draw with OpenGL ES 3: ") + SDL_GetError());
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    close();
}

void Window::fail(const std::string& what) {
    // The destructor does not run when the constructor throws, so what has been made so far is
    // freed here.
    close();
    throw std::runtime_error(what);
}

void Window::close() {
    // The context goes before its window; either may be null after a failed start.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

engine::Size Window::pixelSize() const {
    int width = 0, height = 0;
    // On a high-DPI screen this can be larger than size().
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}
