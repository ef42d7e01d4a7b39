// The words that actions are written in: `run(sequence(moveBy(0.2f, {0, -500}), call([this] { pause(); })))`.
// Durations are in seconds and come first. An action reads the node's state when its own turn begins.
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Animation;

Action moveTo(float seconds, Vec2 position);
/// Relative moves that overlap add up.
Action moveBy(float seconds, Vec2 offset);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);

/// Degrees run clockwise.
Action rotateBy(float seconds, float degrees);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Leaves the node as visible as it found it.
Action blink(float seconds, int times);

/// For a ProgressBar.
Action progressTo(float seconds, float percent);
/// For a Sprite. The animation's frames and timing are taken now; later changes to it do not reach this action.
Action animate(const Animation& animation);

Action delay(float seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

/// One after another. Instant actions and zero delays run through within one frame, even after one of them has
/// stopped the sequence or removed its node.
Action sequence(std::vector<Action> actions);
/// All together, until the longest is over.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <std::same_as<Action>... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... actions) {
    return sequence(actionList(std::move(actions)...));
}

template <std::same_as<Action>... Actions>
Action spawn(Actions... actions) {
    return spawn(actionList(std::move(actions)...));
}

}  // namespace engine
