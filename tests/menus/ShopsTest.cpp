/*
 * Plays the shop, the skill tree, the video rewards and the slot machine by simulated taps, then
 * compares the pages with the numbers stored under keys that begin with Card1_. A test usually
 * seeds the save while opening the world map, walks to a page and looks up where its buttons are.
 * It keeps those places as points, so that it can go on tapping there when the button is covered
 * or the page is on its way out. Rewards come in through natives::gig111 or by waiting for a video
 * to end.
 */
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/BattleScene.h"
#include "bridge/Natives.h"
#include "bridge/RewardType.h"
#include "menus/shops/GameUpgrade.h"
#include "menus/shops/Icons.h"
#include "menus/shops/Laohuji.h"
#include "menus/title/WelcomeLogin.h"
#include "support/Visitor.h"

using namespace drive;
using namespace engine;
using testing::Contains;

namespace {

constexpr double kVideo = 3.5;  // seconds until the stand-in for the Java side has granted a reward
// Seconds from a tap on Start until the strips are read.
constexpr double kSpin = 3.2;

int stored(const std::string& ending) {
    return store().getInt("Card1_" + ending);
}

// The line of a node is its col. An unknown node throws, which ends the test instead of letting it
// tap somewhere else.
Vec2 node(int line, int row) {
    for (const Icons* icon : findAll<Icons>()) {
        if (icon->col == line && icon->row == row) return boxOf(*icon).centre();
    }
    throw std::runtime_error("no such node");
}

/// On the card of the chosen skill, the description has the wood between the well of the name and that of the cost: x
/// from 16 to 284 and y from 164 to 346 of the 300 x 500 picture, from its upper left. Text within 6 of those edges
/// seems to touch them.
Rect descriptionRoom() {
    const Rect card = boxOf(*findPicture("upgradeSkillDetail.png"));
    const auto x = [&card](float pixel) { return card.x + card.width * pixel / 300; };
    // Picture rows count downwards while y grows upwards, so row 340 gives the bottom edge and row
    // 170 the top one. With the margins taken off, the room is 256 of the 300 pixels wide and 170
    // of the 500 high.
    const auto y = [&card](float pixel) { return card.top() - card.height * pixel / 500; };
    return {x(16 + 6), y(346 - 6), x(284 - 6) - x(16 + 6), y(164 + 6) - y(346 - 6)};
}

bool isInside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y && inner.top() <= outer.top();
}

}  // namespace

TEST(Shop, SellsTwoOfAKindToThoseWhoCanPay) {
    Visitor game;
    game.openWorldMap({{"Card1_Cry", 750}});
    game.go(game.picture("shop.png"));
    const Vec2 buy = game.text("BUY");
    game.tap(buy);
    EXPECT_EQ(stored("Cry"), 750) << "nothing is chosen yet";

    struct Purchase {
        const char* ware;
        const char* answer;
        int crystalsLeft;
    };
    // Cure costs 200 and freeze 350, so 750 falls to 550, 350 and 0. The third cure is refused for
    // its number although 350 would pay for it. The last one is refused for its price although two
    // are already owned, so the price is looked at first.
    for (const Purchase& purchase : {Purchase{"supper", "Not Enough..", 750},
                                     {"cure", "Completed.", 550},
                                     {"cure", "Completed.", 350},
                                     {"cure", "Oh, Only x2.", 350},
                                     {"freeze", "Completed.", 0},
                                     {"cure", "Not Enough..", 0}}) {
        game.tap(game.named(purchase.ware));
        game.tap(buy);
        EXPECT_TRUE(findText(purchase.answer)) << purchase.answer;
        EXPECT_EQ(stored("Cry"), purchase.crystalsLeft);
        // Completed. is expected twice in a row, so the first answer needs time to go before the
        // second is looked for.
        game.wait(5);
    }
    // The numbers in the keys belong to the wares: 0 is supper, 1 is freeze and 4 is cure.
    EXPECT_EQ(stored("Shop_0"), 0);
    EXPECT_EQ(stored("Shop_1"), 1);
    EXPECT_EQ(stored("Shop_4"), 2);
}

TEST(Shop, PaysForAShareOnceARun) {
    Visitor game;
    game.tap(game.picture("closeShop.png"));
    game.tap(game.text("Twitter"));
    game.go(game.picture("exit2.png"));
    game.go(game.picture("startBtn1.png"));
    // The balance is set after the share, so the 20 crystals on top of these 100 can only be paid
    // on a later page. The second visit must show 120 again, not 140.
    game.save({{"Card1_Cry", 100}});
    game.go(game.card(1));
    for (int visit = 0; visit < 2; ++visit) {
        game.go(game.picture("shop.png"));
        EXPECT_TRUE(findText("120"));
        game.go(game.text("OK"));
    }
    EXPECT_EQ(stored("Cry"), 120);
}

