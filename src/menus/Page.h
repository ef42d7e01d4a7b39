// What the pages of the menus have in common.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

inline constexpr engine::Color kPlateText{225, 215, 195};  ///< on the world map's plates and panels

/// Adds a child at a place and scale, and returns it.
template <class T>
T* put(engine::Node* parent, const engine::Ref<T>& child, engine::Vec2 position, float scale = 1, int z = 0) {
    child->setPosition(position);
    child->setScale(scale);
    return parent->addChild(child, z);
}

engine::Ref<engine::Label> plainLabel(std::string_view text, float size, engine::Color color);

/// A picture drawn at twice the design resolution, in the middle of the page.
engine::Sprite* addBackdrop(engine::Node* page, std::string_view picture, int z = 0);
/// Darkens the edges of the page.
void addVignette(engine::Node* page, int opacity, int z = 0);

/// The arrow in the lower left of a backdrop.
void addBackArrow(engine::Node* backdrop, std::function<void()> action);

/// Writes in a speech bubble, and returns the text.
engine::Node* addSpeech(engine::Node* bubble, std::string_view text, engine::Color color, float scale);

/// The picture of a `ShopItem`.
std::string itemPicture(int item);

/// The "OK" of the shop and the skill tree: on to the battle after a story, otherwise back to the world map.
void finishPreparations();
