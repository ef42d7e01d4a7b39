/*
 * Runs the hint circle, the screen flash and the panel of other games on a scene and judges them
 * by what stands there after a given time. Each test acts through Tools, lets seconds pass with
 * wait, then looks for pictures or layers and counts the scene's children. Sounds and Java calls
 * are taken from their records, so a later check sees just what came since.
 */
#include "core/Tools.h"
#include "drive/Look.h"
#include "support/CoreRig.h"

using namespace engine;
using drive::findPicture;
using drive::findPictures;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Effects = CoreRig;

TEST_F(Effects, AHintReplacesTheOneBeforePulsesAndGoes) {
    const auto tools = Tools::create();
    Tools::create()->showTipCircle(scene(), 0, 9'999'999, {1, 1}, 1);
    tools->showTipCircle(scene(), 1, 2, {10, 20}, 3);
    tools->showTipCircle(scene(), 0, 2, {2, 2}, 1);
    ASSERT_EQ(scene()->childCount(), 1);
    // A weak reference does not keep the sprite alive, so it can turn false once the circle is
    // gone.
    const Weak<Sprite> circle = findPicture("circle.png");
    EXPECT_EQ(circle->position(), Vec2(10, 20));

    // The waits add up: invisible at 0.95 s, fully shown and grown at 2.3 s, destroyed by 2.7 s.
    wait(0.95);
    EXPECT_EQ(circle->opacity(), 0);
    wait(0.2 + 0.825 + 0.325);
    EXPECT_EQ(circle->opacity(), 255);
    EXPECT_NEAR(circle->scale().x, 1.5f, 0.1f);
    wait(0.4);
    EXPECT_FALSE(circle);

    Tools::create()->showTipCircle(scene(), 0, 1, {}, 1);
    wait(0.85);
    EXPECT_EQ(scene()->childCount(), 0);
}

TEST_F(Effects, AFlashEndsByItselfOrWithTheNext) {
    const auto flashes = [] { return drive::findAll<ColorLayer>().size(); };
    Tools::create()->setLight(scene(), {kRed});
    wait(0.03);
    ASSERT_EQ(flashes(), 2);
    EXPECT_TRUE(drive::boxOf(*scene()->childByName("fxLight")).contains({0, 40}));
    wait(0.02);
    EXPECT_EQ(flashes(), 0);

    // No time passes between these calls, so the second meets the first flash still up: it takes
    // both layers away and adds none, and the third starts afresh.
    for (const std::size_t expected : {2, 0, 2}) {
        Tools::create()->setLight(scene(), {kRed});
        EXPECT_EQ(flashes(), expected);
    }
}

TEST_F(Effects, TheOtherGamesOpenTheirOwnStorePagesAndThePanelLeavesNothingBehind) {
    scene()->addChild(make<Node>());
    Tools::setFunGames(scene());
    EXPECT_THAT(findPictures("card1.png"), IsEmpty());
    wait(0.7);
    ASSERT_EQ(findPictures("card1.png").size(), 9);
    EXPECT_EQ(speaker->takePlayed().size(), 9);

    // Each icon gets a different number of taps, so a mixed-up counter shows. The last count, 10,
    // is 1 + 2 + 3 + 4.
    int taps = 0;
    for (const auto& [icon, page] :
         {std::pair{"game1.png", "1"}, {"game2.png", "0"}, {"game3.png", "2"}, {"game4.png", "3"}}) {
        ++taps;
        for (int i = 0; i < taps; ++i) tap(*findPicture(icon));
        EXPECT_EQ(java.takeCalls().at(0), std::string("openDownloadLink(") + page + ")");
    }
    EXPECT_THAT((std::vector{store().getInt("clickGameB"), store().getInt("clickGameA"), store().getInt("clickGameC"),
                             store().getInt("clickDownload")}),
                ElementsAre(1, 2, 3, 10));

    speaker->takePlayed();
    tap(*findPictures("card1.png").at(4));
    tap(*findPicture("closeShop.png"));
    EXPECT_THAT(java.calls, IsEmpty());
    EXPECT_THAT(speaker->takePlayed(), ElementsAre("sound/clickAfx.mp3", "sound/reborn.mp3"));
    // The one child left is the plain node added at the start.
    EXPECT_EQ(scene()->childCount(), 1);
}

}  // namespace