TEST(Shop, AHurriedOkStartsOneBattleAndBuysNothingMore) {
    Visitor game;
    game.openWorldMap({{"Card1_Cry", 900}});
    game.openLevel(0);
    game.go(game.picture("enterBattle.png"));
    game.readStory();
    game.go(game.named("arrow1"));
    game.tap(game.named("cure"));
    const Vec2 ok = game.text("OK");
    const Vec2 buy = game.text("BUY");
    // Takes away the sounds of the way here, so that the count below starts with the two fingers.
    game.heard();

    // Both buttons are held at once. OK is released first and starts the way out, and BUY is
    // released while the shop may still be there. The taps that follow try both places again.
    game.down(0, ok);
    game.down(1, buy);
    game.up(0, ok);
    game.up(1, buy);
    game.tap(ok);
    game.go(buy);
    EXPECT_TRUE(find<BattleScene>());
    EXPECT_THAT(game.heard().sounds, Contains("sound/transEnv.mp3").Times(1));
    // One cure sold on the way out would leave 700.
    EXPECT_EQ(stored("Cry"), 900);
}

TEST(SkillTree, SellsEachLineFromTheTopWhileTheStarsLast) {
    Visitor game;
    game.openWorldMap({{"Card1_Blink", 7}});
    game.go(game.picture("upgrade.png"));
    const Vec2 buy = game.text("BUY");

    struct Try {
        int line, row, starsLeft;
    };
    for (const Try& t : {Try{3, 0, 5}, {3, 0, 5}, {1, 1, 5}, {3, 1, 1}, {0, 0, 1}}) {
        game.tap(node(t.line, t.row));
        game.tap(buy);
        EXPECT_EQ(stored("BlinkRemain"), t.starsLeft) << t.line << ", " << t.row;
    }
    EXPECT_TRUE(findPicture("upgradeBottonSkill4_2.png"));
    // Two bought nodes leave 28 of these boxes, and one leaves 29 in the next test, so a purchase
    // takes away one of 30.
    EXPECT_EQ(findPictures("shopItemBox32.png").size(), 28u);
    EXPECT_EQ(stored("UpSkill_1_3"), 1);
    EXPECT_TRUE(SaveCard::getSkillStateByUv(3, 1));
}

TEST(SkillTree, ASecondFingerCannotSlipInALockedOrBoughtNode) {
    Visitor game;
    game.openWorldMap({{"Card1_Blink", 30}, {"Card1_UpSkill_0_2", 1}});
    game.go(game.picture("upgrade.png"));
    const Vec2 buy = game.text("BUY");
    for (const Vec2 other : {node(4, 3), node(2, 0)}) {
        // Finger 1 presses BUY while the affordable node (0, 0) is chosen and lets go after the
        // choice has moved to the other one. The purchase must go by the choice at the release, or
        // be dropped.
        game.tap(node(0, 0));
        game.down(1, buy);
        game.tap(other);
        game.up(1, buy);
    }
    EXPECT_TRUE(findText("30"));
    // Only the seeded node has lost its box, so neither round has sold anything.
    EXPECT_EQ(findPictures("shopItemBox32.png").size(), 29u);
}

TEST(SkillTree, AResetNeedsEightStarsAndForfeitsThoseFromVideos) {
    Visitor game;
    game.openWorldMap({{"Card1_Blink", 13}, {"Card1_BlinkRemain", 7}, {"Card1_AdsBlink", 3}, {"Card1_UpSkill_0_5", 1}});
    game.go(game.picture("upgrade.png"));
    game.go(game.text("RST"));
    // With 7 stars left the reset is refused. The message is looked up by its text and must be
    // fully opaque.
    EXPECT_EQ(findText("Reset & Cost all.\nat least 8.")->opacity(), 255);
    EXPECT_EQ(stored("UpSkill_0_5"), 1);

    natives::gig111(REWARD_OTHERS);  // a late eighth star, which the open page must not overlook
    game.frame();
    game.tap(game.text("RST"));
    // The late star makes it 14 in total, 8 unspent and 4 from videos. The reset takes those 4
    // away, and the other 10 are unspent again, including what the sold skill had cost.
    EXPECT_EQ(stored("Blink"), 10);
    EXPECT_EQ(stored("BlinkRemain"), 10);
    EXPECT_EQ(stored("AdsBlink"), 0);
    EXPECT_EQ(stored("UpSkill_0_5"), 0);
}

