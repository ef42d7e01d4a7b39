#pragma once

#include "battle/monsters/OriMonster.h"

class BaseMap;
class OriTower;

/// The dragon. It leaves its road at once to tear down the nearest tower, and drains lives while none stands.
class Boss01 : public OriMonster {
public:
    static constexpr const char* kName = "boss001";

    static engine::Ref<Boss01> createMonster(Lane road);
    bool init();

    /// The bar at the top of the screen, once the boss is on stage. `takeDamage` keeps it up to date.
    engine::ProgressBar* getBossUiHpBar() const { return hpBar; }
    /// 0 arrow, 1 mage (and anything unknown), 2 gun, 3 barracks.
    static int getTowerType(OriTower* tower);
    void isFaceTower() {}

private:
    void onEnter() override;
    BaseMap* map() const;
    void createHpBar2();

    void moveToTower();
    void findAllTowersInMap();
    OriTower* findNearestTower();
    void getNearestTower();
    void attackNearestTower();

    engine::Weak<OriTower> nearestTower;
    std::vector<engine::Ref<OriTower>> towers;
    bool isTowerOnLeft = false;
};
