// How heroes and soldiers look: their animations, tints and labels.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"

/// The codes of `setHeroAni`. The four walks repeat for ever; an attack plays once.
enum UnitAni : int { ANI_BACK = 1, ANI_FRONT, ANI_LEFT, ANI_RIGHT, ANI_ATTACK_1, ANI_ATTACK_2 };

/// How a unit's two attack codes play.
struct AttackLook {
    float frameDelay;
    UnitAni mirrored;  ///< the one of the two that shows the frames mirrored
};

/// Stops the body and plays the code's animation of the named unit, which also brings the body to its size. False for
/// an unknown code or a missing animation.
bool playUnitAni(engine::Sprite& body, const std::string& unit, int code, AttackLook attack);
/// Gives the body a frame, and so the size that places are measured by, but keeps it unseen until its first animation.
void primeUnit(engine::Sprite& body, const std::string& unit);

/// The tint that tells levels 2 and 3 from level 1, with which they share their pictures.
engine::Color levelTint(int level);
/// Writes "Lv: 3" in that level's colour.
void showLevel(engine::Label& label, int level);
engine::Label* addLevelLabel(engine::Node& unit, float height, int level);
/// Shows a drawing order under the unit, in `label`, which is created on first use.
void showZOrder(engine::Node& unit, engine::Label*& label, int z);

/// Adds a framed bar, as of a tower being built or a soldier's health. The frame is the bar's parent.
engine::ProgressBar* addFramedBar(engine::Node& parent, engine::Vec2 position);
