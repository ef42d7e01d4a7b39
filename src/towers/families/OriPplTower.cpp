/*
 * Runs a barracks that stays the same object through its upgrades and changes its type, picture
 * and squad instead. init only chooses the type and build point; buildAni is a separate call, and
 * buildSmokeFx then creates the picture, the first soldier, the ground and the healing timer. The
 * soldiers vector is the shared state: healing replaces the fallen in their slots, branching
 * enlarges it, and rally orders walk along it. Soldiers are children of the tower, but the ground
 * is a child of the map and has to be removed separately.
 */
#include "towers/families/OriPplTower.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "core/Audio.h"
#include "core/Skills.h"
#include "core/Utils.h"
#include "towers/TowerLevels.h"
#include "towers/UnitLook.h"
#include "towers/soldiers/WarriorPpl.h"

using namespace engine;

namespace {

constexpr float kBuildSeconds = 0.7f;
constexpr Timing kCureTiming{.interval = 8, .delay = 10};
constexpr float kSquadCure = 20;
constexpr float kReinforcementCure = 5;
constexpr Vec2 kGroundTop{0, 80};

/// Where each soldier stands along x from the rally point, for squads of one, two and three.
constexpr float kRallySpread[3][3] = {{0}, {30, -30}, {-50, 0, 50}};

}  // namespace

bool OriPplTower::init() {
    becomeType(WARRIOR_LV1);
    setBuildPoint("blank.png");
    return true;
}

void OriPplTower::buildAni() {
    playBuildAni(kBuildSeconds, kBuildSeconds);
}

void OriPplTower::buildSmokeFx() {
    Audio::pplReady();
    Audio::pplMove();
    initTower();
    setListener();
}

void OriPplTower::initTower() {
    setName(std::string(kTowerLevels[towerType].name));
    towerPic = addChild(make<Sprite>());
    // The squad is a single soldier until the tower branches, with its rally point at the origin.
    soldiers.push_back(recruit({}));
    Audio::reborn();
    schedule(&OriPplTower::cureSoldiers, kCureTiming);
    addGround();
}

void OriPplTower::addGround() {
    groundPic = map()->addChild(make<Sprite>("groundSurface1.png"), groundZOrder());
    groundPic->setAnchor({0.5f, 1});
    groundPic->setScale(1.2f);
    groundPic->setPosition(buildPnt->position() + kGroundTop);
}

int OriPplTower::groundZOrder() const {
    // The 80 and 51 put the ground 29 below the order a hero tower would have here: y = 300 gives
    // 671, not 700.
    return 1000 - static_cast<int>(buildPnt->position().y + kGroundTop.y - 51);
}

void OriPplTower::setSquadZOrder(int z) {
    // However far up a soldier walks, the barracks stays over its ground, and both over the map's picture at 0.
    buildPnt->setZOrder(std::max(z, 2));
    // This reads the order just given to the build point, so it must come second. With y = 300, a
    // squad order of 700 leaves the ground at 671, 500 brings it down to 499, and 1 gives 2 for
    // the build point and 1 for the ground.
    if (groundPic) groundPic->setZOrder(std::min(groundZOrder(), buildPnt->zOrder() - 1));
}

void OriPplTower::removeGround() {
    if (groundPic) groundPic->removeFromParent();
}

// Adds the soldier to the tower but not to `soldiers`; the caller stores the result in a slot. The
// level decides the class, so becomeType has to come before any recruiting for a new level.
Ref<Defender> OriPplTower::recruit(Vec2 rallyPoint) {
    if (level <= 3) {
        Defender* soldier = addChild(WarriorPpl01::createWarrior(rallyPoint, level));
        soldier->heroSprite->setColor(levelTint(level));
        return soldier;
    }
    Ref<Defender> elite;
    if (level == 4) {
        elite = WarriorPpl02::createWarrior(rallyPoint, level);
    } else {
        elite = WarriorPpl03::createWarrior(rallyPoint, level);
    }
    // The elite stand where they are put, and go to their rally point only after their first fight.
    elite->setHeroAni(ANI_FRONT);
    return addChild(elite);
}

