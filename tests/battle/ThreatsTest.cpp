// What takes towers away: the ambushes and the dragon.
#include <set>

#include <gtest/gtest.h>

#include "battle/hud/Lose.h"
#include "battle/hud/Succs.h"
#include "battle/map/BattleMapTouch.h"
#include "battle/map/LevelTable.h"
#include "battle/monsters/Boss01.h"
#include "support/Battle.h"
#include "towers/TowerLevels.h"
#include "towers/rings/RingMenu.h"
#include "towers/soldiers/MapSkillPpl.h"

using namespace engine;
using namespace drive;
using support::Battle;
using support::Build;

namespace {

TEST(Ambushes, ComeWithTheFifthAndTenthWavesAndLeaveTheGroundReady) {
    Battle game;
    // Level 1 suits this test because an ambush there takes towers at every draw on difficulty 0,
    // as the table in the next test shows. A tower left standing therefore means that no ambush
    // came.
    game.enter({.waves = decltype(support::TestLevel::waves)(11)}, 1);
    game.start();
    for (int wave = 2; wave <= 11; ++wave) {
        SCOPED_TRACE(wave);
        // An ambush leaves the point empty, so the tower is built again before the next wave. This
        // also proves that the ground can be used again.
        if (!game.point(3)->tower()) game.build(3, Build::Archer);
        const std::string label = std::to_string(wave) + "/11";
        ASSERT_TRUE(game.waitUntil([&] { return game.hud()->batchLabel->text() == label; }, 40));
        game.wait(1);
        const bool isAmbush = wave == 5 || wave == 10;
        const Label* banner = findText("We were Ambushed");
        EXPECT_EQ(banner && banner->opacity() > 0, isAmbush);
        EXPECT_EQ(game.point(3)->tower() == nullptr, isAmbush);
        EXPECT_EQ(game.point(3)->groundBtn->isShown(), isAmbush);
    }
}

/// The second line of the latest ambush's banner.
std::string findLastLine() {
    // Each label found replaces the one before, so the last label among the HUD's children wins.
    // That is the latest banner's second line as long as nothing adds a label after it, and the
    // result is empty when there is no label.
    std::string text;
    for (const Ref<Node>& child : Battle::hud()->children()) {
        if (const auto* label = dynamic_cast<Label*>(child.get())) text = label->text();
    }
    return text;
}

TEST(Ambushes, CostWhatTheLevelAllows) {
    // Towers, Soldiers, Gold; then the banner's second line.
    const std::string towers = "T: Lose some heroes";
    const std::string soldiers = "S: Lose some heroes";
    const std::string both = "TS: Lose some heroes";
    const std::string gold = "G: Lose half the gold coin";
    // Every row names all the outcomes its levels may have. The sets must match exactly, so in 30
    // draws each listed outcome has to turn up and no other may. The bare colon stands for a draw
    // that takes nothing and shows no text.
    const struct {
        std::vector<int> levels;
        int difficulty;
        std::set<std::string> outcomes;
    } cases[] = {
        {{0, 12}, 0, {": "}},
        {{1, 3}, 0, {both}},
        {{2, 4, 6, 10}, 1, {towers, soldiers, gold}},
        {{4}, 2, {towers, soldiers}},
        {{5, 7, 8, 9}, 2, {towers, soldiers, both, "SG: Oh~ my god!"}},
        {{11}, 0, {both, soldiers}},
    };

    Battle game;
    std::set<std::size_t> towersLeft;
    for (const auto& [levels, difficulty, outcomes] : cases) {
        for (const int level : levels) {
            game.enter({}, level, difficulty);
            std::set<std::string> seen;
            for (int draw = 0; draw < 30; ++draw) {
                // Towers lost in the last draw are replaced, so every draw starts with three, one
                // new soldier and 75 gold.
                for (const BuildSite& site : kLevelLayouts[level].buildSites.first(3)) {
                    if (!game.point(site.tag)->tower()) createTowerOfType(ARCHER_LV2)->standOn(game.point(site.tag));
                }
                const Defender* soldier = game.map()->addChild(MapSkillPplA::create({700, 500}));
                game.data().gold = 75;
                game.map()->setMonsRescue();

                const std::size_t standing = game.map()->standingTowers().size();
                towersLeft.insert(standing);
                // The letters record what was really lost and the text what the banner claims, so
                // the two are checked against each other. Two towers left, a living soldier and 75
                // gold give T with the banner behind it. Half of 75 is rounded down to 37.
                seen.insert(std::string(standing < 3 ? "T" : "") + (soldier->getState() == WARRIOR_DEAD ? "S" : "") +
                            (game.data().gold == 37 ? "G" : "") + ": " + findLastLine());
            }
            EXPECT_EQ(seen, outcomes) << "level " << level;
        }
    }
    // A draw takes one or two towers, or none, and never all three.
    EXPECT_EQ(towersLeft, (std::set<std::size_t>{1, 2, 3}));
}

TEST(Ambushes, ADrawOfTwoTakesALoneTower) {
    Battle game;
    game.enter({});
    for (int draw = 0; draw < 12; ++draw) {
        createTowerOfType(ARCHER_LV2)->standOn(game.point(4));
        // Up to two towers can be drawn, but only one stands here. Twelve draws make it likely
        // that a draw of two comes up, and the single tower must go each time.
        game.map()->setMonsRescueType(BaseMap::LOSE_TOWERS);
        ASSERT_FALSE(game.point(4)->tower());
    }
}

class Dragon : public testing::Test {
protected:
    static constexpr int kNear = 111;
    static constexpr int kFar = 121;

