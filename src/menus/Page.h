// What the pages of the menus have in common.
#pragma once

#include <functional>
#include <string_view>

#include "core/Put.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

inline constexpr engine::Color kPlateText{225, 215, 195};  ///< on the world map's plates and panels

/// A picture drawn at twice the design resolution, in the middle of the page.
engine::Sprite* addBackdrop(engine::Node* page, std::string_view picture, int z = 0);
/// Darkens the edges of the page.
void addVignette(engine::Node* page, int opacity, int z = 0);

/// The arrow in the lower left of a backdrop.
void addBackArrow(engine::Node* backdrop, std::function<void()> action);