void OriPplTower::cureSoldiers() {
    // Taken by reference, because replaceFallen puts the new soldier into the same slot. The
    // squad's size does not change.
    for (Ref<Defender>& soldier : soldiers) {
        if (soldier->getState() == WARRIOR_DEAD) {
            replaceFallen(soldier);
        } else {
            soldier->rest(kSquadCure);
        }
    }
    for (const Ref<Node>& node : collect1LevelChildrenByName(map(), nullptr, "hero0")) {
        // Reinforcements are found on the map by name, so the cast passes over a node of that name
        // that is no Defender.
        if (auto* reinforcement = dynamic_cast<Defender*>(node.get())) reinforcement->rest(kReinforcementCure);
    }
}

void OriPplTower::replaceFallen(Ref<Defender>& soldier) {
    Audio::reborn();
    soldier->removeFromParent();
    // The slot still holds the fallen soldier after its removal from the tower, so its location
    // can be read before the new one takes its place.
    soldier = recruit(soldier->getLocation());
}

void OriPplTower::upgradeTower() {
    if (level >= 3) return;
    // First, as the picture and the soldiers below use the new level: from level 1 this loads
    // "pplsTower2.png".
    becomeType(withLevel(towerType, level + 1));
    Audio::pplReadyRandom();
    Audio::pplMove();
    towerPic->setPicture(fmt::format("pplsTower{}.png", level));
    for (const Ref<Defender>& soldier : soldiers) soldier->upgradeSoldier(level);
    isMenuOpen = false;
}

void OriPplTower::upgrade1() {
    if (level != 3) return;
    // Only a result of exactly 3 skill steps gives a third soldier.
    branchTo(5, skillSteps(SKILL_WARRIOR, {0, 2, 4}) == 3 ? 3 : 2);
}

void OriPplTower::upgrade2() {
    if (level != 3) return;
    branchTo(4, 2);
    Audio::pplMove();
}

void OriPplTower::branchTo(int newLevel, int squadSize) {
    becomeType(withLevel(towerType, newLevel));
    towerPic->setPicture("battleReciptIcon5.png");

    // The veteran's successor starts from its place; the newcomers start from the barracks.
    soldiers.resize(squadSize);
    // The places are 70 apart and centred: -35 and 35 for two soldiers, -70, 0 and 70 for three.
    Vec2 shift{-35 * (squadSize - 1), 0};
    for (Ref<Defender>& soldier : soldiers) {
        // Slots added by resize are null and count from the origin. In a squad of two, a veteran
        // at (100, 0) is succeeded at (65, 0), and the newcomer starts at (35, 0).
        const Vec2 place = soldier ? soldier->position() : Vec2();
        const Vec2 rallyPoint = soldier ? soldier->getLocation() : Vec2();
        if (soldier) {
            soldier->letGo();
            soldier->removeFromParent();
        }
        soldier = recruit(rallyPoint + shift);
        soldier->setPosition(place + shift);
        shift.x += 70;
    }
    isMenuOpen = false;
    Audio::pplReadyRandom();
}

void OriPplTower::setGatherPoint(Vec2 point) {
    Audio::pplMove();
    const Vec2 centre = point - buildPnt->position();
    // The order is passed down the line, and stops at the first of the fallen.
    for (std::size_t i = 0; i < soldiers.size() && soldiers[i]->getState() != WARRIOR_DEAD; ++i) {
        // The row is the squad's size less one, so a squad must not exceed three. With three
        // soldiers and the centre at x = 120.6, the posts are at 70, 120 and 170.
        const Vec2 post{std::trunc(centre.x + kRallySpread[soldiers.size() - 1][i]), centre.y};
        soldiers[i]->setLocation(post);
        soldiers[i]->moveToClickPnt(post);
    }
}

void OriPplTower::sellTower() {
    removeGround();
    OriTower::sellTower();
}

void OriPplTower::removeTower() {
    // Done while the soldiers are still the tower's children, before the base class removes it.
    for (const Ref<Defender>& soldier : soldiers) soldier->letGo();
    OriTower::removeTower();
}
