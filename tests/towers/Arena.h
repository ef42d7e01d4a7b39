#pragma once

#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "core/GameData.h"
#include "core/Skills.h"
#include "drive/Driver.h"
#include "drive/Look.h"
#include "towers/OriTower.h"

/// A battle whose first wave is never called, with one build point to try towers on and monsters made to order.
class Arena : public testing::Test {
protected:
    static constexpr int kOpenLevel = 4;  // the first with no upgrade locked
    static constexpr float kDummyHealth = 100000;

    void SetUp() override { enter(kOpenLevel); }
    void enter(int level);
    /// Takes away the tower, the monsters, what is in flight and all skills.
    void clear();
    static void buySkills(int line, const std::vector<int>& nodes);
    static int& gold() { return GameData::getInstance()->gold; }

    /// On screen, for a point counted from the build point.
    engine::Vec2 screenPoint(engine::Vec2 offset = {}) const { return site->toScreen()(offset); }
    /// Taps the build point, and waits for the ring's icons.
    void openMenu();
    /// Where the shown pictures of that name are on screen, from left to right.
    static std::vector<engine::Vec2> placesOf(std::string_view picture);
    /// Opens the menu and taps the picture; of two alike, `nth` counts from the left.
    void choose(std::string_view picture, int nth = 0);
    /// Puts a finished tower on the build point, free of charge.
    OriTower* stand(TowerType type);

    /// A monster of a wave-table type that walks between two points counted from the build point.
    engine::Ref<OriMonster> walker(engine::Vec2 from, engine::Vec2 to, int type = 0);
    /// A goblin that all but stands still, with no armour, no attack and health to spare.
    engine::Ref<OriMonster> dummy(engine::Vec2 at);

    struct Hit {
        double time;
        float damage;
    };
    /// Each frame in which the monster's health changes over the next seconds.
    std::vector<Hit> hitsOn(const OriMonster& monster, double seconds);
    /// How often a sound whose file name contains `part` has played since the last call.
    int timesHeard(std::string_view part);

    drive::Driver game;
    BaseMap* map = nullptr;
    BuildPnt* site = nullptr;
};

inline constexpr const char* kUpgradeIcon = "battleReciptIcon5.png";
inline constexpr const char* kSellIcon = "battleReciptIconSell.png";
