// The levels' ground, and what touches on it do.
#include <gtest/gtest.h>

#include "battle/hud/DetailBattleTower.h"
#include "battle/map/BattleMapTouch.h"
#include "battle/map/EmyBirthPnt.h"
#include "battle/map/LevelTable.h"
#include "engine/io/Store.h"
#include "support/Battle.h"
#include "towers/rings/TowerBottomSurfaceRecipe.h"
#include "towers/soldiers/MapSkillPpl.h"

using namespace engine;
using namespace drive;
using support::Battle;
using support::Build;

namespace {

// One row per screen shape: its size in pixels, the map positions at which dragging must stop, and
// the x of the second birth point.
struct Screen {
    const char* name;
    Size pixels;
    Vec2 lowestCorner;
    Vec2 highestCorner;
    float birthX;
};

class OnScreen : public testing::TestWithParam<Screen> {
protected:
    Battle game{{.screen = GetParam().pixels}};
};

TEST_P(OnScreen, TheMapStopsAtItsBounds) {
    game.enter({});
    const auto expectAt = [&](Vec2 place) { EXPECT_LT(distance(game.map()->position(), place), 0.01f); };
    game.drag({500, 150}, {-2000, -2000});
    expectAt(GetParam().lowestCorner);
    // The finger moves far left again but only 20 up. The x stays pinned at its bound while the y
    // follows one to one, so the two axes are limited separately.
    game.drag({500, 150}, {-2000, 170});
    expectAt(GetParam().lowestCorner + Vec2{0, 20});
    game.drag({500, 150}, {2000, 2000});
    expectAt(GetParam().highestCorner);
}

TEST_P(OnScreen, EveryBuildPointOfEveryLevelCanBeReached) {
    for (int level = 0; level < kLevelCount; ++level) {
        game.enter({}, level);
        game.wait(0.5);
        game.tapPicture("loginClose.png");
        for (const BuildSite& site : kLevelLayouts[level].buildSites) {
            // The tag is compared as well, so a tap that opens the menu of a neighbouring point
            // fails.
            game.tapMap({site.x, site.y});
            const auto* menu = find<TowerBottomSurfaceRecipe>();
            EXPECT_TRUE(menu && menu->tag() == site.tag) << "level " << level << ", point " << site.tag;
            // The menu is removed by hand because the next tap would otherwise meet an open menu
            // instead of bare ground.
            game.map()->touchLayer->removeAllChildren();
        }
    }
}

TEST_P(OnScreen, TwoBirthPointsOfOneRoadShareAnArrow) {
    game.enter({});
    const auto* first = game.map()->childByName<EmyBirthPnt>("birthPnt0");
    const auto* second = game.map()->childByName<EmyBirthPnt>("birthPnt1");
    EXPECT_FALSE(first->arrow->isShown());
    EXPECT_TRUE(second->arrow->isShown());
    EXPECT_EQ(second->position(), Vec2(GetParam().birthX, 530));
    EXPECT_EQ(second->arrow->rotation(), 180);
}

// The Other screen has the same bounds as Standard, but its birth point lies 20 further left, at
// 1233 instead of 1253.
INSTANTIATE_TEST_SUITE_P(, OnScreen,
                         testing::Values(Screen{"Standard", {1280, 720}, {-311.909, -345.6}, {-171.109, -65.829}, 1253},
                                         Screen{"Long", {2340, 1080}, {-248.648, -300.369}, {-168.290, -86.971}, 1323},
                                         Screen{"Tablet", {1024, 768}, {-306.509, -225}, {-176.509, -95}, 1253},
                                         Screen{"Other", {2560, 1080}, {-311.909, -345.6}, {-171.109, -65.829}, 1233}),
                         [](const auto& info) { return info.param.name; });

constexpr int kMiddle = 4;  // a build point of the first level
constexpr Vec2 kOpenGround{900, 400};

TEST(MapTouches, ADragOpensNothingAndAnyTouchClosesTheMenu) {
    Battle game;
    game.enter({});
    // Five units still count as a tap and 5.5 as a drag. The second row finds the menu of the
    // first one open, so its count of 0 shows that the drag closed it and opened nothing. The
    // third row shows that tapping still works afterwards.
    for (const auto& [step, opens] : {std::pair{5.0f, true}, {5.5f, false}, {0.0f, true}}) {
        const Vec2 ground = game.lookAt(game.point(kMiddle)->position());
        game.drag(ground, ground + Vec2{0, step});
        EXPECT_EQ(findAll<TowerBottomSurfaceRecipe>().size(), opens ? 1u : 0u) << step;
    }
    game.tap({600, 150});
    EXPECT_FALSE(find<TowerBottomSurfaceRecipe>());
}

TEST(MapTouches, ATowersPanelShowsTheSoldiersBonusUntilThePlainGroundIsTapped) {
    Battle game;
    game.enter({});
    store().setInt("Card1_UpSkill_4_1", 1);
    game.build(kMiddle, Build::Archer);
    game.build(3, Build::Barracks);
    const auto tapArcher = [&] {
        game.wait(2);
        game.lookAt(game.point(kMiddle)->position());
        game.tap(*game.point(kMiddle)->tower()->groundBtn);
    };

    tapArcher();
    EXPECT_TRUE(findText("ARCHER LV.1"));
    EXPECT_TRUE(findText("ATK : Normal +4"));
    game.tap({600, 150});
    EXPECT_FALSE(find<DetailBattleTower>());

    // The stored upgrade counts for the archer only while a barracks stands. Once point 3 loses
    // its tower, the same panel shows the plain attack without the +4.
    game.point(3)->loseTower();
    tapArcher();
    EXPECT_TRUE(findText("ATK : Normal"));
}

TEST(MapSkills, TheIceFreezesWhereItIsAimedAndThenCoolsDown) {
    Battle game;
    game.enter({});
    // The skill is not ready at 99 seconds and is ready at 100.1, which puts its first charge at
    // about 100 seconds.
    game.wait(99);
    game.tapPicture("battleSkill1.png");
    EXPECT_FALSE(findPicture("battleSkill1_1.png")) << "not ready yet";
    game.wait(1.1);

    const auto near = game.spawn(9, {kOpenGround, {0, 400}});
    // The second monster walks 200 above the aimed spot and must stay free. At 50 points a second
    // both move only about 20 before the check.
    const auto far = game.spawn(9, {kOpenGround + Vec2{0, 200}, {0, 600}});
    game.tapPicture("battleSkill1.png");
    game.tapMap(kOpenGround);
    game.wait(0.4);
    EXPECT_TRUE(near->isFrozen());
    EXPECT_FALSE(far->isFrozen());
    EXPECT_TRUE(findText("0%"));
    EXPECT_FALSE(findPicture("battleSkill1_1.png"));
}

TEST(MapSkills, OneIsArmedAtATimeAndASecondPressDisarms) {
    Battle game;
    game.enter({});
    game.wait(101);
    game.tapPicture("battleSkill1.png");
    game.tapPicture("battleSkill2.png");
    EXPECT_FALSE(findPicture("battleSkill1_1.png"));
    game.tapPicture("battleSkill2_1.png");
    // A build point is tapped because the two outcomes differ there: a disarmed tap opens the
    // build menu, while an armed one would bring soldiers.
    game.tapMap(game.point(kMiddle)->position());
    EXPECT_TRUE(find<TowerBottomSurfaceRecipe>());
    EXPECT_FALSE(find<MapSkillPplA>());
}

TEST(MapSkills, ReinforcementsComeOnceBeforeTheStartEvenBeforeItsButtonExists) {
    Battle game;
    game.enter({.lane = {{1300, 900}, {-9000, 900}}});
    // The callback is called directly because the test acts before the start button exists. The
    // two soldiers appear around the tapped spot, one of them 50 to the left and 40 above.
    game.map()->touchLayer->CallBack_skill2();
    game.tapMap(kOpenGround);
    ASSERT_FALSE(game.map()->startBtn);
    ASSERT_EQ(findAll<MapSkillPplA>().size(), 2u);
    EXPECT_LT(distance(find<MapSkillPplA>()->position(), kOpenGround + Vec2{-50, 40}), 0.1f);

    game.wait(50.1);
    game.tapPicture("battleSkill2.png");
    // The skill has recharged and is armed, but a second call before the start is refused and the
    // count stays 2. The skill is not spent by that, so the first tap after the start brings the
    // next two without another press.
    game.tapMap(kOpenGround);
    EXPECT_EQ(findAll<MapSkillPplA>().size(), 2u);
    game.start();
    game.tapMap(kOpenGround);
    EXPECT_EQ(findAll<MapSkillPplA>().size(), 4u) << "the skill stayed armed";
}

class RallyPoint : public testing::Test {
protected:
    RallyPoint() {
        game.enter({});
        BattleMapTouch* input = game.map()->touchLayer;
        // The tower has to be set before the ring is opened, since the ring belongs to that
        // barracks. From then on a tap on the map chooses the rally point.
        input->gatherTower = game.build(kMiddle, Build::Barracks);
        input->setPplGatherRing();
    }

