/*
 * Manages a spot's ground button, its build menu and the tower that stands on it as a child. The
 * menu is not a child of the spot but of the map's touch layer, placed at the spot's position, so
 * closing it means emptying that layer. The spot must be on the map before its menu is used,
 * because map() casts the parent.
 */
#include "battle/map/BuildPnt.h"

#include "battle/map/BaseMap.h"
#include "battle/map/BattleMapTouch.h"
#include "core/Globals.h"
#include "towers/OriTower.h"
#include "towers/rings/TowerBottomSurfaceRecipe.h"

using namespace engine;

namespace {

std::string_view groundPicture(int style) {
    if (style == BuildPnt::kBlankGround) return "blank.png";
    if (style == BuildPnt::kTowerGround) return "groundSurface2.png";
    return "groundSurface.png";
}

}  // namespace

bool BuildPnt::init(int style) {
    setName(kName);
    groundBtn = addChild(make<Button>(groundPicture(style)));
    groundBtn->setVisible(global_isBuildPntSwither);
    groundBtn->setScale(1.3f);
    groundBtn->onTap([this] { isRecipeOpen ? hideRefreshRecipe() : showRefreshRecipe(); });
    return true;
}

BaseMap* BuildPnt::map() const {
    return static_cast<BaseMap*>(parent());
}

// Looks through the children each time, so there is no stored pointer to reset when a tower goes.
OriTower* BuildPnt::tower() const {
    for (const Ref<Node>& child : children()) {
        if (auto* tower = dynamic_cast<OriTower*>(child.get())) return tower;
    }
    return nullptr;
}

void BuildPnt::loseTower() {
    OriTower* lost = tower();
    if (!lost) return;
    BattleMapTouch* input = map()->touchLayer;
    // An aim for this tower is ended before the tower goes; aims for other towers carry on.
    if (input->gatherTower == lost) input->removeGatherFlagTouch();
    lost->removeTower();
    groundBtn->setVisible(global_isBuildPntSwither);
}

void BuildPnt::showRefreshRecipe() {
    // Must come before the new menu is added: closing another one empties the layer and would take
    // this menu along.
    hideAllRecipe();
    const Ref<TowerBottomSurfaceRecipe> menu = TowerBottomSurfaceRecipe::create();
    menu->setPosition(position());
    menu->setTag(tag());
    menu->setBuildPnt(this);
    map()->touchLayer->addChild(menu);
    menu->setFadeinAni();
    isRecipeOpen = true;
    global_isBuildPntMenuOpen = true;
}

void BuildPnt::hideRefreshRecipe() {
    map()->touchLayer->removeAllChildren();
    isRecipeOpen = false;
}

void BuildPnt::hideAllRecipe() {
    for (BuildPnt* point : map()->buildPnts()) {
        if (OriTower* tower = point->tower(); tower && tower->isMenuOpen) tower->hideRefreshRecipe();
        if (point->isRecipeOpen) point->hideRefreshRecipe();
    }
    global_isBuildPntMenuOpen = false;
}
