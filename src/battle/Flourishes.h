// Short animations that are played once over something, and then go.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

/// An empty sprite that plays a named effect once and then goes; null if there is no such animation.
engine::Sprite* playEffect(engine::Node& parent, std::string_view animation, float frameDelay);
/// Red lightning, from the left or the right, on the middle of `victim`; null without its animation.
engine::Sprite* strikeWithLightning(engine::Node& victim, float scale);