TEST(SkillTree, EveryDescriptionStaysAboveTheCostAndBreaksOnlyBetweenWords) {
    for (const Size screen : {Size{1280, 720}, {2340, 1080}, {1024, 768}, {2560, 1080}}) {
        Visitor game({.screen = screen});
        game.openWorldMap();
        game.go(game.picture("upgrade.png"));
        const Rect room = descriptionRoom();
        for (const Icons* icon : findAll<Icons>()) {
            game.tap(boxOf(*icon).centre());
            // The label is found by its whole text, which is unbroken there. The line breaks can
            // only be seen in the places of the letters.
            Label* description = findText(icon->desc);
            ASSERT_TRUE(description) << icon->desc;

            std::string shown;  // the words as they stand, with " | " between lines
            bool isInRoom = true;
            bool isInWord = false;
            int wordsCut = 0;
            // Empty until the first letter has been met, so that neither a space nor a break is
            // put before it.
            std::optional<float> lineBottom;
            for (int i = 0; i < static_cast<int>(icon->desc.size()); ++i) {
                const Sprite* letter = description->letter(i);
                if (!letter) {  // a space or a line break
                    isInWord = false;
                    continue;
                }
                const Rect box = boxOf(*letter);
                // Once false it stays false, so one letter outside the room fails the whole
                // description.
                isInRoom = isInRoom && isInside(box, room);
                // A letter that stands on another height than the one before it begins a new line.
                // If no space came between them, a word has been cut: a break after the second
                // letter of "fire" gives "fi | re" and counts one. A break at a space has cleared
                // isInWord by then and counts nothing.
                if (lineBottom && std::abs(box.y - *lineBottom) > 0.01f) {
                    shown += " | ";
                    wordsCut += isInWord ? 1 : 0;
                } else if (!isInWord && lineBottom) {
                    shown += ' ';
                }
                shown += icon->desc[i];
                lineBottom = box.y;
                isInWord = true;
            }
            const std::string where =
                fmt::format("{}x{}, line {} row {}: {}", screen.width, screen.height, icon->col, icon->row, shown);
            EXPECT_TRUE(isInRoom) << where;
            EXPECT_EQ(wordsCut, 0) << where;
        }
    }
}

