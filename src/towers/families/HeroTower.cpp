/*
 * Runs what the shooting families share around one hero sprite, while style() and attack() supply
 * what differs. Level 1 shows a build bar first and reaches takePost through buildSmokeFx; higher
 * levels take their post inside init. takePost creates the hero and then starts the attack ticks,
 * on which a family picks a target, shoots and calls setLRAni. An upgrade puts a new tower on the
 * same build point and removes this one.
 */
#include "towers/families/HeroTower.h"

#include "battle/map/BuildPnt.h"
#include "battle/monsters/OriMonster.h"
#include "core/Audio.h"
#include "core/Globals.h"
#include "towers/TowerLevels.h"
#include "towers/UnitLook.h"
#include "towers/projectiles/Smoke.h"

using namespace engine;

bool HeroTower::init(TowerType type) {
    // The name must be set before takePost, because primeUnit and playUnitAni look up the hero's
    // pictures by name().
    setName(std::string(kTowerLevels[type].name));
    becomeType(type);
    setBuildPoint("groundSurface2.png");
    if (level == 1) {
        style().traceBuild();
        buildAni();
    } else {
        takePost(0.2f);
        playUpgradeSound();
        Audio::pplMove();
    }
    return true;
}

void HeroTower::buildSmokeFx() {
    takePost(style().buildSmokeDelay);
    style().readySound();
    Audio::pplMove();
}

void HeroTower::takePost(float smokeDelay) {
    // The hero has to exist before the first attack tick tries to turn it.
    initTower();
    setListener();
    schedule(&HeroTower::attack, {.interval = attackInterval()});
    Smoke::puff(*this, smokeDelay);
}

float HeroTower::attackInterval() const {
    return kTowerLevels[towerType].interval;
}

void HeroTower::initTower() {
    heroSprite = addChild(make<Sprite>());
    heroSprite->setPosition({0, 10});
    heroSprite->setColor(levelTint(level));
    fixBug_firstActionAniNotWorking();
    scheduleOnce(&HeroTower::setOriWalk, 0.5f);
    schedule(&HeroTower::setHeroZOrder, {.interval = 1, .repeats = 1, .delay = 0.2f});
}

void HeroTower::fixBug_firstActionAniNotWorking() {
    primeUnit(*heroSprite, name());
}

void HeroTower::setHeroZOrder() {
    // A tower lower on the map is drawn over one higher up: y = 300 gives 700, y = 200 gives 800.
    const int z = 1000 - static_cast<int>(buildPnt->position().y);
    buildPnt->setZOrder(z);
    if (global_isZOrderTipOnSwither) {
        showZOrder(*this, zOrderLabel, z);
    } else if (!levelLabel) {
        levelLabel = addLevelLabel(*this, style().labelHeight, level);
    }
}

void HeroTower::setOriWalk() {
    setHeroAni(ANI_FRONT);
}

void HeroTower::setHeroAni(int code) {
    // The first attack code is for a target on the left.
    const AttackLook look{style().attackFrameDelay, style().attackFacesLeft ? ANI_ATTACK_2 : ANI_ATTACK_1};
    if (!playUnitAni(*heroSprite, name(), code, look) || code < ANI_ATTACK_1) return;
    // Without shotPostponesIdle, a return to idle that is already pending keeps its time, however
    // many shots follow.
    if (style().shotPostponesIdle || !isScheduled(&HeroTower::setOriWalk)) {
        schedule(&HeroTower::setOriWalk, {.interval = 0.1f, .repeats = 1, .delay = style().idleDelay});
    }
}

void HeroTower::setLRAni() {
    const OriMonster* target = livingTarget();
    if (!target) return;
    const Vec2 offset = offsetTo(*target);
    if (offset.x != 0 && offset.y != 0) setHeroAni(offset.x < 0 ? ANI_ATTACK_1 : ANI_ATTACK_2);
}

OriMonster* HeroTower::livingTarget() const {
    OriMonster* target = nearestMon;
    return target && target->isAlive() ? target : nullptr;
}

Vec2 HeroTower::offsetTo(const OriMonster& monster) const {
    return monster.body->position() - buildPnt->position();
}

void HeroTower::startCoolDown(float seconds) {
    isReadyToFire = false;
    scheduleOnce(&HeroTower::coolDown, seconds);
}

void HeroTower::upgradeTower() {
    if (level < 3) replaceByLevel(level + 1);
}

void HeroTower::upgrade1() {
    if (canBranch()) replaceByLevel(5);
}

void HeroTower::upgrade2() {
    if (canBranch()) replaceByLevel(4);
}

void HeroTower::replaceByLevel(int newLevel) {
    // The successor takes its type and build point from this tower, so it is made and placed
    // before removeTower.
    createTowerOfType(withLevel(towerType, newLevel))->standOn(buildPnt);
    removeTower();
}
