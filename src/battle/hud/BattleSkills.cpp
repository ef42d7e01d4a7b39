// The HUD's map skills: their buttons and cool-downs. The map's input layer casts them.
#include <algorithm>

#include <fmt/format.h>

#include "battle/hud/BattleMainBtns.h"
#include "battle/hud/Placing.h"
#include "battle/map/BattleMapTouch.h"
#include "bridge/FirebaseDataTrace.h"
#include "core/Audio.h"
#include "core/Text.h"

using namespace engine;

// The fixed part of a skill, while Skill holds what changes during a battle. Each kind names its
// own coolTimer because timers are scheduled and stopped by member function, so a shared one could
// not tell the skills apart.
struct BattleMainBtns::SkillKind {
    std::string_view idlePicture;
    std::string_view armedPicture;
    float buttonX;
    float labelX;
    // At 1, 2 and 4 percent a second the three skills take 100, 50 and 25 seconds to fill.
    float percentPerSecond;
    void (BattleMainBtns::*coolTimer)(float);
    void (BattleMapTouch::*takeAim)();
    void (*trace)();
};

namespace {

// The names of a skill's button.
constexpr const char* kIdle = "inActi";
// The name is the state: pressSkill compares it to learn whether the skill is armed, so it must
// change together with the picture, as showArmed does.
constexpr const char* kArmed = "acti";

}  // namespace

// The table is static because each Skill keeps a pointer to its row for as long as the HUD lives.
void BattleMainBtns::addSkillButtons() {
    // clang-format off
    static constexpr SkillKind kKinds[] = {
        {"battleSkill1.png", "battleSkill1_1.png", 483, 66, 1, &BattleMainBtns::updateSkill1Cool,
         &BattleMapTouch::CallBack_skill1, FirebaseDataTrace::traceUseSkillA},
        {"battleSkill2.png", "battleSkill2_1.png", 553, 66, 2, &BattleMainBtns::updateSkill2Cool,
         &BattleMapTouch::CallBack_skill2, FirebaseDataTrace::traceUseSkillB},
        {"battleSkill3.png", "battleSkill3_1.png", 135, 50, 4, &BattleMainBtns::updateSkill3Cool,
         &BattleMapTouch::CallBack_skill3, [] {}},
    };
    // clang-format on
    for (std::size_t index = 0; index < skills.size(); ++index) addSkillButton(skills[index], kKinds[index]);
    skills[2].button->setVisible(false);  // the third skill has no effect, so it is not on offer
}

void BattleMainBtns::addSkillButton(Skill& skill, const SkillKind& kind) {
    skill.kind = &kind;
    skill.button = addPicture(this, kind.idlePicture, {.at = {kind.buttonX, -5}, .scale = 0.52f, .anchor = {0, 0}});
    skill.button->setName(kIdle);
    skill.label = addPlaced(skill.button, shadowedLabel("0", 25, kWarmText), {.at = {kind.labelX, 130}, .z = 2});
    // The reference stays good because skill is an element of the HUD's own array, which does not
    // move.
    skill.button->listen({.swallows = true, .began = [this, &skill](const Touch& touch) {
                              // A hidden button lets the touch pass, so the third skill blocks
                              // nothing.
                              if (!skill.button->isVisible() || !skill.button->contains(touch)) return false;
                              pressSkill(skill);
                              return true;
                          }});
}

void BattleMainBtns::showArmed(Skill& skill, bool isArmed) {
    skill.button->setPicture(isArmed ? skill.kind->armedPicture : skill.kind->idlePicture);
    skill.button->setName(isArmed ? kArmed : kIdle);
}

void BattleMainBtns::pressSkill(Skill& skill) {
    Audio::clickAfx();
    if (!skill.isReady) return;
    const bool wasArmed = skill.button->name() == kArmed;
    // Drops the aim of whichever skill was armed before, so that no two skills wait for a target
    // at once. Pressing the armed skill again ends here as a cancel, with its charge untouched.
    touchLayer->removeAllListener();
    for (Skill& each : skills) showArmed(each, false);
    if (wasArmed) return;

    showArmed(skill, true);
    (touchLayer->*skill.kind->takeAim)();
    skill.kind->trace();
}

// Skills start uncharged and not ready, so none can be cast until this has been called and a
// cool-down has run out.
void BattleMainBtns::startCoolTimers() {
    for (Skill& skill : skills) schedule(skill.kind->coolTimer);
}

void BattleMainBtns::startSkillCool(Skill& skill) {
    skill.isReady = false;
    skill.remaining = 100;
    showArmed(skill, false);
    schedule(skill.kind->coolTimer);
}

void BattleMainBtns::updateSkillCool(Skill& skill, float seconds) {
    // The clamp makes the end exactly 0, which the equality test below depends on. At 2 percent a
    // second, 10 seconds leave 80 and the label shows 20%.
    skill.remaining = std::max(0.0f, skill.remaining - skill.kind->percentPerSecond * seconds);
    skill.isReady = skill.remaining == 0;
    if (skill.isReady) unschedule(skill.kind->coolTimer);

    const auto shown = static_cast<int>(100 - skill.remaining);
    // Runs on each tick but redraws only when the whole percent changes. The initial -1 makes sure
    // that the first tick writes the label.
    if (shown == skill.shown) return;
    skill.shown = shown;
    // The button brightens from shade 155 at 0 percent to 254 at 99, then takes its full colour.
    skill.button->setColor(shown < 100 ? Color::shade(shown + 155) : kWarmText);
    skill.label->setText(fmt::format("{}%", shown));
    skill.label->setColor(shown < 100 ? kWarmText : kGreen);
}
