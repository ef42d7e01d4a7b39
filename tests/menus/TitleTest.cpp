/*
 * Covers the way from the follow page through the title and its save cards to the world map, and
 * the door transition between scenes. Taps are simulated, and the results are read from the store,
 * from the Java calls and sounds that were heard, and from the places of pictures. Several tests
 * press with two fingers or tap again during a movement, so the points are looked up beforehand,
 * while the page is at rest.
 */
#include <gmock/gmock.h>

#include "core/Globals.h"
#include "menus/TranEnvFx.h"
#include "menus/title/FollowMe.h"
#include "menus/title/WelcomeLogin.h"
#include "menus/world/WorldMap.h"
#include "support/Visitor.h"

using namespace drive;
using namespace engine;
using testing::Contains;

TEST(FollowPage, EachLinkActsAndCountsOnce) {
    struct Link {
        bool isChinese;
        const char* text;
        const char* javaMethod;
        const char* counter;
    };
    const Link links[] = {
        {false, "Facebook", "shareGame", "clickAndrShareFb"},
        {false, "Twitter", "shareGame", "clickAndrShareTwitter"},
        {false, "Instagram", "shareGame", "clickAndrShareIns"},
        {false, "      Follow Me Now  ", "followOrAddGroup", "followOrJoinGroup"},
        {false, "My Other Games", "openDownloadLink", "clickDownload"},
        {true, "WeChat", "shareGame", "clickAndrShareWx"},
        {true, "QQ", "shareGame", "Qq"},
    };
    // One Visitor serves all links, so the store keeps counting. A link therefore needs a counter
    // of its own to read 1, and the total is checked after the loop.
    Visitor game;
    for (const Link& link : links) {
        SCOPED_TRACE(link.text);
        // The language has to be set before the scene is built. The last link leaves it Chinese,
        // which the tap after the loop relies on.
        global_isCnSys = link.isChinese;
        director().replaceScene(FollowMe::scene());
        game.settle();
        game.tap(game.picture("closeShop.png"));
        game.heard();
        game.tap(game.text(link.text));
        EXPECT_THAT(game.heard().java, Contains(link.javaMethod).Times(1));
        EXPECT_EQ(store().getInt(link.counter), 1);
    }
    game.tap(game.text("Instagram"));  // which the Chinese interface shows but cannot share to
    // Five of the seven links call shareGame. The tap above must not make it six.
    EXPECT_EQ(store().getInt("clickShare"), 5);
}

TEST(Title, TheCardsComeBackToTheirPlaceHoweverTheBoxIsHurried) {
    Visitor game;
    game.openSaveCards();
    const Vec2 place = game.card(2);
    const Vec2 close = game.picture("loginClose.png");
    game.go(close);
    // Once the box is closed the lookup of a card throws, which proves that the cards have really
    // left.
    EXPECT_THROW(game.card(2), std::runtime_error);

    const Vec2 start = game.picture("startBtn1.png");
    game.down(0, start);
    game.down(1, start);
    game.up(0, start);
    game.up(1, start);
    // The cards are called back in by two fingers at once, sent away 0.3 seconds later and called
    // again after another 0.2. Each order may meet a movement still under way, and a shift left
    // over from one would show in the final place.
    game.wait(0.3);
    game.tap(close);
    game.wait(0.2);
    game.go(start);
    EXPECT_LT(distance(game.card(2), place), 0.1f);
}

TEST(SaveCards, TwoFingersStartOneSlotOnce) {
    Visitor game;
    game.openSaveCards();
    const Vec2 first = game.card(1);
    const Vec2 third = game.card(3);
    game.down(0, first);
    game.down(1, third);
    // The finger on card 3 is lifted first, so slot 3 wins. The release on card 1 and the two taps
    // after it must neither change the slot nor start a second transition, and Card1 must not be
    // created.
    game.up(1, third);
    game.up(0, first);
    game.heard();
    game.tap(first);
    game.go(first);

    EXPECT_TRUE(find<WorldMap>());
    EXPECT_THAT(game.heard().sounds, Contains("sound/transEnv.mp3").Times(1));
    EXPECT_EQ(store().getInt("NowCardId"), 3);
    EXPECT_FALSE(store().find("Card1"));
}

TEST(SaveCards, DeletingAsksFirstAndThenRemovesAllOfOneSlotOnly) {
    // Covers the key of the slot itself and both ends of the numbered ones, such as level 0 and
    // level 12, so that a loop ending one short would leave a key behind.
    const char* const endings[] = {
        "",        "_Blink",       "_BlinkRemain",     "_AdsBlink",         "_historyTotalBlink",
        "_Cry",    "_PassNum",     "_ActiScene",       "_SceneId_12_Blink", "_IsBlinkAdsToday",
        "_Shop_5", "_UpSkill_4_5", "_SceneId_0_Blink", "_watchAdsDate",     "_UpSkill_0_0",
    };
    Visitor game;
    for (const char* ending : endings) {
        store().setInt(std::string("Card1") + ending, 7);
        store().setInt(std::string("Card2") + ending, 9);
    }
    game.openSaveCards();
    const Vec2 bin = boxOf(*findPictures("deleCard.png").front()).centre();  // the middle card is drawn first

    game.tap(bin);
    game.go(game.card(2));
    ASSERT_TRUE(findText("DELETE?")) << "a card that asks cannot be started";
    // A second tap on the bin takes the question back, and the slot keeps its numbers.
    game.tap(*findPictures("deleCard.png").front());
    EXPECT_TRUE(findText("9/65"));
    EXPECT_EQ(store().getInt("Card2_Cry"), 9);

    game.tap(bin);
    game.tap(game.picture("doDeleCard.png"));
    EXPECT_FALSE(findText("9/65"));
    for (const char* ending : endings) {
        EXPECT_EQ(store().getInt(std::string("Card1") + ending), 7) << ending;
        // Looks for the key itself, since a value merely set to 0 would not be a removal.
        EXPECT_FALSE(store().find(std::string("Card2") + ending)) << ending;
    }
}

TEST(Doors, SwapTheScenesWhileShutAndFinishOnTime) {
    Visitor game;
    director().replaceScene(TranEnvFx::create(4, WelcomeLogin::scene()));
    const double start = game.now();
    // After 0.1 seconds the old scene is still the one shown, and after 0.3 the new one. The
    // change lies in between, behind the doors.
    game.wait(0.1);
    EXPECT_TRUE(find<FollowMe>()->isShown());
    EXPECT_FALSE(find<WelcomeLogin>()->isShown());

    game.wait(0.2);
    EXPECT_FALSE(find<FollowMe>()->isShown());
    EXPECT_TRUE(find<WelcomeLogin>()->isShown());
    // One unit inside each corner of the 640 x 360 screen. If a door panel lies over each of them
    // just after the change, the doors are shut to the edges.
    for (const Vec2 corner : {Vec2{1, 1}, {639, 1}, {1, 359}, {639, 359}}) {
        EXPECT_TRUE(std::ranges::any_of(findPictures("door.png"),
                                        [corner](Sprite* panel) { return boxOf(*panel).contains(corner); }));
    }
    game.settle();
    EXPECT_NEAR(game.now() - start, 3.833, 0.05);
}