    Battle game;
    const Vec2 barracks{702, 617};
};

TEST_F(RallyPoint, IsRefusedOutOfRangeUntilOneIsTaken) {
    // A point 185 away is refused with a cross, and the ring stays open for another try. At 175
    // the point is taken, so the limit lies between the two, and the tap after that opens a build
    // menu again.
    game.tap(game.map()->toScreen()(barracks + Vec2{185, 0}));
    EXPECT_TRUE(findPicture("close.png"));
    game.tap(game.map()->toScreen()(barracks + Vec2{175, 0}));
    EXPECT_TRUE(findPicture("clickFlashTip.png"));
    game.tapMap(game.point(7)->position());
    EXPECT_TRUE(find<TowerBottomSurfaceRecipe>()) << "the next tap is an ordinary one";
}

TEST_F(RallyPoint, IsGivenUpWithItsBarracks) {
    ASSERT_TRUE(findPicture("gatherRange.png"));
    game.point(kMiddle)->loseTower();
    EXPECT_FALSE(findPicture("gatherRange.png"));
    // If the choice were still open, this tap would be taken as a rally point. The build menu
    // shows that losing the barracks ended it.
    game.tapMap(barracks);
    EXPECT_TRUE(find<TowerBottomSurfaceRecipe>());
}

}  // namespace
