#pragma once

#include <string>

#include "battle/TowerType.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

class BaseMap;
class BuildPnt;
class OriMonster;

/// What all towers share: their level and prices, the tap that opens their ring menu, the choice of a target, and
/// their coming and going. A tower is a child of its build point and carries its tag.
class OriTower : public engine::Sprite {
public:
    /// Stands the tower on a build point.
    void standOn(BuildPnt* point);

    /// The ring menu has taken the price. From level 3, upgrade 1 leads to level 5 and upgrade 2 to level 4.
    virtual void upgradeTower() {}
    virtual void upgrade1() {}
    virtual void upgrade2() {}
    /// The ring menu has paid the refund.
    virtual void sellTower();
    /// Takes the tower away, and its open menu with it.
    virtual void removeTower();
    /// In map coordinates. Only a barracks has a rally point.
    virtual void setGatherPoint(engine::Vec2 /*point*/) {}
    void showTowerDetail() {}

    /// The tap on the tower.
    void CallBack_bltPnt();
    void showRefreshRecipe();
    void hideRefreshRecipe();
    void limitMenuRepeatOpen(float /*seconds*/) {}

    /// Sets `nearestMon` to the closest monster strictly within range; the earlier one wins a tie.
    void getNearestMon();

    /// The red flash that marks a tower about to be taken.
    void setFlash();
    static void setFlash(OriTower* tower) { tower->setFlash(); }
    /// The family index, which is no TowerType: 0 arrow, 1 mage, 2 gun, 3 barracks, and 1 for no tower.
    static int getTowerType(OriTower* tower);

    TowerType getTowerType() const { return towerType; }
    void setTowerType(TowerType type) { towerType = type; }
    BuildPnt* getBuildPnt() const { return buildPnt; }
    void setBuildPnt(BuildPnt* point) { buildPnt = point; }
    const std::string& getTowerName() const { return towerName; }
    void setTowerName(std::string name) { towerName = std::move(name); }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    float getRange() const { return range; }
    void setRange(float value) { range = value; }
    float getNextRange() const { return nextRange; }
    void setNextRange(float value) { nextRange = value; }
    float getRate() const { return rate; }
    void setRate(float value) { rate = value; }
    float getAtkVal() const { return atkVal; }
    void setAtkVal(float value) { atkVal = value; }
    int getRefreshGold() const { return refreshGold; }
    void setRefreshGold(int gold) { refreshGold = gold; }
    int getBuildGold() const { return buildGold; }
    void setBuildGold(int gold) { buildGold = gold; }
    int getNowHp() const { return nowHp; }
    void setNowHp(int hp) { nowHp = hp; }

    bool isMenuOpen = false;
    engine::Weak<OriMonster> nearestMon;
    engine::Button* groundBtn = nullptr;

protected:
    /// Takes the level, range and prices of that row of the level table.
    void becomeType(TowerType type);
    /// Adds the ground button. It takes no tap before `setListener`.
    void setBuildPoint(std::string_view picture);
    void setListener();
    /// Shows the building bar, and calls `buildSmokeFx` when the tower is ready.
    void playBuildAni(float barSeconds, float readySeconds);
    virtual void buildSmokeFx() = 0;
    virtual bool canTarget(const OriMonster& monster) const;
    /// What the flash plays on; null while the tower is being built.
    virtual engine::Sprite* figure() const = 0;
    /// The part of `removeTower` that leaves the HUD alone.
    void leaveBuildPnt();
    BaseMap* map() const;

    TowerType towerType = ARCHER_LV1;
    BuildPnt* buildPnt = nullptr;  // the parent
    std::string towerName;
    int level = 1;
    float range = 0;
    float nextRange = 0;
    float rate = 0;
    float atkVal = 0;
    int refreshGold = 0;  // the price of the next upgrade
    int buildGold = 0;    // all that was spent on the tower, of which a sale returns half
    int nowHp = 3;
    engine::Weak<engine::Sprite> flashSprite;
};
