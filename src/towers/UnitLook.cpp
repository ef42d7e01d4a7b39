/*
 * Finds a unit's animation under its name plus a suffix picked by code, and runs it on the unit's
 * sprite. primeUnit and playUnitAni work as a pair: the first sets the scale to zero and the
 * second restores it, so a primed body stays unseen until an animation is found. The other
 * functions choose a tint by level, or hang labels and bars on a node as its children.
 */
#include "towers/UnitLook.h"

#include <fmt/format.h>

#include "core/Globals.h"
#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animation.h"

using namespace engine;

namespace {

constexpr float kWalkFrameDelay = 0.135f;
constexpr auto kUnitScale = static_cast<float>(global_heroScale * 0.67);
constexpr const char* kSuffixes[] = {"B", "F", "LR", "LR", "A", "A"};  // by UnitAni
constexpr Color kLevelColors[] = {{233, 233, 211}, {255, 255, 80}, {230, 190, 255}, {144, 255, 122}, {255, 172, 80}};

}  // namespace

// Stopping comes before the checks, so an unknown code or a missing animation leaves the body
// still. Left and right share the "LR" frames (code 3 gives index 2), and only the flip tells them
// apart. Back and front leave the flip as it was.
bool playUnitAni(Sprite& body, const std::string& unit, int code, AttackLook attack) {
    body.stopAllActions();
    if (code < ANI_BACK || code > ANI_ATTACK_2) return false;
    Animation* animation = animations().find(unit + kSuffixes[code - ANI_BACK]);
    if (!animation) return false;

    const bool isAttack = code >= ANI_ATTACK_1;
    // The animation that was looked up is itself changed, so both fields are set again on each
    // play, before animate uses it.
    animation->frameDelay = isAttack ? attack.frameDelay : kWalkFrameDelay;
    animation->restoresPicture = isAttack;
    body.run(isAttack ? animate(*animation) : repeatForever(animate(*animation)));
    body.setScale(kUnitScale);
    if (code >= ANI_LEFT) body.setFlippedX(code == ANI_LEFT || code == attack.mirrored);
    return true;
}

void primeUnit(Sprite& body, const std::string& unit) {
    body.setScale(0);
    const Animation* idle = animations().find(unit + "F");
    if (idle && !idle->frames.empty()) body.setTexture(idle->frames.front());
}

Color levelTint(int level) {
    if (level == 2) return global_heroLv2Color;
    return level == 3 ? global_heroLv3Color : kWhite;
}

void showLevel(Label& label, int level) {
    label.setText(fmt::format("Lv: {}", level));
    // A level outside 1 to 5 still changes the text but keeps the label's colour.
    if (level >= 1 && level <= std::ssize(kLevelColors)) label.setColor(kLevelColors[level - 1]);
}

Label* addLevelLabel(Node& unit, float height, int level) {
    auto* label = unit.addChild(shadowedLabel("", 23));
    label->setPosition({0, height});
    showLevel(*label, level);
    return label;
}

void showZOrder(Node& unit, Label*& label, int z) {
    if (!label) {
        label = unit.addChild(shadowedLabel("", 40));
        label->setPosition({0, -100});
    }
    label->setText(std::to_string(z));
}

ProgressBar* addFramedBar(Node& parent, Vec2 position) {
    auto* frame = parent.addChild(make<Sprite>("buildBar1.png"));
    frame->setPosition(position);
    auto* bar = frame->addChild(make<ProgressBar>("buildBar.png"));
    bar->setPosition(frame->size().centre());
    return bar;
}
