// Labels in the game's font.
#pragma once

#include <string_view>

#include "engine/scene/Label.h"

inline constexpr engine::Color kWarmText{235, 225, 205};       ///< the battle's
inline constexpr engine::Color kParchmentText{215, 205, 185};  ///< the menus'
inline constexpr engine::Color kSandText{215, 200, 185};
inline constexpr engine::Color kStrawText{230, 220, 185};
inline constexpr engine::Color kMintText{165, 255, 240};

/// The game has one font, so `font` is not looked at.
engine::Ref<engine::Label> createMyFont(std::string_view text, std::string_view font, float size);
engine::Ref<engine::Label> createMyFont(std::string_view text, std::string_view font, float size, engine::Size box,
                                        engine::HAlign horizontal, engine::VAlign vertical);

engine::Ref<engine::Label> plainLabel(std::string_view text, float size, engine::Color color);

/// The shadow that nearly every label has: black, two points right and two down.
void addTextShadow(engine::Label* label);
engine::Ref<engine::Label> shadowedLabel(std::string_view text, float size, engine::Color color = engine::kWhite);
