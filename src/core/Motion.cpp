/*
 * Builds short action sequences and starts them on a node or on the running scene, without waiting
 * for them to end. The pulses with a count all pass through the overload that takes vector scales.
 * Shakes work in one of two ways: absolute moves about a position read at the start, or relative
 * moves that add up to zero.
 */
#include "core/Motion.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kScreenShakeTag = 7001;

// With amplitude 5 and speed 1, the node goes to 15 right of the origin in 0.02 s, to 15 left in
// 0.035 s, and home in 0.02 s.
Action shakeAbout(Vec2 origin, int amplitude, float speed) {
    const Vec2 swing{amplitude + 10, 0};
    const auto outward = static_cast<float>(speed * 0.02);
    const auto across = static_cast<float>(speed * 0.035);
    return sequence(moveTo(outward, origin + swing), moveTo(across, origin - swing), moveTo(outward, origin));
}

}  // namespace

void setScaleAni(Node* node) {
    node->run(repeatForever(sequence(scaleTo(0.07f, 1.1f), scaleTo(0.75f, 0.9f))));
}

void setScaleAni(Node* node, int times) {
    setScaleAni(node, times, 0, 1.2f, 0.8f, 0.07f, 0.75f);
}

void setScaleAni(Node* node, int times, float delay, float scaleA, float scaleB, float secondsA, float secondsB) {
    setScaleAni(node, times, delay, {scaleA, scaleA}, {scaleB, scaleB}, secondsA, secondsB);
}

void setScaleAni(Node* node, int times, float delay, Vec2 scaleA, Vec2 scaleB, float secondsA, float secondsB) {
    Action beat = sequence(scaleTo(secondsA, scaleA.x, scaleA.y), scaleTo(secondsB, scaleB.x, scaleB.y));
    node->run(sequence(engine::delay(delay), repeat(std::move(beat), times)));
}

Vec2 setSkakeAni(Node* node, int times, float delay, float pause, int amplitude, float speed) {
    // Read once, before the delay. The moves are absolute, so each repetition ends here even if
    // something else has moved the node meanwhile.
    const Vec2 origin = node->position();
    Action shake = sequence(engine::delay(pause), shakeAbout(origin, amplitude, speed));
    node->run(sequence(engine::delay(delay), repeat(std::move(shake), times)));
    return origin;
}

void shakeScaleAni(Node* node, float delay, int amplitude, bool horizontal) {
    const Vec2 swing = horizontal ? Vec2{amplitude, 0} : Vec2{0, amplitude};
    node->run(sequence(engine::delay(delay), moveBy(0.03f, -swing), moveBy(0.03f, swing)));
}

void shakeScreen(int amplitude, float speed) {
    Scene* scene = director().runningScene();
    // The tag given to the sequence below is what this test finds while a shake lasts.
    if (!scene || scene->hasAction(kScreenShakeTag)) return;
    // In relative moves, or a jolt under way at the same time would leave the scene out of place for good.
    const Vec2 swing{amplitude + 10, 0};
    scene->run(sequence(moveBy(speed * 0.02f, swing), moveBy(speed * 0.035f, swing * -2), moveBy(speed * 0.02f, swing)),
               kScreenShakeTag);
}

void joltScreen(float delay, int amplitude, bool horizontal) {
    if (Scene* scene = director().runningScene()) shakeScaleAni(scene, delay, amplitude, horizontal);
}

void thumpScreen() {
    // Both scales are absolute, so overlapping thumps still end at 1.
    if (Scene* scene = director().runningScene()) scene->run(sequence(scaleTo(0.03f, 1.035f), scaleTo(0.03f, 1)));
}
