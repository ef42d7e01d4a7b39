/*
 * Drives a boss that hunts towers instead of following its road. createMonster gives it its
 * numbers and starts it walking, but once it is on stage moveToTower runs every 0.35 seconds: it
 * stops the walk, lists the standing towers, and heads for the nearest. Arrival calls
 * attackNearestTower, which takes one point of health and tears the tower down when less than one
 * is left. The steps share the list of towers and the nearest one, so the search on arrival works
 * with the list from the latest hunt step.
 */
#include "battle/monsters/Boss01.h"

#include <limits>

#include "battle/Difficulty.h"
#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Motion.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "towers/families/OriPplTower.h"

using namespace engine;

namespace {

constexpr float kHuntInterval = 0.35f;
/// The body hangs by a point near its tail, so to face a tower on its right it stops this far short.
constexpr Vec2 kReach{350, 0};
constexpr Vec2 kTowerFoot{5, -40};

// Any difficulty other than the two named gets the highest figure.
float healthFor(int difficulty) {
    switch (difficulty) {
        case DIFFICULTY_NORMAL: return 8400;
        case DIFFICULTY_HARD: return 9000;
        default: return 10800;
    }
}

void addCaption(Node* box, std::string_view text, float y, float scale) {
    Label* label = box->addChild(shadowedLabel(text, 40, {246, 235, 220}));
    label->setPosition({210, y});
    label->setScale(scale);
}

}  // namespace

Ref<Boss01> Boss01::createMonster(Lane road) {
    Ref<Boss01> boss = create<Boss01>();
    boss->setMaxHp(healthFor(GameData::getInstance()->difficulty));
    boss->setNowHp(boss->getMaxHp());
    boss->setCoin(1000);
    boss->setAtkVal(50);
    boss->setArmor(10);
    boss->setRunSpeed(65);
    boss->setIceImmune(true);
    boss->setPntsVec(std::move(road));
    boss->runNextPnt();
    return boss;
}

bool Boss01::init() {
    buildBody(BOSS_01, kName, kName);
    setHpBarBias(-105, -265);
    // Scaled to nothing because this boss shows its health in the bar that createHpBar2 puts at
    // the top of the screen.
    hpBarBg->setScale(0);
    // Striking each walking pose once, unseen, leaves the shared animations at the dragon's quicker beat.
    for (const MonState pose : {MON_WALK_UP, MON_WALK_DOWN, MON_WALK_RIGHT, MON_WALK_LEFT}) setMonAni(pose);
    setOriScale(1.265f);
    return true;
}

// The bar goes into a menu of the map, which is the parent, so it cannot be built in init, before
// the boss has one.
void Boss01::onEnter() {
    createHpBar2();
    schedule(&Boss01::moveToTower, {.interval = kHuntInterval});
}

BaseMap* Boss01::map() const {
    return static_cast<BaseMap*>(parent());
}

void Boss01::createHpBar2() {
    Sprite* box = map()->roleMenu->addChild(make<Sprite>("emyHpBox.png"));
    box->setPosition({330, director().winSize().height - 24 + byScreenClass(0.0f, 0.0f, -10.0f, 0.0f)});
    box->setScale(0.75f);
    addHpBar(box, "emyHpBoss.png");
    addCaption(box, "Red Dragon: Pandra", -5, 0.46f);
    addCaption(box, "Ice Immune", 23, 0.389f);
}

int Boss01::getTowerType(OriTower* tower) {
    return OriTower::getTowerType(tower);
}

void Boss01::moveToTower() {
    if (!isAlive()) return;
    stopWalk();
    findAllTowersInMap();
    const OriTower* tower = findNearestTower();
    if (!tower) return;

    const Vec2 spot = tower->parent()->position();
    const Vec2 way = spot - body->position();
    shownState = MON_NONE;
    setState(heading(way));
    // A zero way tells no side, so the last known side stands.
    if (way != Vec2{}) isTowerOnLeft = way.x <= 0;
    // Right of the boss, a tower at x = 900 is attacked from x = 550. Once there, the next step
    // finds the same target at distance zero, so the walk takes no time and leads to another blow.
    walkTo(isTowerOnLeft ? spot : spot - kReach, [this] { attackNearestTower(); });
}

void Boss01::findAllTowersInMap() {
    towers = map()->standingTowers();
    // This runs on every hunt step, so an empty field costs a life each 0.35 seconds, nearly three
    // a second.
    if (towers.empty()) GameData::getInstance()->life -= 1;
}

OriTower* Boss01::findNearestTower() {
    nearestTower = nullptr;
    // While soldiers are attacking it no tower is found. moveToTower has already stopped the walk
    // by then, so the boss stands still.
    if (getBePplAttacked()) return nullptr;
    getNearestTower();
    return nearestTower && nearestTower->getNowHp() >= 1 ? nearestTower.get() : nullptr;
}

void Boss01::getNearestTower() {
    int nearest = std::numeric_limits<int>::max();
    for (const Ref<OriTower>& tower : towers) {
        if (!tower->parent()) break;  // sold or upgraded since the last step
        const auto away = static_cast<int>(distance(tower->parent()->position() + kTowerFoot, body->position()));
        // Distances are compared in whole points, so 120.2 and 120.9 count as equal and the tower
        // listed first is kept.
        if (away >= nearest) continue;
        nearest = away;
        nearestTower = tower;
    }
}

void Boss01::attackNearestTower() {
    // Searched again, because the tower the boss set out for may have gone in the meantime.
    OriTower* tower = findNearestTower();
    if (!tower) return;
    tower->setNowHp(tower->getNowHp() - 1);
    thumpScreen();
    Audio::pplAtk0();
    if (tower->getNowHp() >= 1) {
        setState(isTowerOnLeft ? MON_ATTACK_RIGHT : MON_ATTACK_LEFT);
        return;
    }
    if (auto* barracks = dynamic_cast<OriPplTower*>(tower)) barracks->removeGround();
    tower->getBuildPnt()->loseTower();
}
