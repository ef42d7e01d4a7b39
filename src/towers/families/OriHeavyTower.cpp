/*
 * Fires one bomb at a time from a gun that needs both an attack tick and a finished cool-down. The
 * tick in attack() claims the gun and turns the hero, and a queued call to attac01 then fires, so
 * the target is checked twice. isReadyToFire links the two steps: it is cleared on the tick and
 * set again by the cool-down, or at once if the target has died in between.
 */
#include "towers/families/OriHeavyTower.h"

#include "battle/map/BuildPnt.h"
#include "battle/monsters/OriMonster.h"
#include "bridge/FirebaseDataTrace.h"
#include "core/Audio.h"
#include "core/Skills.h"
#include "engine/actions/Actions.h"
#include "towers/TowerLevels.h"
#include "towers/projectiles/Bomb.h"

using namespace engine;

namespace {

constexpr HeroStyle kGunner{
    .attackFrameDelay = 0.015f,
    .attackFacesLeft = false,
    .idleDelay = 0.4f,
    .shotPostponesIdle = true,
    .labelHeight = 125,
    .buildBarSeconds = 1.9f,
    .readySeconds = 1.4f,
    .buildSmokeDelay = 0.43f,
    .traceBuild = FirebaseDataTrace::traceHeroCBuild,
    .readySound = Audio::gunReady,
    .upgradeSound = Audio::gunReadyRandom,
};

/// Where each level's barrel ends, in the build point's coordinates, and how it sounds.
constexpr struct {
    Vec2 left;
    Vec2 right;
    void (*sound)();
} kMuzzles[] = {
    {{-106, 27}, {101, 27}, Audio::gunNormalAtk}, {{-106, 27}, {101, 27}, Audio::gunNormalAtk},
    {{-106, 27}, {101, 27}, Audio::gunNormalAtk}, {{-97, 43}, {92, 43}, Audio::gunRangeAtk1},
    {{-60, 18}, {55, 18}, Audio::gunRangeAtk2},
};

}  // namespace

bool OriHeavyTower::init(TowerType type) {
    HeroTower::init(type);
    // Each skill step adds a tenth of the range: 300 with two steps becomes 360. The base init has
    // to run first, as it settles the level.
    if (level >= 4) range += range * skillSteps(SKILL_GUN, {0, 2, 4}) / 10;
    return true;
}

const HeroStyle& OriHeavyTower::style() const {
    return kGunner;
}

void OriHeavyTower::initTower() {
    HeroTower::initTower();
    buildSmokePic = make<Sprite>("buildSmoke.png");
}

bool OriHeavyTower::canTarget(const OriMonster& monster) const {
    return HeroTower::canTarget(monster) && !monster.getPhyImmune();
}

void OriHeavyTower::attack() {
    getNearestMon();
    if (!isReadyToFire || !livingTarget()) return;
    // Cleared here and not in attac01, so that another tick cannot queue a second shot before the
    // first is fired.
    isReadyToFire = false;
    run(call([this] { attac01(); }));
    setLRAni();
}

void OriHeavyTower::attac01() {
    OriMonster* target = livingTarget();
    if (!target) {
        // No bomb was fired, so the gun is ready again without a wait.
        coolDown();
        return;
    }
    // The table has five rows, for levels 1 to 5. A target straight above or below, with x at 0,
    // is shot from the left muzzle.
    const auto& muzzle = kMuzzles[level - 1];
    muzzle.sound();
    Bomb* bomb = setTowerBullet();
    bomb->setPosition(offsetTo(*target).x > 0 ? muzzle.right : muzzle.left);
    bomb->setAtkAct(delay(0));
    bomb->attack(target);
    startCoolDown(kTowerLevels[towerType].coolDown);
}

Bomb* OriHeavyTower::setTowerBullet() {
    return buildPnt->addChild(Bomb::createWithType(level));
}
