// Building, upgrading and selling, all by taps.
#include <fmt/format.h>

#include "Arena.h"
#include "battle/hud/BattleMainBtns.h"
#include "towers/rings/RecipeSelectIcon.h"
#include "towers/rings/RingAtkRange.h"
#include "towers/rings/RingMenu.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Rings = Arena;

constexpr const char* kArrowIcon = "battleReciptIcon1.png";
constexpr const char* kGunIcon = "battleReciptIcon4.png";
constexpr const char* kLockIcon = "battleReciptIconLock.png";

// One row of expected values per tower family. `ranges` and `classes` are indexed by level - 1.
// There are only four prices for five levels because levels 4 and 5 are alternatives, both bought
// from level 3 for `prices[3]`.
struct Family {
    const char* icon;
    TowerType first;
    int prices[4];  // of building, and of the three upgrades
    float ranges[5];
    const char* classes[5];
};

// clang-format off
constexpr Family kFamilies[] = {
    {kArrowIcon, ARCHER_LV1, {70, 100, 150, 230}, {180, 220, 260, 300, 300},
     {"LightTower1", "LightTower2", "LightTower3", "LightTowerUp1", "LightTowerUp2"}},
    {"battleReciptIcon2.png", WARRIOR_LV1, {100, 120, 140, 180}, {160, 160, 160, 160, 160},
     {"OriPplTower", "OriPplTower", "OriPplTower", "OriPplTower", "OriPplTower"}},
    {"battleReciptIcon3.png", MAGE_LV1, {100, 150, 200, 280}, {180, 220, 260, 220, 430},
     {"MiddleTower1", "MiddleTower2", "MiddleTower3", "MiddleTowerUp1", "MiddleTowerUp2"}},
    {kGunIcon, GUN_LV1, {180, 200, 250, 300}, {180, 220, 260, 260, 500},
     {"HeavyTower1", "HeavyTower2", "HeavyTower3", "HeavyTowerUp1", "HeavyTowerUp2"}},
};
// clang-format on

TEST_F(Rings, EveryLevelCostsItsPriceAndSellsForHalfOfAllThatWasSpent) {
    // Each level is reached from bare ground by taps alone, so every price on the way is checked
    // again.
    for (const Family& family : kFamilies) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", family.classes[0], level));
            int spent = 0;
            // Level 5 takes four purchases, as level 4 does: building, two upgrades, then the
            // choice between the two.
            for (int step = 0; step < std::min(level, 4); ++step) {
                // Exactly the price is in hand, so a balance of 0 afterwards proves both that it
                // sufficed and that no other sum was taken.
                gold() = family.prices[step];
                // At the last step two upgrade icons stand side by side: the left leads to level
                // 4, the right to level 5.
                choose(step == 0 ? family.icon : kUpgradeIcon, step == 3 && level == 5 ? 1 : 0);
                ASSERT_EQ(gold(), 0);
                spent += family.prices[step];
                game.wait(2);
            }
            ASSERT_THAT(drive::findAll<OriTower>(), SizeIs(1));
            const OriTower& tower = *site->tower();
            EXPECT_EQ(drive::classOf(tower), family.classes[level - 1]);
            // This relies on a family's five types being consecutive values of the enum.
            EXPECT_EQ(tower.getTowerType(), family.first + level - 1);
            EXPECT_EQ(tower.getRange(), family.ranges[level - 1]);
            EXPECT_EQ(tower.tag(), site->tag());
            EXPECT_TRUE(drive::findText(fmt::format("Lv: {}", level)));

            choose(kSellIcon);
            // Gold was 0 before the sale. An archer tower at level 3 has cost 70 + 100 + 150 = 320
            // and brings 160.
            EXPECT_EQ(gold(), spent / 2);
            ASSERT_FALSE(site->tower());
            EXPECT_FALSE(drive::find<RingMenu>());
            EXPECT_THAT(drive::findPictures("groundSurface1.png"), IsEmpty());
        }
    }
}

TEST_F(Rings, TheFirstMapsLockTheUpgrades) {
    // How many upgrades a tower of level 1, 2 and 3 offers on maps 0 to 4.
    constexpr int kOffered[5][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}};
    for (int mapId = 0; mapId < 5; ++mapId) {
        enter(mapId);
        for (const TowerType first : {GUN_LV1, WARRIOR_LV1}) {
            stand(first);
            for (int level = 1; level <= 3; ++level) {
                SCOPED_TRACE(fmt::format("map {}, tower type {}", mapId, first + level - 1));
                const int offered = kOffered[mapId][level - 1];
                openMenu();
                const std::vector<Vec2> locks = placesOf(kLockIcon);
                EXPECT_THAT(placesOf(kUpgradeIcon), SizeIs(offered));
                // Each place for an upgrade holds either its icon or a lock. There is one place at
                // levels 1 and 2, and two at level 3, so map 3 shows 2 - 1 = 1 lock there.
                ASSERT_THAT(locks, SizeIs((level == 3 ? 2 : 1) - offered));
                if (mapId == 3 && level == 3) {
                    EXPECT_LT(locks[0].x, placesOf(kUpgradeIcon)[0].x) << "level 5 opens first";
                }
                // A tap on a lock must leave the level as it was.
                if (!locks.empty()) game.tap(locks[0]);
                EXPECT_EQ(site->tower()->getLevel(), level);
                site->hideAllRecipe();
                // Called directly, this gets past the locks, so the next level's menu can be
                // looked at even on maps that do not offer it.
                site->tower()->upgradeTower();
            }
            clear();
        }
    }
}

