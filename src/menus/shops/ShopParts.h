// What the shop has in common with the skill tree and the slot machine.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"

/// Writes in a speech bubble, and returns the text.
engine::Node* addSpeech(engine::Sprite* bubble, std::string_view text, engine::Color color, float scale);

/// The picture of a `ShopItem`.
std::string itemPicture(int item);

/// The "OK" of the shop and the skill tree: on to the battle after a story, otherwise back to the world map.
void finishPreparations();
