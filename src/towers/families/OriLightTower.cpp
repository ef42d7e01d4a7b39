/*
 * Shoots arrows on each attack tick that finds a living target. Levels 1 to 4 send a single arrow;
 * level 5 does too, except when its cool-down has run out and a ring goes out instead. Both kinds
 * get their arrow from ArrowTowerBullet, then place it, give it a flight action and call its
 * attack(), in that order. Positions are in the build point's coordinates, since the arrows are
 * its children.
 */
#include "towers/families/OriLightTower.h"

#include "battle/map/BuildPnt.h"
#include "bridge/FirebaseDataTrace.h"
#include "core/Audio.h"
#include "core/Skills.h"
#include "engine/actions/Actions.h"
#include "towers/TowerLevels.h"
#include "towers/projectiles/Arrow.h"

using namespace engine;

namespace {

constexpr HeroStyle kArcher{
    .attackFrameDelay = 0.085f,
    .attackFacesLeft = false,
    .idleDelay = 0.5f,
    .shotPostponesIdle = false,
    .labelHeight = 114,
    .buildBarSeconds = 0.6f,
    .readySeconds = 0.1f,
    .buildSmokeDelay = 0.5f,
    .traceBuild = FirebaseDataTrace::traceHeroABuild,
    .readySound = Audio::lightReady,
    .upgradeSound = Audio::lightReadyRandom,
};

constexpr float kFlightSeconds = 0.5f;
constexpr float kArcHeight = 180;
constexpr float kPointingUp = 90;

// The ring's arrows end on a square around its centre.
constexpr float kRingReach = 2.35f;
// The arrow's picture points left at rotation 0 and turns clockwise, so 90 points up and 180
// right.
constexpr struct {
    float rotation;
    Vec2 direction;
} kRing[] = {
    {120, {50, 100}},   {150, {100, 50}},   {180, {100, 0}}, {-150, {100, -50}}, {-120, {50, -100}}, {-90, {0, -100}},
    {-60, {-50, -100}}, {-30, {-100, -50}}, {0, {-100, 0}},  {30, {-100, 50}},   {60, {-50, 100}},   {90, {0, 100}},
};

}  // namespace

const HeroStyle& OriLightTower::style() const {
    return kArcher;
}

void OriLightTower::initTower() {
    HeroTower::initTower();
    if (level >= 4) heroSprite->setPosition({0, 0});
}

void OriLightTower::playUpgradeSound() const {
    if (level == 3) {
        Audio::light2To3();
    } else {
        HeroTower::playUpgradeSound();
    }
}

float OriLightTower::attackInterval() const {
    const float interval = HeroTower::attackInterval();
    // takePost reads this when it schedules the attack. At level 4 each skill step takes a tenth
    // of a second off, so two steps make the interval 0.2 shorter.
    return level == 4 ? interval - 0.1f * skillSteps(SKILL_ARCHER, {1, 3}) : interval;
}

void OriLightTower::attack() {
    getNearestMon();
    // The ring spends its cool-down whether or not there is anything to shoot at.
    const bool isRingDue = level == 5 && isReadyToFire;
    // startCoolDown clears isReadyToFire, which is why isRingDue is stored first and used below.
    // Each skill step shortens the wait by one second.
    if (isRingDue) startCoolDown(kTowerLevels[towerType].coolDown - skillSteps(SKILL_ARCHER, {0, 2, 4}));

    const OriMonster* target = livingTarget();
    if (!target) return;
    if (isRingDue) {
        shootRing(offsetTo(*target));
    } else {
        shootAt(offsetTo(*target));
    }
    setLRAni();
}

Arrow* OriLightTower::ArrowTowerBullet(float rotation, float keepTime, float removeTime) {
    Arrow* arrow = buildPnt->addChild(Arrow::create());
    arrow->setRotation(rotation);
    arrow->setMaxAtk(static_cast<int>(atkVal));
    arrow->setKeepTime(keepTime);
    arrow->setRemoveTime(removeTime);
    if (level == 4) arrow->setArrowStyleById(1);
    return arrow;
}

void OriLightTower::shootAt(Vec2 target) {
    const bool isOnRight = target.x > 0;
    // Level 5 shoots from the side the target is on; lower levels alternate between x = 0 and x =
    // 10.
    const Vec2 start = level == 5 ? Vec2(isOnRight ? 119 : -119, 30) : Vec2(archerSlot == 1 ? 0 : 10, 30);
    archerSlot = archerSlot == 1 ? 2 : 1;

    Arrow* arrow = level >= 4 ? ArrowTowerBullet(kPointingUp, 1, 0) : ArrowTowerBullet(kPointingUp, 0.5f, 0.3f);
    const Vec2 lift{0, kArcHeight};
    arrow->setPosition(start);
    // Both control points lie 180 above the ends, so between ends of equal height the arc peaks at
    // 135. The arrow starts pointing up and makes a half turn to point down on landing, clockwise
    // for a target on the right.
    arrow->setAtkAct(spawn(bezierTo(kFlightSeconds, start + lift, target + lift, target),
                           rotateBy(kFlightSeconds, isOnRight ? 180 : -180)));
    arrow->attack();
}

void OriLightTower::shootRing(Vec2 target) {
    Audio::arrowMulti();
    const Vec2 centre{target.x > 0 ? 99 : -99, 0};
    for (const auto& [rotation, direction] : kRing) {
        // Showing for 0.4 seconds and fading for 0.1 adds up to the flight time, so an arrow
        // vanishes as it arrives.
        Arrow* arrow = ArrowTowerBullet(rotation, 0.4f, 0.1f);
        arrow->setPosition({centre.x, 30});
        // With the centre at x = 99, direction {50, 100} ends at (216.5, 235).
        arrow->setAtkAct(moveTo(kFlightSeconds, centre + direction * kRingReach));
        arrow->attack();
    }
}
