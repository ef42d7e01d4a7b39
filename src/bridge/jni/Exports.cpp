// The native methods of the Java class emberwatch.GameActivity.
#include <iterator>
#include <utility>

#include <jni.h>

#include "bridge/Natives.h"
#include "core/GameApp.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/io/MainQueue.h"
#include "engine/io/jni/JniJava.h"
#include "engine/scene/Director.h"

namespace {

struct Game {
    Game(JavaVM& machine, engine::Platform platform) : java(machine), engine(withJava(std::move(platform))) {}

    engine::Platform withJava(engine::Platform platform) {
        platform.java = &java;
        return platform;
    }

    engine::JniJava java;
    GameApp app;
    engine::Engine engine;
};

/// From `launch` to `quit`. If Java never quits, it is left alone: its thread may still be in a frame at exit.
Game* game = nullptr;
/// Java may call from any thread, even before the launch, when the engine and its own queue do not exist yet.
engine::MainQueue inbox;

jstring toJava(JNIEnv* env, const std::string& text) {
    return env->NewStringUTF(text.c_str());
}

}  // namespace

// clang-format off
extern "C" {

// Running the game. The one thread that calls these is its main thread, and holds the GL context if it draws. In the
// background `step` only passes on what the natives further down have left, such as the silence for a video.

/// For the surface, which is made before the launch: the bits of red, green, blue, alpha, depth and stencil, then the
/// samples per pixel for multisampling, 0 for none.
JNIEXPORT jintArray Java_emberwatch_GameActivity_surfaceAttributes(JNIEnv* env, jclass) {
    const engine::SurfaceFormat format = GameApp().surfaceFormat();
    const jint values[] = {format.red, format.green, format.blue, format.alpha, format.depth, format.stencil,
                           format.samples};
    const auto count = static_cast<jsize>(std::size(values));
    jintArray attributes = env->NewIntArray(count);
    if (attributes) env->SetIntArrayRegion(attributes, 0, count, values);
    return attributes;
}

/// `language` is the device's, as a code such as "zh" or a tag such as "zh-CN".
JNIEXPORT jboolean Java_emberwatch_GameActivity_launch(JNIEnv* env, jclass, jstring assetFolder, jstring dataFolder,
                                                       jint width, jint height, jstring language) {
    JavaVM* machine = nullptr;
    if (game || env->GetJavaVM(&machine) != JNI_OK) return false;
    game = new Game(*machine, {.screen = {width, height},
                               .assetFolders = {engine::textOf(*env, assetFolder)},
                               .dataFolder = engine::textOf(*env, dataFolder),
                               .language = engine::languageOfCode(engine::textOf(*env, language)),
                               .openAudio = engine::openSoundCard});
    return game->engine.launch(game->app);
}

/// Seconds from one frame to the next, 0 while there is no game. The player can change it in a battle, so the host
/// asks before each frame.
JNIEXPORT jfloat Java_emberwatch_GameActivity_frameInterval(JNIEnv*, jclass) {
    return game ? engine::director().frameInterval() : 0;
}

JNIEXPORT void Java_emberwatch_GameActivity_step(JNIEnv*, jclass, jfloat seconds) {
    if (!game) return;
    inbox.drain();
    game->engine.step(seconds);
}

JNIEXPORT void Java_emberwatch_GameActivity_draw(JNIEnv*, jclass, jint width, jint height) {
    if (game) game->engine.draw({width, height});
}

/// `phase` is 0 began, 1 moved, 2 ended or 3 cancelled, at a pixel of a surface of that size.
JNIEXPORT void Java_emberwatch_GameActivity_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y,
                                                  jint width, jint height) {
    if (!game) return;
    const engine::Vec2 point = game->engine.toDesignPoint({x, y}, {width, height});
    game->engine.touch(static_cast<engine::TouchPhase>(phase), finger, point);
}

JNIEXPORT void Java_emberwatch_GameActivity_setInForeground(JNIEnv*, jclass, jboolean isInForeground) {
    if (game) isInForeground ? game->engine.enterForeground() : game->engine.enterBackground();
}

JNIEXPORT void Java_emberwatch_GameActivity_quit(JNIEnv*, jclass) {
    delete std::exchange(game, nullptr);
}

// Ads, links and rewards, from any thread: see Natives.h.

JNIEXPORT jstring Java_emberwatch_GameActivity_d111(JNIEnv* env, jclass)   { return toJava(env, natives::d111()); }
JNIEXPORT jstring Java_emberwatch_GameActivity_d1112(JNIEnv* env, jclass)  { return toJava(env, natives::d1112()); }
JNIEXPORT jstring Java_emberwatch_GameActivity_d11123(JNIEnv* env, jclass) { return toJava(env, natives::d11123()); }

JNIEXPORT jstring Java_emberwatch_GameActivity_d1113(JNIEnv* env, jclass, jint index) {
    return toJava(env, natives::d1113(index));
}

JNIEXPORT void Java_emberwatch_GameActivity_cccvv(JNIEnv*, jclass, jboolean isReady) {
    inbox.post([isReady] { natives::cccvv(isReady != 0); });
}

JNIEXPORT void Java_emberwatch_GameActivity_gig111(JNIEnv*, jclass, jint type) {
    inbox.post([type] { natives::gig111(type); });
}

JNIEXPORT void Java_emberwatch_GameActivity_xxxaaaxx(JNIEnv*, jclass, jint) { inbox.post(natives::xxxaaaxx); }
JNIEXPORT void Java_emberwatch_GameActivity_rrrss1(JNIEnv*, jclass)         { inbox.post(natives::rrrss1); }

// The activity declares these too, and the game has nothing to do for them.
JNIEXPORT void Java_emberwatch_GameActivity_rrrss(JNIEnv*, jclass) {}
JNIEXPORT void Java_emberwatch_GameActivity_uuu1112(JNIEnv*, jclass) {}
JNIEXPORT void Java_emberwatch_GameActivity_uuu1113(JNIEnv*, jclass) {}
JNIEXPORT void Java_emberwatch_GameActivity_uuu1114(JNIEnv*, jclass) {}

}  // extern "C"
// clang-format on
