/*
 * Ends a mage's flight by testing one rectangle against the monsters: each one touched is either
 * shown as immune or chilled and then hurt. The bolt's level and the mage skill together choose
 * between freezing and slowing, and for how long or how much. When the debug switch is on, the
 * same rectangle is drawn every frame, so what is seen is what hits.
 */
#include "towers/projectiles/FxMageBolt.h"

#include "core/Globals.h"
#include "core/Skills.h"
#include "core/Utils.h"
#include "towers/projectiles/Reach.h"

using namespace engine;

namespace {

/// By how far the mages' column of the skill tree is bought.
constexpr struct {
    int freezeOdds;  // one hit in so many freezes; the others slow
    float freezeSeconds;
    float slowSpeed;
} kSkill[] = {{50, 1.33f, 65}, {40, 1.66f, 59}, {35, 2, 53}, {30, 2.33f, 47}, {25, 2.66f, 41}, {20, 3, 35}};

/// The share of that speed which each level of bolt leaves. Level 4 never slows.
constexpr float kSlowShare[] = {1, 0.9f, 0.8f, 1, 0.6f};
constexpr float kSlowSeconds = 5;
constexpr int kRingFreezeOdds = 20;
constexpr float kBigBoltFreezeSeconds = 1;

}  // namespace

bool FxMageBolt::init(int level) {
    boltLevel = level;
    effectPic = addChild(make<Sprite>("fxMageBolt.png"));
    effectPic->setGlobalZOrder(999);
    return true;
}

void FxMageBolt::onEnter() {
    // With the switch off there is no draw node and no update is scheduled, which matters because
    // update uses the node unchecked.
    if (!global_colliDrawSwither) return;
    collisionDrawNode = parent()->parent()->addChild(make<DrawNode>(), 999999);
    scheduleUpdate();
}

void FxMageBolt::update(float /*seconds*/) {
    collisionDrawNode->clear();
    collisionDrawNode->fill(hitArea(), {kRed});
}

Rect FxMageBolt::hitArea() const {
    // The bolt's place on the map is the rectangle's corner, not its middle, and only three
    // quarters of the picture's width count.
    return {placeOnMap(), {effectPic->size().width * 0.75f, effectPic->size().height}};
}

void FxMageBolt::removeAtk() {
    const std::vector<Ref<OriMonster>> touched = monstersTouching(hitArea());
    const int skillLv = touched.empty() ? 0 : getSkillLv();
    for (const Ref<OriMonster>& monster : touched) {
        if (monster->getIceImmune()) {
            monster->setShotShowStateLabel("Ice Immune", {210, 255, 240});
        } else {
            chill(monster, skillLv);
            wound(*monster, 0);
        }
    }
    // The node hangs on the map, so it would stay behind if only the bolt were removed.
    if (collisionDrawNode) collisionDrawNode->removeFromParent();
    removeFromParent();
}

void FxMageBolt::chill(OriMonster* monster, int skillLv) const {
    if (boltLevel == 4) {
        // Level 4 freezes on every hit, whatever the skill. Level 5 has fixed odds, but its freeze
        // still lasts as long as the skill gives.
        monster->frozen(kBigBoltFreezeSeconds);
    } else if (randNum(boltLevel == 5 ? kRingFreezeOdds : kSkill[skillLv].freezeOdds) == 0) {
        setFreezeBySkillLv(monster, skillLv);
    } else {
        setSlowBySkillLv(monster, skillLv);
    }
}

int FxMageBolt::getSkillLv() {
    return skillLevel(SKILL_MAGE);
}

void FxMageBolt::setFreezeBySkillLv(OriMonster* monster, int skillLv) {
    monster->frozen(kSkill[skillLv].freezeSeconds);
}

void FxMageBolt::setSlowBySkillLv(OriMonster* monster, int skillLv) const {
    // A level 2 bolt at skill 1 sets a speed of 0.9 * 59 = 53.1 for five seconds.
    monster->setSlowRunThanRestore(kSlowShare[boltLevel - 1] * kSkill[skillLv].slowSpeed, kSlowSeconds);
}
