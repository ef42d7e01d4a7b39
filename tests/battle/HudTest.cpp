// The HUD's figures, items, videos and pause panel.
#include <set>

#include <gtest/gtest.h>

#include "battle/hud/BattlePauseBtn.h"
#include "core/ShopItem.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "support/Battle.h"

using namespace engine;
using namespace drive;
using support::Battle;

namespace {

// One battle runs through all steps, so each row also depends on the row before it. The colour
// changes only on a loss: 3 is yellow, 2 orange, 1 red, and going back up from 1 to 5 leaves the
// label red.
TEST(Lives, ChangeColourAndFlashWhenOneIsLost) {
    Battle game;
    game.enter({.life = 5});
    const struct {
        int lives;
        Color color;
        bool flashes;
    } steps[] = {
        {5, {235, 225, 205}, false}, {3, kYellow, true}, {2, kOrange, true}, {1, kRed, false}, {5, kRed, false}};
    for (const auto& [lives, color, flashes] : steps) {
        game.data().life = lives;
        game.frame();
        EXPECT_EQ(game.hud()->lifeLabel->text(), std::to_string(lives));
        EXPECT_EQ(game.hud()->lifeLabel->color(), color) << lives;
        EXPECT_EQ(game.hud()->childByName("fxLight") != nullptr, flashes) << lives;
        // The half second lets the flash of this step go. Without it the flash from 2 lives would
        // still be there when 1 life is checked, and that row expects none.
        game.wait(0.5);
    }
}

TEST(Videos, PayGoldOrSpeedTheGameUpAndMayOutliveTheBattle) {
    Battle game;
    game.enter({.gold = 30});
    game.wait(0.5);
    game.tapPicture("ads1.png");
    // Four seconds are enough for a video to end and pay: 30 gold becomes 130, and the second
    // video sets the time scale to 1.35.
    game.wait(4);
    EXPECT_TRUE(findText("130"));
    game.tapPicture("sos.png");
    game.wait(4);
    EXPECT_EQ(director().timeScale(), 1.35f);

    game.tapPicture("loginClose.png");
    game.wait(1);
    EXPECT_EQ(boxOf(*game.hud()->lifeLabel->childByName("sosBtnBg")).width, 0) << "it stays closed";

    game.tapPicture("ads1.png");
    // The new battle begins while the video asked for by the old one is still running. Its 100
    // gold must not land here, so the figure stays 30, and the 1.35 speed of the old battle must
    // be gone too.
    game.enter({.gold = 30}, 1);
    game.wait(4);
    EXPECT_EQ(game.data().gold, 30) << "the gold was for the battle that asked";
    EXPECT_EQ(director().timeScale(), 1);
}

// Each test stocks one item, enters a battle and presses that item's button. The same key names
// the stock in the store and the button's node, so enterWith must run before button, use or stock.
class Items : public testing::Test {
protected:
    // The stock is written before the battle is entered, so that the HUD finds it when it is
    // built. Gold starts at 0, which lets tests read what an item pays straight from the battle
    // data.
    void enterWith(ShopItem item, int stock, int level = 0, int difficulty = 0) {
        key = "Card1_Shop_" + std::to_string(item);
        store().setInt(key, stock);
        game.enter({.gold = 0}, level, difficulty);
    }
    // Takes the first node named after the key and falls back to the origin when there is none, so
    // a tap then lands in the corner instead of stopping the test.
    Vec2 button() const {
        for (const Node* node : nodes()) {
            if (node->name() == key) return boxOf(*node).centre();
        }
        return {};
    }
    void use() { game.tap(button()); }
    int stock() const { return store().getInt(key); }

