/*
 * Joins the services into one engine and fixes the order in which they work. Free functions such
 * as director() reach them through a file-wide pointer, which is valid only between the engine's
 * constructor and the end of its destructor. A step takes in queued work and decoded textures,
 * moves sound and game on, and ends by changing scene, freeing removed nodes and committing the
 * store. Drawing is a separate call, which fits the design size into the surface.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <ctime>

#include "engine/audio/Mixer.h"
#include "engine/audio/SilentDevice.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Java.h"
#include "engine/io/MainQueue.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"

namespace engine {

/// In the order in which they depend on one another.
struct Engine::Services {
    explicit Services(Platform given) : platform(std::move(given)) {}

    // Members are built from here down and destroyed from the bottom up, so each may refer only to
    // those above it. The platform comes first because later initialisers read it.
    Platform platform;
    AbsentJava absentJava;
    MainQueue mainQueue;
    Files files{platform.assetFolders, platform.dataFolder};
    Store store{platform.dataFolder};
    HttpClient http{mainQueue};
    std::unique_ptr<AudioDevice> audio =
        platform.openAudio ? platform.openAudio(files) : std::make_unique<SilentDevice>(files);
    Mixer mixer{*audio};
    FontCache fonts{files};
    TextureCache textures{files, platform.isRepeatable ? Decoding::WhenDrawn : Decoding::Background};
    FrameCache spriteFrames;
    AnimationCache animations;
    Director director{platform.screen};
    Input input{director};
    std::optional<Renderer> renderer;  // made for the first frame that is drawn
    // Weak, so that remembering the last scene drawn does not keep it alive.
    Weak<Scene> drawnScene;
};

namespace {

Engine::Services* current = nullptr;

}  // namespace

// clang-format off
MainQueue& mainQueue()       { return current->mainQueue; }
Files& files()               { return current->files; }
Store& store()               { return current->store; }
HttpClient& http()           { return current->http; }
Mixer& mixer()               { return current->mixer; }
FontCache& fonts()           { return current->fonts; }
TextureCache& textures()     { return current->textures; }
FrameCache& spriteFrames()   { return current->spriteFrames; }
AnimationCache& animations() { return current->animations; }
Director& director()         { return current->director; }
Language deviceLanguage()    { return current->platform.language; }
// clang-format on

JavaSide& java() {
    return current->platform.java ? *current->platform.java : current->absentJava;
}

Language languageOfCode(std::string_view code) {
    // "zh_TW" is cut to "zh". Without a separator find_first_of gives npos, and substr then keeps
    // the whole code. The comparison is case-sensitive.
    const std::string_view language = code.substr(0, code.find_first_of("-_"));
    if (language == "zh") return Language::Chinese;
    return language == "en" ? Language::English : Language::Other;
}

std::int64_t wallClock() {
    return current->platform.wallClock ? current->platform.wallClock() : std::time(nullptr);
}

Engine::Engine(Platform platform) : services_(std::make_unique<Services>(std::move(platform))) {
    assert(!current && "there is one engine at a time");
    // Set only once all services are built, so their constructors must not call director() and its
    // like.
    current = services_.get();
}

Engine::~Engine() {
    // The stage goes first, while the services are still whole. `current` is cleared last, so that
    // code run by the services' destructors can still reach those not yet destroyed.
    services_->director.clearStage();
    services_.reset();
    current = nullptr;
}

bool Engine::launch(Application& application) {
    application_ = &application;
    const bool hasLaunched = application.onLaunch();
    // Lets a scene chosen in onLaunch take the stage before the first step or draw.
    endFrame();
    return hasLaunched;
}

// Needs an earlier launch, as application_ is null until then. The flush comes after onBackground
// so that it includes what the game stores there.
void Engine::enterBackground() {
    services_->input.cancelTouches();
    application_->onBackground();
    services_->store.flush();  // there may never be another frame
}

void Engine::enterForeground() {
    application_->onForeground();
}

void Engine::step(float seconds) {
    services_->mainQueue.drain();
    services_->textures.deliver();
    services_->mixer.step(seconds);
    // Only this part rests while animation is stopped; queued work, sound and the end of the frame
    // go on.
    if (services_->director.isAnimating()) services_->director.advance(seconds);
    endFrame();
}

void Engine::endFrame() {
    Director& director = services_->director;
    if (director.isChangingScene()) {
        // Touches are cancelled while the old scene is still the running one, before changeScene
        // replaces it.
        services_->input.cancelTouches();
        director.changeScene();
    }
    director.releaseRemoved();
    // Comes last, to include whatever the scene change has stored.
    services_->store.commit();
}

FrameCost Engine::draw(Size surface) {
    // Made here and not in the constructor, because a GL context is sure to be current only during
    // draw.
    if (!services_->renderer) services_->renderer.emplace();
    Director& director = services_->director;
    // Each scene starts with an empty atlas, so that all it shows shares one page however long the game has run.
    if (std::exchange(services_->drawnScene, director.runningScene()) != director.runningScene()) {
        services_->renderer->forget();
    }
    const Rect viewport = viewportOn(surface);
    const Transform toPixels{{viewport.width / director.winSize().width, 0},
                             {0, viewport.height / director.winSize().height}};
    return services_->renderer->render(viewport, [&](Canvas& canvas) { director.draw(canvas, toPixels); });
}

// Keeps the proportions and centres the picture. A 960x640 design on a 1280x720 surface gets the
// scale min(1.333, 1.125) = 1.125, so 1080x720 pixels at x = 100, y = 0. Each side is at least one
// pixel, which keeps toDesignPoint from dividing by zero.
Rect Engine::viewportOn(Size surface) const {
    const Size window = services_->director.winSize();
    const float scale = std::min(surface.width / window.width, surface.height / window.height);
    const Size size{std::max(std::round(window.width * scale), 1.0f),
                    std::max(std::round(window.height * scale), 1.0f)};
    return {{std::floor((surface.width - size.width) / 2), std::floor((surface.height - size.height) / 2)}, size};
}

Vec2 Engine::toDesignPoint(Vec2 pixel, Size surface) const {
    const Size window = services_->director.winSize();
    const Rect viewport = viewportOn(surface);
    // Pixels count down from the top but design points count up, so y is flipped first. In the
    // example of viewportOn, pixel (640, 180) becomes (480, 480). Pixels in the margins give
    // points outside the design size.
    return {(pixel.x - viewport.x) / viewport.width * window.width,
            (surface.height - pixel.y - viewport.y) / viewport.height * window.height};
}

void Engine::touch(TouchPhase phase, int id, Vec2 designPoint) {
    services_->input.touch(phase, id, designPoint);
    services_->director.releaseRemoved();
}

void Engine::releaseKey(Key key) {
    services_->input.releaseKey(key);
}

void Engine::type(std::string_view utf8) {
    services_->input.type(utf8);
}

}  // namespace engine
