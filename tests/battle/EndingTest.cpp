// Winning, losing, and the ways out of a battle.
#include <gmock/gmock.h>

#include "battle/hud/Lose.h"
#include "battle/hud/Succs.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "menus/world/WorldMap.h"
#include "support/Battle.h"

using namespace engine;
using namespace drive;
using support::Battle;
using support::TestLevel;
using testing::Contains;

namespace {

/// One goblin, who gets through half a second after he comes.
TestLevel oneLeak(int life) {
    // With a life of 1 this is a defeat. With more it is a victory with one life fewer, as the
    // only monster is gone and the battle over.
    return {.life = life, .lane = {{600, 500}, {550, 500}}};
}

class Ending : public testing::Test {
protected:
    // A failed ASSERT in here leaves only this helper, and the calling test goes on with its own
    // checks.
    template <class Overlay>
    void playUntil(const TestLevel& level, int number = 0, int difficulty = 0) {
        game.enter(level, number, difficulty);
        game.start();
        ASSERT_TRUE(game.waitUntil(find<Overlay>, 30));
    }

    // The counter at 0/1 and the empty monster list show that nothing remains of the battle
    // before. The new one is started at the end, so that callers can play on at once.
    void expectFreshBattle(int level, const char* difficulty) {
        game.settle();
        ASSERT_TRUE(game.map());
        EXPECT_EQ(game.map()->getLevel(), level);
        EXPECT_TRUE(findText(difficulty));
        EXPECT_TRUE(findText("0/1"));
        EXPECT_TRUE(game.data().monsterVec.empty());
        game.start();
    }

    void expectWorldMap() {
        game.settle();
        game.wait(1);
        EXPECT_TRUE(find<WorldMap>());
        // The endings and the pause panel halt the director, and a map reached with the halt still
        // on would not move.
        EXPECT_FALSE(director().isPaused());
    }

