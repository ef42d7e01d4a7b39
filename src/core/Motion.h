// The pulses and shakes that the screens share. Each starts at once, beside whatever the node is doing.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

/// Beats for ever, between scales 1.1 and 0.9.
void setScaleAni(engine::Node* node);
/// Beats between 1.2 and 0.8, and stays at 0.8.
void setScaleAni(engine::Node* node, int times);
void setScaleAni(engine::Node* node, int times, float delay, float scaleA, float scaleB, float secondsA,
                 float secondsB);
void setScaleAni(engine::Node* node, int times, float delay, engine::Vec2 scaleA, engine::Vec2 scaleB, float secondsA,
                 float secondsB);

/// Shakes sideways by `amplitude` + 10 about the node's position, which it returns. Each shake follows a `pause` and
/// lasts `speed` times 0.075 s.
engine::Vec2 setSkakeAni(engine::Node* node, int times, float delay, float pause, int amplitude, float speed);
/// One jolt, left or down and back.
void shakeScaleAni(engine::Node* node, float delay, int amplitude, bool horizontal);

// The same for the whole running scene.

/// One sideways shake. Asking again while it lasts does nothing, so the scene always comes back to its place.
void shakeScreen(int amplitude, float speed);
void joltScreen(float delay, int amplitude, bool horizontal);
/// A brief swelling, as when a life is lost.
void thumpScreen();
