#pragma once

#include "towers/rings/RingMenu.h"

class BuildPnt;

/// The ring menu of an empty build point, which offers the first level of each of the four families.
class TowerBottomSurfaceRecipe final : public RingMenu {
public:
    static engine::Ref<TowerBottomSurfaceRecipe> create() { return engine::create<TowerBottomSurfaceRecipe>(); }
    bool init();

    BuildPnt* getBuildPnt() const { return buildPnt.get(); }
    void setBuildPnt(BuildPnt* point);
    bool isBuilt() const { return isDone; }

private:
    std::vector<engine::Vec2> iconPlaces() const override;
    void addIcons() override { setIcons(); }
    void onIconTouched(RecipeSelectIcon& icon) override;
    void act(RecipeSelectIcon& icon) override;

    void setIcons();
    /// A choice is an icon's number: 1 arrow, 2 barracks, 3 mage, 4 gun.
    RecipeSelectIcon* addChoice(int choice);
    engine::Vec2 placeOf(int choice) const;
    void setTowerDelegatePic(int choice);
    void setTower(int choice);

    engine::Weak<BuildPnt> buildPnt;
    RecipeSelectIcon* arrowIcon = nullptr;
    RecipeSelectIcon* pplIcon = nullptr;
    RecipeSelectIcon* mageIcon = nullptr;
    RecipeSelectIcon* gunIcon = nullptr;
    int towerChoice = 0;
};