// The gold changes between opening the menu and tapping, so the check must be made at the tap and
// not rely on how the icon was drawn.
TEST_F(Rings, NothingIsBoughtUnlessTheGoldIsThereAtThatMoment) {
    openMenu();
    const Vec2 gun = placesOf(kGunIcon).at(0);
    // One short of the gun's price of 180.
    gold() = 179;  // with no frame in between, as when an ambush halves it
    game.tap(gun);
    EXPECT_FALSE(site->tower());
    EXPECT_EQ(gold(), 179);
    EXPECT_TRUE(map->roleMenu->childByTag(BattleMainBtns::kTowerInfoTag));
    for (const RecipeSelectIcon* icon : drive::findAll<RecipeSelectIcon>()) {
        // Only the gun's price turns grey; the other three cost 70 or 100, which 179 still covers.
        EXPECT_EQ(icon->priceLabel->color(), (icon->getCoin() == 180 ? Color{102, 102, 102} : Color{255, 153, 0}));
    }

    // The refused tap left the ring open, so the same place works once the gold is there.
    gold() = 180;
    game.tap(gun);
    ASSERT_TRUE(site->tower());
    game.wait(1.5);

    gold() = 200;
    openMenu();
    // The menu opened with enough for the upgrade to level 2, which costs 200.
    gold() = 199;
    game.tap(placesOf(kUpgradeIcon).at(0));
    EXPECT_EQ(site->tower()->getLevel(), 1);
    EXPECT_EQ(gold(), 199);
    EXPECT_TRUE(drive::find<RingMenu>());
}

TEST_F(Rings, AMenuActsOnceUnderTwoFingers) {
    const auto pressBoth = [this](const char* first, const char* second) {
        openMenu();
        const Vec2 places[] = {placesOf(first).at(0), placesOf(second).at(0)};
        // Both fingers are down before a frame passes, and they lift in the reverse order. The
        // first to press must win, not the first to lift.
        for (const int finger : {0, 1}) game.down(finger, places[finger]);
        game.frame();
        for (const int finger : {1, 0}) game.up(finger, places[finger]);
        game.wait(1);
        EXPECT_FALSE(drive::find<RingMenu>());
    };
    gold() = 1000;
    pressBoth(kArrowIcon, kGunIcon);
    EXPECT_THAT(drive::findAll<OriTower>(), SizeIs(1));
    // 1000 - 70: the arrow tower was bought and the gun was not.
    EXPECT_EQ(gold(), 930);

    pressBoth(kUpgradeIcon, kSellIcon);
    EXPECT_EQ(site->tower()->getLevel(), 2);
    // 930 - 100 for the upgrade, with nothing from the sale.
    EXPECT_EQ(gold(), 830);

    pressBoth(kSellIcon, kSellIcon);
    // Half of the 70 + 100 spent, paid once although both fingers pressed the icon.
    EXPECT_EQ(gold(), 830 + 85);
}

TEST_F(Rings, ATowerTakesNoTapUntilItIsBuilt) {
    choose(kGunIcon);
    game.wait(1);
    // One second after the purchase the tower is still being built, so this tap opens nothing. The
    // 0.2 seconds that `openMenu` waits and the 0.3 below bring it to about 1.5.
    openMenu();
    EXPECT_FALSE(drive::find<RingMenu>());
    game.wait(0.3);
    openMenu();
    EXPECT_TRUE(drive::find<RingMenu>());
}

TEST_F(Rings, AMenuShowsItsTowersRangeAndGoesWithIt) {
    stand(GUN_LV5);
    openMenu();
    // The ring's picture stands for a range of 180 at scale 1, so a range of 500 needs a scale of
    // about 2.78.
    EXPECT_FLOAT_EQ(drive::find<RingAtkRange>()->scale().x * 180, 500);
    // The tower goes without any tap on the menu, and the open menu must still close.
    site->tower()->removeTower();
    EXPECT_FALSE(drive::find<RingMenu>());
}

}  // namespace
