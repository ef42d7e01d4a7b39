/*
 * Offers four towers at the corners of a ring and builds the chosen one. The build point must be
 * set before an icon is touched. The base class asks for the places first, to fit the menu on the
 * screen, and adds the icons once the ring has grown. A touch then marks the choice and shows its
 * details, and goes on to build only if the gold suffices.
 */
#include "towers/rings/TowerBottomSurfaceRecipe.h"

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BuildPnt.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "towers/OriTower.h"
#include "towers/TowerLevels.h"
#include "towers/rings/RecipeSelectIcon.h"

using namespace engine;

namespace {

/// By build choice, from 1.
constexpr struct {
    TowerType type;
    Vec2 corner;
} kChoices[] = {{ARCHER_LV1, {-1, 1}}, {WARRIOR_LV1, {1, 1}}, {MAGE_LV1, {-1, -1}}, {GUN_LV1, {1, -1}}};

}  // namespace

bool TowerBottomSurfaceRecipe::init() {
    addRing("reciptRing.png", 0.85f);
    return true;
}

void TowerBottomSurfaceRecipe::setBuildPnt(BuildPnt* point) {
    buildPnt = point;
}

void TowerBottomSurfaceRecipe::setIcons() {
    arrowIcon = addChoice(1);
    pplIcon = addChoice(2);
    mageIcon = addChoice(3);
    gunIcon = addChoice(4);
}

std::vector<Vec2> TowerBottomSurfaceRecipe::iconPlaces() const {
    std::vector<Vec2> places;
    // Uses the same function that places the icons, so the fit on the screen is worked out for
    // where they will really be.
    for (int choice = 1; choice <= std::ssize(kChoices); ++choice) places.push_back(placeOf(choice));
    return places;
}

RecipeSelectIcon* TowerBottomSurfaceRecipe::addChoice(int choice) {
    auto* icon = addChild(RecipeSelectIcon::createIcon(choice, kTowerLevels[kChoices[choice - 1].type].buildGold));
    icon->setPosition(placeOf(choice));
    offer(icon);
    return icon;
}

Vec2 TowerBottomSurfaceRecipe::placeOf(int choice) const {
    const Vec2 corner = kChoices[choice - 1].corner;
    // For a ring picture of 200 by 200 the reach is 100 / 2 + 10 = 60 each way, which puts choice
    // 1 at (-60, 60).
    const Vec2 reach = ringPic->size().centre() / 2 + Vec2(10, 10);
    return {corner.x * reach.x, corner.y * reach.y};
}

void TowerBottomSurfaceRecipe::onIconTouched(RecipeSelectIcon& icon) {
    for (RecipeSelectIcon* each : {arrowIcon, gunIcon, pplIcon, mageIcon}) each->setNotSelected();
    // Runs even when the gold falls short, so the player can read about a tower before being able
    // to pay for it.
    setTowerDelegatePic(icon.getType());
}

void TowerBottomSurfaceRecipe::act(RecipeSelectIcon& icon) {
    setTower(icon.getType());
}

void TowerBottomSurfaceRecipe::setTowerDelegatePic(int choice) {
    hud()->showTowerDetail(kChoices[choice - 1].type);
}

// Does not check the gold itself: the base class has just compared it with the icon's price.
void TowerBottomSurfaceRecipe::setTower(int choice) {
    towerChoice = choice;
    hud()->removeTowerInfo();
    const Ref<OriTower> tower = createTowerOfType(kChoices[towerChoice - 1].type);
    tower->standOn(buildPnt);
    GameData::getInstance()->gold -= tower->getBuildGold();
    Audio::heroBuild2();
    buildPnt->groundBtn->setVisible(false);
}
