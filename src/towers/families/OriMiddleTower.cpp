/*
 * Throws bolts from a fixed point by the hero, in a pattern set by the level. attack() checks the
 * cool-down, finds a target and picks the pattern; each pattern works out rotations and end points
 * and passes them to throwBolt, which makes, sizes and launches a bolt. Only levels 4 and 5 start
 * a cool-down, so at levels 1 to 3 isReadyToFire stays true and each tick with a target throws a
 * fan.
 */
#include "towers/families/OriMiddleTower.h"

#include <cmath>

#include "battle/map/BuildPnt.h"
#include "bridge/FirebaseDataTrace.h"
#include "core/Audio.h"
#include "engine/actions/Actions.h"
#include "towers/TowerLevels.h"
#include "towers/projectiles/FxMageBolt.h"

using namespace engine;

namespace {

constexpr HeroStyle kMage{
    .attackFrameDelay = 0.065f,
    .attackFacesLeft = true,
    .idleDelay = 0.46f,
    .shotPostponesIdle = true,
    .labelHeight = 122,
    .buildBarSeconds = 1.2f,
    .readySeconds = 0.7f,
    .buildSmokeDelay = 0.43f,
    .traceBuild = FirebaseDataTrace::traceHeroBBuild,
    .readySound = Audio::mageReady,
    .upgradeSound = Audio::mageReadyRandom,
};

constexpr double kRoughPi = 3.14;

// The end points lie about 300 from the build point whatever the tower's range, and the rotations
// follow the left-pointing picture: 0 is left, 90 up.
constexpr struct {
    float rotation;
    Vec2 destination;
} kRing[] = {
    {90, {0, 300}},        {120, {150, 262.5}},   {150, {262.5, 150}}, {180, {300, 0}},
    {-150, {262.5, -150}}, {-120, {150, -262.5}}, {-90, {0, -300}},    {-60, {-150, -262.5}},
    {-30, {-262.5, -150}}, {0, {-300, 0}},        {30, {-262.5, 150}}, {60, {-150, 262.5}},
};

/// The rotation that points a bolt, whose picture points left, along the offset.
float aimAlong(Vec2 offset) {
    // atan2 takes x first here, so the angle runs clockwise from straight up. An offset of (0,
    // 100) gives 90, and (100, 0) gives about 180.
    return static_cast<float>(90 + std::atan2(offset.x, offset.y) / kRoughPi * 180);
}

}  // namespace

const HeroStyle& OriMiddleTower::style() const {
    return kMage;
}

void OriMiddleTower::initTower() {
    HeroTower::initTower();
    boltPic = heroSprite->addChild(make<Sprite>(level == 5 ? "fxKnightMageBolt.png" : "fxMageBolt.png"));
    boltPic->setPosition({3, 34});
    boltPic->setVisible(false);
}

void OriMiddleTower::attack() {
    if (!isReadyToFire) return;
    getNearestMon();
    const OriMonster* target = livingTarget();
    // The ring spends its cool-down whether or not there is anything to throw it at.
    if (level == 5 || (level == 4 && target)) startCoolDown(kTowerLevels[towerType].coolDown);
    if (!target) return;

    if (level == 5) {
        throwRing();
    } else if (level == 4) {
        throwBigBolt(offsetTo(*target));
    } else {
        throwFan(offsetTo(*target));
    }
    setLRAni();
}

FxMageBolt* OriMiddleTower::MageTowerBullet(float rotation) {
    FxMageBolt* bolt = buildPnt->addChild(FxMageBolt::createWhithHeroLevel(level));
    bolt->setRotation(rotation);
    bolt->setPosition({10, 45});
    bolt->setMaxAtk(static_cast<int>(atkVal));
    return bolt;
}

void OriMiddleTower::throwBolt(float rotation, float scale, float seconds, Vec2 destination) {
    FxMageBolt* bolt = MageTowerBullet(rotation);
    bolt->setScale(scale);
    bolt->setAtkAct(moveTo(seconds, destination));
    bolt->attack();
}

float OriMiddleTower::flightTime(Vec2 target) const {
    // The time grows with the distance, so bolts keep one speed: a target at the edge of the range
    // takes 0.3 seconds, one halfway 0.15.
    return target.length() / range * 0.3f;
}

void OriMiddleTower::throwFan(Vec2 target) {
    const float aim = aimAlong(target);
    const float seconds = flightTime(target);
    throwBolt(aim, 1, seconds, target);
    for (const int side : {1, -1}) {
        // 180 radians, less their whole turns, put a side bolt about 53 degrees off the aim.
        const double angle = side * 180 - aim * kRoughPi / 180;
        // The side bolts fly as far as the middle one, in the same time. For a target at (0, 100)
        // the aim is 90; side 1 ends near (-80, 60) with rotation 60, and side -1 near (80, 60)
        // with rotation 120.
        throwBolt(aim - 30.0f * side, 1, seconds, Vec2(std::cos(angle), std::sin(angle)) * target.length());
    }
    Audio::mageAtk();
}

void OriMiddleTower::throwBigBolt(Vec2 target) {
    throwBolt(aimAlong(target), 2, flightTime(target), target);
    Audio::mageBigIce();
}

void OriMiddleTower::throwRing() {
    Audio::arrowMulti();
    // No target is passed in: one is needed to set off the ring, but the bolts go the same twelve
    // ways wherever it stands.
    for (const auto& [rotation, destination] : kRing) throwBolt(rotation, 1.3f, 0.5f, destination);
    Audio::mageRing();
}

void MiddleTowerUp1::sellTower() {
    // The base sellTower is not called, so these two steps are the whole sale. The button is
    // reached through buildPnt, hence before the tower leaves it.
    buildPnt->groundBtn->setVisible(true);
    leaveBuildPnt();
}