    // The only wave holds one entry of type 100, which brings the dragon.
    void enter(int difficulty = 0) { game.enter({.waves = {{{100}}}}, kBossLevel, difficulty); }
    // A tower must stand before this is called, because the dragon does not come without one.
    Ref<Boss01> arrive() {
        game.start();
        EXPECT_TRUE(game.waitUntil(find<Boss01>, 2));
        return find<Boss01>();
    }

    Battle game;
};

TEST_F(Dragon, WillNotComeUntilATowerStands) {
    enter();
    // The start button appears after about 16.6 seconds, so at 17 it can be pressed. With no tower
    // on the map the press brings nothing, and the start must still work once one is built.
    game.wait(17);
    game.tapPicture("start.png");
    game.wait(3);
    EXPECT_FALSE(find<Boss01>());
    game.build(kFar, Build::Mage);
    EXPECT_TRUE(arrive());
}

TEST_F(Dragon, TearsDownTheNearestTowerFirstAndThenDrainsTheLives) {
    enter();
    // The far tower is built first, so the order of building cannot explain why the near one falls
    // first.
    game.build(kFar, Build::Archer);
    game.build(kNear, Build::Mage);
    arrive();
    // Waits for the first strike, which leaves the tower at 2 health. Its ring menu is then opened
    // on purpose, to show that the menu closes when the tower under it falls.
    ASSERT_TRUE(game.waitUntil([&] { return game.point(kNear)->tower()->getNowHp() == 2; }, 10));
    const double firstStrike = game.now();
    game.lookAt(game.point(kNear)->position());
    game.tap(*game.point(kNear)->tower()->groundBtn);
    ASSERT_TRUE(find<RingMenu>());
    ASSERT_TRUE(game.waitUntil([&] { return !game.point(kNear)->tower(); }, 1));
    EXPECT_NEAR(game.now() - firstStrike, 0.55, 0.2) << "two more steps of the hunt";
    EXPECT_FALSE(find<RingMenu>());
    EXPECT_TRUE(game.point(kNear)->groundBtn->isShown());

    ASSERT_TRUE(game.waitUntil([&] { return !game.point(kFar)->tower(); }, 20));
    const double lastTower = game.now();
    EXPECT_EQ(game.data().life, 20);
    ASSERT_TRUE(game.waitUntil(find<Lose>, 10));
    // Lives are still at 20 when the last tower falls, and the battle is lost 7 seconds later.
    EXPECT_NEAR(game.now() - lastTower, 7, 0.1);
}

TEST_F(Dragon, TakesABarracksWithItsGroundAndItsRallyRing) {
    enter();
    BattleMapTouch* input = game.map()->touchLayer;
    input->gatherTower = game.build(kNear, Build::Barracks);
    arrive();
    // The rally ring is opened while the dragon is already hunting, so the tower is lost with a
    // choice still pending. The ring and the ground picture must go with it, and the point must
    // take a new tower.
    input->setPplGatherRing();
    ASSERT_TRUE(findPicture("groundSurface1.png"));
    ASSERT_TRUE(game.waitUntil([&] { return !game.point(kNear)->tower(); }, 60));
    EXPECT_FALSE(findPicture("groundSurface1.png"));
    EXPECT_FALSE(findPicture("gatherRange.png"));
    game.build(kNear, Build::Archer);
}

TEST_F(Dragon, ShowsItsWoundsOnTheHudAndDoesNothingOnceDead) {
    for (const auto& [difficulty, health, bounty] :
         {std::tuple{0, 8400.0f, 300}, {1, 9000.0f, 200}, {2, 10800.0f, 100}}) {
        enter(difficulty);
        game.build(kFar, Build::Mage);
        const Ref<Boss01> boss = arrive();
        // A quarter of the full health leaves the bar at 75 percent, which fixes the health for
        // each difficulty: 2100 of 8400 on the first.
        boss->takeDamage(health / 4);
        EXPECT_EQ(dynamic_cast<ProgressBar*>(findPicture("emyHpBoss.png"))->percentage(), 75);

        game.data().gold = 0;
        // With no tower left a living dragon would go for the lives. It is killed at once, and the
        // 8 seconds that follow are longer than the 7 it needs to win, so 20 lives show that it
        // has stopped.
        game.point(kFar)->loseTower();
        boss->takeDamage(health);
        game.wait(8);
        EXPECT_EQ(game.data().gold, bounty);
        EXPECT_EQ(game.data().life, 20);
        EXPECT_TRUE(find<Succs>());
    }
}

}  // namespace
