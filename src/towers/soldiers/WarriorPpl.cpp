/*
 * Sets up the barracks soldiers of each level and sends them out. Each init() enlists first, which
 * creates the body and health bar that the later steps use, and gives the walking order last. From
 * there the cycle of Defender takes over.
 */
#include "towers/soldiers/WarriorPpl.h"

#include <utility>

#include "bridge/FirebaseDataTrace.h"
#include "core/Skills.h"
#include "towers/UnitLook.h"
#include "towers/projectiles/Smoke.h"

using namespace engine;

namespace {

constexpr float kHealthPerLevel = 100;
constexpr float kAttack[] = {2, 10, 20};  // of levels 1 to 3
constexpr float kEliteHealth = 500;

}  // namespace

void WarriorPpl::initSoldier(int soldierLevel) {
    level = soldierLevel;
    heroSprite->setPosition({0, 10});
    Smoke::puff(*this, 0);
}

void WarriorPpl::update(float /*seconds*/) {
    // The exchange records the new state even when nothing follows, so only the tick on which a
    // fight begins gets past this line.
    if (std::exchange(aniState, state) == state || state != WARRIOR_FIGHT) return;
    scheduleOnce("swing", moveTime, [this](float) {
        if (const OriMonster* monster = livingTarget()) attackAni(*monster);
    });
}

bool WarriorPpl::initElite(std::string name, int soldierLevel, float attackValue, Vec2 rallyPoint) {
    enlist(std::move(name), kEliteHealth, attackValue, rallyPoint);
    initSoldier(soldierLevel);
    setBuffByLv(soldierLevel);
    // `location` keeps the true rally point, so the soldier stands 60 to the right only until its
    // first fight ends.
    moveToClickPnt(rallyPoint + Vec2(60, 0));
    return true;
}

bool WarriorPpl01::init(Vec2 rallyPoint, int soldierLevel) {
    FirebaseDataTrace::traceHeroDBuild();
    // Health follows the level but attack does not: at level 3 it has 300 and 2.
    enlist("hero001", kHealthPerLevel * soldierLevel, kAttack[0], rallyPoint);
    initSoldier(soldierLevel);
    setBuffByLv(1);
    moveToClickPnt(rallyPoint);
    return true;
}

// Takes levels 1 to 3, the extent of kAttack: level 2 gives 200 health and attack 10. Raising
// maxHp before showHealth() heals the soldier fully.
void WarriorPpl01::upgradeSoldier(int newLevel) {
    level = newLevel;
    maxHp = kHealthPerLevel * newLevel;
    atkVal = kAttack[newLevel - 1];
    showHealth(maxHp);
    setBuffByLv(newLevel);
    stopDenfenderAni();
    aniState = WARRIOR_NEW;

    heroSprite->setColor(levelTint(newLevel));
    upgradeSoldierAniFix();
    Smoke::puff(*this, 0);
}

void WarriorPpl01::upgradeSoldierAniFix() {
    // A timer brings the body back: the next blow would stop an action, and leave the soldier unseen for good.
    heroSprite->setOpacity(0);
    scheduleOnce("reappear", 0.25f, [this](float) { heroSprite->setOpacity(255); });
}

bool WarriorPpl02::init(Vec2 rallyPoint) {
    // The attack is 40, 60 or 80 for 0, 1 or 2 skill steps.
    return initElite("hero002", 4, 40.0f + 20.0f * skillSteps(SKILL_WARRIOR, {1, 3}), rallyPoint);
}

bool WarriorPpl03::init(Vec2 rallyPoint) {
    return initElite("hero003", 5, 30.0f + 3.0f * skillSteps(SKILL_WARRIOR, {0, 2, 4}), rallyPoint);
}
