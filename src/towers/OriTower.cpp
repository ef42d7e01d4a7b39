/*
 * Gives every tower its place on a build point, its row of the level table, its choice of target
 * and its ring menu. A tower must stand on a point before anything that needs the map, because the
 * map is reached through that point. A tap toggles the menu, which lives on the map's touch layer
 * and not under the tower. `isMenuOpen` tells whether this tower's menu is open, while a global
 * flag covers all build points.
 */
#include "towers/OriTower.h"

#include "battle/Flourishes.h"
#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BattleMapTouch.h"
#include "battle/map/BuildPnt.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "engine/actions/Actions.h"
#include "towers/TowerLevels.h"
#include "towers/UnitLook.h"
#include "towers/rings/TowerRecipeFresher.h"

using namespace engine;

namespace {

constexpr int kMenuTagOffset = 100;

// The campaign opens the upgrades one by one: these are the first maps that allow each.
constexpr int kFirstMapOfLevel2 = 1;
constexpr int kFirstMapOfLevel3 = 2;
constexpr int kFirstMapOfUpgrade1 = 3;
constexpr int kFirstMapOfUpgrade2 = 4;

}  // namespace

void OriTower::standOn(BuildPnt* point) {
    setBuildPnt(point);
    setTag(point->tag());
    setPosition({0, 20});
    point->addChild(Ref<OriTower>(this));
}

// The row is picked by the type's number, so table and enum must keep the same order. `buildGold`
// is replaced, not added to, as the table already holds sums: an arrow tower's 70 plus an upgrade
// of 100 gives 170. `rate` is left alone.
void OriTower::becomeType(TowerType type) {
    const TowerLevel& row = kTowerLevels[type];
    towerType = type;
    level = levelOf(type);
    range = row.range;
    nextRange = row.nextRange;
    atkVal = static_cast<float>(row.damage);
    refreshGold = row.refreshGold;
    buildGold = row.buildGold;
}

int OriTower::getTowerType(OriTower* tower) {
    // Dividing by five drops the level: types 5 to 9 all give 1, which maps to 2, the gun.
    constexpr int kFamilyIndex[] = {0, 2, 3, 1};  // in TowerType's order: arrow, gun, barracks, mage
    return tower ? kFamilyIndex[tower->towerType / kLevelsPerFamily] : 1;
}

BaseMap* OriTower::map() const {
    return buildPnt->map();
}

void OriTower::setBuildPoint(std::string_view picture) {
    groundBtn = addChild(make<Button>(picture), -1);
    groundBtn->setAnchor({0.5f, 1});
    groundBtn->setScale(1.2f);
    groundBtn->setPosition({0, 30});
}

void OriTower::setListener() {
    groundBtn->onTap([this] { CallBack_bltPnt(); });
}

void OriTower::playBuildAni(float barSeconds, float readySeconds) {
    ProgressBar* bar = addFramedBar(*this, {});
    // The bar sits inside a frame, so removing its parent takes both away. The tower's readiness
    // runs on its own timer.
    bar->run(sequence(progressTo(barSeconds, 100), call([bar] { bar->parent()->removeFromParent(); })));
    scheduleOnce(&OriTower::buildSmokeFx, readySeconds);
}

void OriTower::setFlash() {
    Sprite* body = figure();
    flashSprite = body ? strikeWithLightning(*body, 5) : nullptr;
}

bool OriTower::canTarget(const OriMonster& monster) const {
    return monster.getAllowAtkMon();
}

void OriTower::getNearestMon() {
    OriMonster* chosen = nullptr;
    // Starting from the range makes one comparison serve as both limit and contest. With range 180
    // and monsters at 180, 120 and 150, the second is chosen. If none qualifies, the old target is
    // cleared.
    float best = range;
    for (const Ref<OriMonster>& monster : GameData::getInstance()->monsterVec) {
        const float away = distance(buildPnt->position(), monster->body->position());
        if (away < best && canTarget(*monster)) {
            chosen = monster;
            best = away;
        }
    }
    nearestMon = chosen;
}

void OriTower::CallBack_bltPnt() {
    global_seletedBuildPntPos = buildPnt->position();
    map()->roleMenu->showTowerDetail(towerType);
    if (isMenuOpen) {
        hideRefreshRecipe();
    } else {
        showRefreshRecipe();
    }
}

void OriTower::showRefreshRecipe() {
    if (global_isBuildPntMenuOpen) buildPnt->hideAllRecipe();
    // Set after the other menu is closed, because `hideRefreshRecipe` clears this flag.
    global_isBuildPntMenuOpen = true;

    TowerRecipeFresher* menu = map()->touchLayer->addChild(TowerRecipeFresher::createFor(towerType));
    menu->setTag(buildPnt->tag() + kMenuTagOffset);
    menu->setBltPnt(this);
    menu->setPosition(buildPnt->position());

    const int mapId = GameData::getInstance()->mapSceneId;
    // On map 1 a level 1 tower can be upgraded but a level 2 tower cannot; from map 2 on both can.
    menu->canUpgrade = mapId >= (level == 1 ? kFirstMapOfLevel2 : kFirstMapOfLevel3);
    menu->canUpgrade1 = mapId >= kFirstMapOfUpgrade1;
    menu->canUpgrade2 = mapId >= kFirstMapOfUpgrade2;
    menu->setFadeinAni();
    isMenuOpen = true;
}

void OriTower::hideRefreshRecipe() {
    // Found by its tower: some build points' own tags are another's plus the offset.
    for (const Ref<Node>& child : map()->touchLayer->children()) {
        const auto* menu = dynamic_cast<TowerRecipeFresher*>(child.get());
        if (menu && menu->getBltPnt() == this) child->removeFromParent();
    }
    isMenuOpen = false;
    global_isBuildPntMenuOpen = false;
}

void OriTower::sellTower() {
    // Uncovers the point's own button, not the tower's. It comes first because the removal may
    // destroy this tower.
    buildPnt->groundBtn->setVisible(true);
    removeTower();
}

void OriTower::removeTower() {
    map()->roleMenu->removeTowerInfo();
    buildPnt->smokeFx();
    leaveBuildPnt();
}

void OriTower::leaveBuildPnt() {
    // The menu is no child of the tower and holds a pointer to it, so it has to go first.
    if (isMenuOpen) hideRefreshRecipe();
    removeFromParent();
}
