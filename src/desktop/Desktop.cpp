/*
 * Runs the game in an SDL window. The constructor opens the window, hands the engine its screen,
 * folders, language, sound and Java side, and launches the app; run then alternates between events
 * and frames until the director has ended. On the way in, SDL events become touches, key releases,
 * typed text and moves to or from the background. Touches are converted from window units to
 * design points, while drawing uses real pixels.
 */
#include "desktop/Desktop.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentDevice.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr const char* kTitle = "Emberwatch";

Language systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL lists the preferred locales best first and returns null if it has none. The code must be
    // read before the list is freed.
    const Language language = languageOfCode(locales && locales->language ? locales->language : "en");
    SDL_free(locales);
    return language;
}

std::unique_ptr<AudioDevice> openSpeakers(Files& files) {
    std::unique_ptr<AudioDevice> device = openSoundCard(files);
    if (dynamic_cast<SilentDevice*>(device.get())) {
        fmt::print(stderr, "emberwatch: no sound device could be opened, so the game plays without sound\n");
    }
    return device;
}

}  // namespace

// Members are built in the order the header declares them, so app_ is there to give its surface
// format and java_ to give its address. The engine is destroyed before java_ and the window.
Desktop::Desktop(Size screen, const std::filesystem::path& assets, const std::filesystem::path& data)
    : window_(kTitle, screen, app_.surfaceFormat(), Window::Place::OnScreen),
      java_([](const std::string& url) { SDL_OpenURL(url.c_str()); }),
      engine_({.screen = screen,
               .assetFolders = {assets},
               .dataFolder = data,
               .language = systemLanguage(),
               .openAudio = openSpeakers,
               .java = &java_}) {
    director().openView(kTitle);
    if (!engine_.launch(app_)) throw std::runtime_error("the game could not start");
}

void Desktop::run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!director().hasEnded()) {
        SDL_Event event;
        if (!director().isAnimating()) {
            // Nothing moves, so the loop sleeps until an event comes. Resetting lastFrame
            // afterwards keeps that wait out of the next frame's seconds.
            if (SDL_WaitEvent(&event)) handle(event);
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event);

        const Clock::time_point now = Clock::now();
        playFrame(Seconds(now - lastFrame).count());
        lastFrame = now;

        // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
        // With an interval of 16 ms and a deadline at 100, a frame done at 110 sleeps until 116;
        // one done at 130 goes on at once, and the next deadline counts from 130.
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Desktop::playFrame(float seconds) {
    // Stepped first, so a reward it reports comes before the engine's step of the same frame.
    java_.step(seconds);
    engine_.step(seconds);
    engine_.draw(window_.pixelSize());
    window_.present();
}

void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: director().end(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pressMouse({event.button.x, event.button.y});
            break;
        case SDL_MOUSEMOTION: touch(TouchPhase::Moved, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touch(TouchPhase::Ended, {event.button.x, event.button.y});
            break;
        case SDL_KEYUP:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE: engine_.releaseKey(Key::Back); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: engine_.releaseKey(Key::Enter); break;
                // Backspace brings no text input event, so it is passed on as a key.
                case SDLK_BACKSPACE: engine_.releaseKey(Key::Backspace); break;
            }
            break;
        case SDL_TEXTINPUT: engine_.type(event.text.text); break;
    }
}

// A real finger always trembles a little, and the battle items are used on that first move.
void Desktop::pressMouse(Vec2 pixel) {
    touch(TouchPhase::Began, pixel);
    touch(TouchPhase::Moved, pixel);
}

void Desktop::touch(TouchPhase phase, Vec2 pixel) {
    const Vec2 point = engine_.toDesignPoint(pixel, window_.size());
    // The borders around the picture hide what is parked just off screen, so a press there reaches nothing.
    if (phase == TouchPhase::Began && !Rect({}, director().winSize()).contains(point)) return;
    // Moves and releases outside the picture do get here, so a drag that began inside can end
    // there.
    engine_.touch(phase, 0, point);
}

void Desktop::setInBackground(bool inBackground) {
    // SDL may report one change twice, as minimised and as hidden, and the engine is told once.
    if (std::exchange(isInBackground_, inBackground) == inBackground) return;
    inBackground ? engine_.enterBackground() : engine_.enterForeground();
}