TEST(Extras, GivesOneStarADayAndLeadsBackToThePendingBattle) {
    Visitor game;
    game.openWorldMap();
    game.openLevel(0);
    game.go(game.picture("enterBattle.png"));
    game.readStory();
    game.go(game.named("arrow2"));
    game.go(game.text("EARN"));
    game.tap(game.picture("closeShop.png"));

    // Returns the total of stars after one video, so a refused video gives the same number as
    // before.
    const auto watch = [&game] {
        game.tap(game.picture("ads.png"));
        game.wait(kVideo + 1);
        return stored("Blink");
    };
    EXPECT_EQ(watch(), 1);
    EXPECT_TRUE(findText("+1 Star,Tap video button to watch ad,once a day.(Done)"));
    // This is 20 seconds short of the 86,400 of a day, so the second video must not pay yet. The
    // 20 seconds skipped afterwards complete the day.
    game.skipWallClock(86'380);
    EXPECT_EQ(watch(), 1);
    game.skipWallClock(20);
    EXPECT_EQ(watch(), 2);

    game.go(game.picture("arrow.png"));
    game.tap(game.text("BUY"));
    EXPECT_EQ(stored("UpSkill_0_0"), 1);
    game.go(game.text("OK"));
    EXPECT_TRUE(find<BattleScene>());
}

TEST(Rewards, CrystalsArriveOnTheirPageAndAfterItIsGone) {
    Visitor game;
    game.openWorldMap();
    EXPECT_EQ(stored("Cry"), 10) << "the gift of a first launch";
    game.tap(game.picture("laohuji/video.png"));
    game.wait(kVideo);
    EXPECT_TRUE(findText("60"));

    game.go(game.picture("shop.png"));
    game.tap(game.text("+50 Crystals \n( watch ads.)"));
    game.wait(kVideo);
    EXPECT_TRUE(findText("110"));

    director().replaceScene(WelcomeLogin::scene());
    game.settle();
    // The page that asked is gone by now. The shop and the slot machine each pay 50 crystals,
    // which takes 110 to 210, and the third reward is a star.
    for (const int reward : {REWARD_OTHERS, REWARD_SHOP, REWARD_LAOHUJI}) natives::gig111(reward);
    game.frame();
    EXPECT_EQ(stored("Cry"), 210);
    EXPECT_EQ(stored("Blink"), 1);
}

TEST(SlotMachine, ChargesOnceASpinAndPaysOnlyForThreeOfAKind) {
    // The height at which a strip comes to rest tells its symbol. The map leads from there to the
    // number of the ware in the Shop_ keys.
    const std::map<int, int> prizeAtHeight{{256, 3}, {128, 0}, {0, 1}, {-128, 2}, {-256, 4}};
    constexpr int kSpins = 2000;  // far more than it takes for every symbol to win
    Visitor game;
    game.openWorldMap({{"Card1_Cry", 5 * kSpins}});
    const Vec2 start = game.text("Start");
    std::map<int, int> won;
    for (int spin = 1; spin <= kSpins && won.size() < prizeAtHeight.size(); ++spin) {
        game.tap(start);
        // The second tap falls into the running spin and must not be charged: after the first
        // round 9995 crystals are left, not 9990.
        game.tap(start);
        game.wait(kSpin);
        ASSERT_EQ(stored("Cry"), 5 * (kSpins - spin));

        std::set<long> heights;
        // Rounding makes strips on the same symbol give the same number, so a set of one height
        // means that they all agree.
        for (const Sprite* strip : findPictures("laohuji/A.png")) heights.insert(std::lround(strip->position().y));
        const bool isWin = heights.size() == 1;
        ASSERT_TRUE(findPicture(isWin ? "laohuji/green.png" : "laohuji/red.png"));
        // A height that is not in the map makes at throw, so a strip that stops between two
        // symbols ends the test.
        if (isWin) ++won[prizeAtHeight.at(static_cast<int>(*heights.begin()))];
    }
    EXPECT_EQ(won.size(), prizeAtHeight.size());
    // Looking up a ware that was not won adds it to the map as 0, so the size has to be checked
    // before this loop.
    for (int item = 0; item < 5; ++item) EXPECT_EQ(stored("Shop_" + std::to_string(item)), won[item]);

    // One crystal less than the price of a spin.
    game.save({{"Card1_Cry", 4}});
    game.tap(start);
    EXPECT_EQ(stored("Cry"), 4);
}

TEST(SlotMachine, TakesNoTouchWhileHidden) {
    Visitor game;
    // With these levels the map opens with the machine hidden. It has to be brought out once,
    // through lucky.png, so that the places of its buttons can be read.
    game.openWorldMap({{"Card1_Cry", 100}, {"Card1_ActiScene", 4}, {"Card1_PassNum", 4}});
    ASSERT_FALSE(find<Laohuji>()->isShown());
    const Vec2 lucky = game.picture("lucky.png");
    const Vec2 leaderboard = game.picture("rankBtn.png");
    game.tap(lucky);
    const Vec2 start = game.text("Start");
    const Vec2 video = game.picture("laohuji/video.png");

    // Start is pressed while the machine can be seen and released after the leaderboard button was
    // tapped. The later taps go to the remembered places of both buttons. A spin would take 5
    // crystals and a video would add 50.
    game.down(1, start);
    game.tap(leaderboard);
    game.up(1, start);
    game.tap(leaderboard);
    game.tap(video);
    game.tap(start);
    game.wait(kVideo);
    EXPECT_EQ(stored("Cry"), 100);
}

TEST(Menus, NoStoredNumberMakesAnAmountNegativeOrWrapsItAround) {
    Visitor game;
    game.openWorldMap();
    for (const int value : {INT_MIN, -1, INT_MAX}) {
        for (const char* key :
             {"Card1_Cry", "Card1_Blink", "Card1_BlinkRemain", "Card1_Shop_4", "Card1_watchAdsDate"}) {
            store().setInt(key, value);
        }
        // The complement gives the stars from videos the opposite extreme: INT_MAX goes with
        // INT_MIN, and 0 with -1. Subtracting one from the other in the reset would then overflow.
        game.save({{"Card1_AdsBlink", ~value}});
        game.go(game.picture("shop.png"));
        natives::gig111(REWARD_SHOP);
        game.tap(game.named("cure"));
        game.tap(game.text("BUY"));
        game.go(game.text("OK"));
        game.go(game.picture("upgrade.png"));
        game.tap(game.text("RST"));
        natives::gig111(REWARD_OTHERS);
        game.go(game.text("OK"));
        // A negative amount counts as 0, so one reward leads to 50 crystals and 1 star. INT_MAX
        // stays where it is when a reward is added, and the cure is not sold, as more than two are
        // owned.
        EXPECT_TRUE(findText(value > 0 ? "2147483647" : "50")) << value;
        EXPECT_TRUE(findText(value > 0 ? "2147483647/65" : "1/65")) << value;
    }
}