    Battle game;
};

TEST_F(Ending, TowersWinTheBattleThatIsLostWithoutThem) {
    // A single life means that one monster getting through loses the battle, so the victory below
    // requires both to be killed.
    const TestLevel level{.gold = 280, .life = 1, .waves = {{{0}, {1}}}};
    playUntil<Lose>(level);
    EXPECT_FALSE(store().find("Card1_ActiScene"));

    game.enter(level);
    for (const int point : {111, 29, 4, 3}) game.build(point, support::Build::Archer);
    game.start();
    ASSERT_TRUE(game.waitUntil(find<Succs>, 30));
    // The four towers use up all of the 280 gold, which leaves the 3 and 4 paid for the two kills.
    EXPECT_EQ(game.data().gold, 3 + 4);
    EXPECT_EQ(store().getInt("Card1_ActiScene"), 1);
}

// The rows build on each other through the store. Level 4 wins 1, 3 and then 2 stars, and its best
// stays 3. Level 5 adds 2, which makes 5 in all. Hard and Crazy raise level 4 to 4 and 5 stars, so
// the total goes to 6 and 7. Winning level 4 again doesn't take back level 6, which level 5 has
// opened.
TEST_F(Ending, WinsAddUpTheirStarsAndCrystals) {
    const struct {
        int level, difficulty, livesLeft;
        int starsShown, crystalsWon;
        int best, allStars, opened;
    } wins[] = {
        {4, 0, 2, 1, 25, 1, 1, 5}, {4, 0, 5, 3, 75, 3, 3, 5},  {4, 0, 4, 2, 50, 3, 3, 5},
        {5, 0, 3, 2, 60, 2, 5, 6}, {4, 1, 1, 4, 100, 4, 6, 6}, {4, 2, 1, 5, 125, 5, 7, 6},
    };
    int crystals = 0;
    for (const auto& win : wins) {
        SCOPED_TRACE(&win - wins);
        playUntil<Succs>(oneLeak(win.livesLeft + 1), win.level, win.difficulty);
        EXPECT_THAT(game.heard().java, Contains("tracePassAct" + std::to_string(win.level)));
        game.wait(5);
        int filled = 0;
        for (const char* star : {"doneStar2.png", "doneStar3.png", "doneStar4.png"})
            filled += std::ssize(findPictures(star));
        EXPECT_EQ(filled, win.starsShown);
        EXPECT_TRUE(findText("+" + std::to_string(win.crystalsWon)));

        // The expected sum grows inside the comparison. Unlike the stars, crystals are paid in
        // full for every win, even one below the best.
        EXPECT_EQ(store().getInt("Card1_Cry"), crystals += win.crystalsWon);
        EXPECT_EQ(store().getInt("Card1_SceneId_" + std::to_string(win.level) + "_Blink"), win.best);
        for (const char* key : {"Card1_Blink", "Card1_BlinkRemain", "Card1_historyTotalBlink"}) {
            EXPECT_EQ(store().getInt(key), win.allStars) << key;
        }
        EXPECT_EQ(store().getInt("Card1_ActiScene"), win.opened);
        EXPECT_EQ(store().getInt("succSceneId"), win.level + 1);
    }
}

TEST_F(Ending, TheLastLevelPaysNoCrystals) {
    game.enter(oneLeak(2), 12);
    game.build(121, support::Build::Mage);
    game.start();
    game.wait(8);
    EXPECT_TRUE(findText("+0"));
    EXPECT_EQ(findPictures("doneStar2.png").size(), 3u);
    // Compared as text, because a missing key would not equal "0": the purse is written even when
    // nothing is won.
    EXPECT_EQ(store().find("Card1_Cry"), "0");
    EXPECT_EQ(store().getInt("Card1_Blink"), 1);
}

TEST_F(Ending, DefeatsAreCountedOnceAndOnlyOnNormal) {
    for (const auto& [level, difficulty] : {std::pair{0, 0}, {2, 0}, {2, 1}, {2, 0}}) {
        // Called to discard the calls recorded up to now, so that the count below belongs to this
        // battle alone.
        game.heard();
        playUntil<Lose>(oneLeak(1), level, difficulty);
        // Leaves time for a second defeat or a late victory to show up.
        game.wait(5);
        EXPECT_EQ(findAll<Lose>().size(), 1u);
        EXPECT_FALSE(find<Succs>()) << "the last monster took the last life";
        EXPECT_TRUE(director().isPaused());
        EXPECT_EQ(std::ranges::count(game.heard().java, "xxxxA1"), difficulty == 0 ? 1 : 0) << "interstitial ads";
    }
    // Level 2 is lost twice on normal and once on hard, and only the two count. The defeat on
    // level 0 is missing from the list but included in the total of 3.
    EXPECT_EQ(store().getString("dieNum"), "a0=;a1=;a2=2;a3=;a4=;a5=;a6=;a7=;a8=;a9=;a10=;a11=;a12=");
    EXPECT_EQ(store().getInt("dieTotalNum"), 3);
}

TEST_F(Ending, BothOverlaysLeadToARunningGame) {
    playUntil<Lose>(oneLeak(1), 3, 1);
    game.wait(1);
    game.tapText("RESTART");
    expectFreshBattle(3, "Hard");
    // The restarted battle has the same short lane and single life, so it is soon lost too, and
    // the EXIT tapped next belongs to its own overlay.
    game.wait(3);
    game.tapText("EXIT");
    expectWorldMap();

    playUntil<Succs>(oneLeak(5), 2, 2);
    game.wait(2);
    game.tapText("RESTART");
    expectFreshBattle(2, "Crazy");
    game.wait(5);
    game.tapText("CONTINUE");
    expectWorldMap();
}

TEST_F(Ending, ThePausePanelLeadsToARunningGameEvenWhileItSlides) {
    // After 0.1 seconds the panel is still on its way, after a full second it has arrived.
    for (const double slid : {0.1, 1.0}) {
        const auto leaveBy = [&](const char* button) {
            game.wait(1.5);
            game.tapPicture("pause.png");
            game.wait(slid);
            // The button's place is read once, and the finger goes down and up there without a
            // frame in between, so a sliding button can't move away from under it.
            const Vec2 place = boxOf(*findText(button)).centre();
            game.down(0, place);
            game.up(0, place);
            // Set before another frame runs. Leaving has already begun, so no Lose overlay may
            // come between and halt the next scene.
            game.data().life = 0;  // too late to be a defeat
        };
        game.enter({}, 5, 1);
        game.start();
        leaveBy("RESTART");
        expectFreshBattle(5, "Hard");
        leaveBy("EXIT");
        expectWorldMap();
    }
}

TEST_F(Ending, AnEndingOverridesAPauseThatIsUnderWay) {
    // From a finger that rests on the button, to a panel that lands in the very frame of the ending.
    for (int frames = -1; frames <= 11; ++frames) {
        for (const bool wins : {true, false}) {
            SCOPED_TRACE(testing::Message() << frames << " frames, " << (wins ? "won" : "lost"));
            game.enter({});
            game.start();
            game.wait(2.5);
            const Vec2 button = boxOf(*game.hud()->pauseBtn).centre();
            game.down(1, button);
            if (frames >= 0) game.up(1, button);
            game.wait(frames / 60.0);
            // Killing the only monster wins, and taking the last life loses. Either way the next
            // frame brings the ending while the pause is still being carried out.
            wins ? game.data().monsterVec.front()->monKill() : void(game.data().life = 0);
            game.frame();
            if (frames < 0) game.up(1, button);

            game.wait(2);
            EXPECT_FALSE(findPicture("bgMusic.png")) << "the pause panel is gone";
            // The tap only leads to the map if the ending's overlay is there and takes touches, so
            // this also shows that the pause has not blocked it.
            game.tapText(wins ? "CONTINUE" : "EXIT");
            expectWorldMap();
        }
    }
}

}  // namespace