    Battle game;
    std::string key;
};

TEST_F(Items, GoOffOnTheFirstMovementOfAPressWhileTheStockLasts) {
    enterWith(ITEM_CURE, 2);
    game.data().life = 1;
    // A press without movement uses nothing, and the stock stays at 2.
    game.down(0, button());
    game.up(0, button());
    EXPECT_EQ(stock(), 2);

    game.down(0, button());
    // Three movements within one press use a single item: the stock goes from 2 to 1 and life from
    // 1 to 3, which is one cure of two lives.
    for (const float step : {1, 2, 3}) game.move(0, button() + Vec2{step, 0});
    game.up(0, button());
    EXPECT_EQ(stock(), 1);
    EXPECT_EQ(game.data().life, 3);

    // The cap also works downwards: 10 lives become 5. This was the last cure, so its picture
    // goes, and the next use changes neither stock nor life.
    game.data().life = 10;
    use();
    EXPECT_EQ(game.data().life, 5) << "the cure's cap";
    EXPECT_FALSE(findPicture("battleItem1_1.png"));
    game.data().life = 1;
    use();
    EXPECT_EQ(stock(), 0);
    EXPECT_EQ(game.data().life, 1);
}

TEST_F(Items, AreLockedOnCrazyAndAgainstTheDragon) {
    for (const auto& [level, difficulty] : {std::pair{0, 2}, {12, 0}}) {
        enterWith(ITEM_CURE, 2, level, difficulty);
        use();
        EXPECT_EQ(stock(), 2);
        EXPECT_FALSE(findPicture("battleItem1_1.png"));
    }
}

// The pause button is tapped right after the item, while its flash still runs, and that press is
// dropped. The 45 gold is far more than the 3 and 11 that types 0 and 10 pay when killed on
// difficulty 0.
TEST_F(Items, SupperClearsTheMapForFullCoin) {
    enterWith(ITEM_SUPPER, 1);
    game.spawn(0);
    game.spawn(10);
    use();
    game.tapPicture("pause.png");
    game.wait(0.5);
    EXPECT_TRUE(game.data().monsterVec.empty());
    EXPECT_TRUE(findText("45"));
    EXPECT_FALSE(director().isPaused()) << "the pause button waits for the flash";
}

TEST_F(Items, FreezeHoldsEveryoneAndFramesTheScreenUntilEightSecondsAfterTheLast) {
    enterWith(ITEM_FREEZE, 2);
    // Type 5 is the kind immune to ice, and the item holds it all the same.
    const auto frostRider = game.spawn(5);
    use();
    game.wait(7);
    EXPECT_TRUE(frostRider->isFrozen());
    use();
    // This is 7.5 seconds after the second use and 14.5 after the first. The monster is free by
    // now, but the four frame pictures stay until 8 seconds after the second use, so they are gone
    // at 8.1.
    game.wait(7.5);
    EXPECT_FALSE(frostRider->isFrozen());
    EXPECT_EQ(findPictures("frozenScreen.png").size(), 4u);
    game.wait(0.6);
    EXPECT_FALSE(findPicture("frozenScreen.png"));
}

TEST_F(Items, FlashTakesAHalfToAFifth) {
    enterWith(ITEM_FLASH, 1);
    // Forty monsters of 20 health give every share a chance to be drawn. The losses are 10, 7, 5
    // and 4 points: a half, about a third, a quarter and a fifth.
    for (int count = 0; count < 40; ++count) game.spawn(0);
    game.spawn(0)->takeDamage(19);
    use();
    std::set<float> healths;
    for (const auto& monster : game.data().monsterVec) healths.insert(monster->getNowHp());
    EXPECT_EQ(healths, (std::set<float>{10, 13, 15, 16}));
    EXPECT_EQ(game.data().gold, 3) << "the one at its last point died";
}

TEST_F(Items, GoldPaysUpToSixHundred) {
    enterWith(ITEM_GOLD, 60);
    std::set<int> payouts;
    for (int count = 0; count < 60; ++count) {
        use();
        // Reading and clearing the gold in one step keeps each payout apart from the last. Zero is
        // one of the possible payouts, and the stock of 60 matches the 60 draws.
        payouts.insert(std::exchange(game.data().gold, 0));
    }
    EXPECT_EQ(payouts, (std::set<int>{0, 100, 200, 300, 400, 500, 600}));
}

class PausePanel : public testing::Test {
protected:
    PausePanel() {
        game.enter({});
        game.wait(0.3);
    }
    void open() {
        game.tapPicture("pause.png");
        game.wait(0.3);
    }

    Battle game;
};

TEST_F(PausePanel, StopsTheBattleAndShieldsItUntilClosed) {
    const auto monster = game.spawn(0);
    open();
    const Vec2 place = monster->body->position();
    const Vec2 view = game.map()->position();
    // This drag would move the map if the panel let it through. The monster and the view must both
    // be where they were a second later.
    game.drag({600, 150}, {550, 100});
    game.wait(1);
    EXPECT_EQ(monster->body->position(), place);
    EXPECT_EQ(game.map()->position(), view);

    game.tapPicture("close.png");
    game.wait(0.3);
    EXPECT_NE(monster->body->position(), place);
    EXPECT_FALSE(findText("EXIT"));
}

TEST_F(PausePanel, SwitchesAreStoredAtOnceAndShownInTheNextBattle) {
    const auto flipAll = [&] {
        for (const char* icon : {"bgMusic.png", "bgMfx.png", "fps1.png", "lan.png"}) game.tapPicture(icon);
    };
    // Reads the stored values together with the director's live frame interval, so a switch that
    // is only saved, or only applied, fails the comparison.
    const auto settings = [] {
        return std::tuple(store().getInt("bgMusic"), store().getInt("bgMusicFx"), store().getInt("gameFps"),
                          director().frameInterval());
    };
    open();
    flipAll();
    EXPECT_EQ(settings(), std::tuple(0, 0, 30, 1.0f / 30));

    // The second battle is entered with the panel still open, which shows that the switches were
    // saved when pressed and not on closing.
    game.enter({});
    game.wait(0.3);
    open();
    EXPECT_EQ(findPictures("closeBtn.png").size(), 2u);
    EXPECT_TRUE(findPicture("fps2.png"));
    flipAll();
    EXPECT_EQ(settings(), std::tuple(1, 1, 60, 1.0f / 60));
}

TEST_F(PausePanel, IsInReachWheneverTheGameIsPausedHoweverQuickThePresses) {
    const auto pressNow = [&](const char* picture) {
        const Vec2 place = boxOf(*findPicture(picture)).centre();
        game.down(0, place);
        game.up(0, place);
    };
    const auto frames = [&](int count) { game.wait(count / 60.0); };
    // Tries 15 delays before closing and 5 before pausing again, 75 pairs in all, to catch a press
    // that lands while the panel is still moving. After 20 frames the game must be paused with the
    // button back at its resting place, or the player could not resume.
    for (int untilClose = 0; untilClose <= 14; ++untilClose) {
        for (const int untilPause : {0, 1, 6, 11, 13}) {
            SCOPED_TRACE(testing::Message() << untilClose << " and " << untilPause << " frames");
            pressNow("pause.png");
            frames(untilClose);
            pressNow("close.png");
            frames(untilPause);
            ASSERT_FALSE(director().isPaused());
            pressNow("pause.png");
            frames(20);
            ASSERT_TRUE(director().isPaused());
            ASSERT_EQ(find<BattlePauseBtn>()->position(), Vec2());
            // Closing and waiting 20 frames brings the battle back to the same start for the next
            // pair.
            pressNow("close.png");
            frames(20);
        }
    }
}

}  // namespace
