// The level files, and the waves that they bring.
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
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// One way of running the game: its frame rate, and whether the speed reward of a video is on. The
// waves must keep the same battle time in each.
struct Pace {
    const char* name;
    int framesPerSecond;
    bool isRewarded;
};

class WaveTimes : public testing::TestWithParam<Pace> {};

TEST_P(WaveTimes, AreKeptAtEveryPace) {
    const Pace pace = GetParam();
    Battle game({.beforeLaunch = [&] { store().setInt("gameFps", pace.framesPerSecond); }});
    // The lane is 10300 long and type 9 walks 50 a second, so no monster leaves during the test
    // and the size of the list counts every arrival.
    game.enter({.waves = {{{9}, {9, 9}, {9}}, {{9}}}, .lane = {{1300, 550}, {-9000, 550}}});
    if (pace.isRewarded) Lose::CallBack_watchAds();
    const double speed = pace.isRewarded ? 1.35 : 1;
    // Two frames of tolerance, expressed in battle time: about 0.033 seconds at 60 frames, 0.067
    // at 30 and 0.044 with the reward.
    const double slack = 2 * speed / pace.framesPerSecond;

    double origin = game.now();
    const auto timeOf = [&](const std::function<bool()>& event) {
        EXPECT_TRUE(game.waitUntil(event, 60));
        // The clock runs in unscaled seconds, so the elapsed time is multiplied by the speed to
        // get battle time.
        return (game.now() - origin) * speed;
    };
    const auto monsters = [&](std::size_t count) {
        return [count] { return Battle::data().monsterVec.size() == count; };
    };

    game.wait(5);
    EXPECT_TRUE(findText("0/2"));
    game.tapPicture("ready.png");
    // The time counts from the entry and includes the wait before ready.png was pressed, so
    // pressing it does not shorten the countdown of 16.6 seconds.
    EXPECT_NEAR(timeOf([] { return findPicture("start.png"); }), 16.6, 0.2 + slack);
    EXPECT_TRUE(findText("1/2"));
    game.wait(60);
    EXPECT_TRUE(game.data().monsterVec.empty()) << "the first wave waits for the player";

    game.start();
    // Set back by one frame, to count the frame that the start itself takes.
    origin = game.now() - director().frameInterval();
    EXPECT_NEAR(timeOf(monsters(1)), 1, slack);
    EXPECT_NEAR(timeOf(monsters(3)), 2, slack);
    EXPECT_NEAR(timeOf(monsters(4)), 3, slack);
    const double second = timeOf([] { return findText("2/2"); });
    // Three groups come one second apart and the wave closes at 4. Then follow a pause of 15
    // seconds and the countdown of 16.6, so the second wave is announced at 35.6.
    EXPECT_NEAR(second, 4 + 15 + 16.6, 0.2 + 2 * slack);
    EXPECT_NEAR(timeOf(monsters(5)), second + 1, slack);

    game.wait(60);
    EXPECT_EQ(game.data().monsterVec.size(), 5u) << "nothing follows the last wave";
}

INSTANTIATE_TEST_SUITE_P(, WaveTimes,
                         testing::Values(Pace{"At60", 60, false}, Pace{"At30", 30, false}, Pace{"Rewarded", 60, true}),
                         [](const auto& info) { return info.param.name; });

TEST(Waves, TheBarFillsDuringEachCountdownAndIsGoneInBetween) {
    Battle game;
    game.enter({.waves = {{{9}}, {{9}}}});
    game.wait(4.2);
    const auto* bar = dynamic_cast<ProgressBar*>(findPicture("barA2.png"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->percentage(), 30);

    game.start();
    // A wave of one group closes after 2 seconds and the pause lasts 15, so this is the moment
    // before the second countdown. The bar is hidden here, and 5 seconds later it is back and
    // about a third full.
    game.wait(2 + 15);
    EXPECT_EQ(bar->opacity(), 0);
    game.wait(5);
    EXPECT_EQ(bar->opacity(), 255);
    EXPECT_NEAR(bar->percentage(), 33, 3);
}

TEST(Waves, AreAnnouncedAndOnlyTheFamiliesOnTheMapCry) {
    Battle game;
    game.enter({.waves = {{{9, 0, 1}}, {{9}}}, .lane = {{1300, 550}, {-9000, 550}}});
    game.start();
    EXPECT_THAT(game.heard().sounds, Contains("sound/emyRush.mp3"));
    game.wait(8);
    // The match is exact and no longer holds emyRush.mp3, so heard gives only the sounds since the
    // last call. Three monsters make two cries, one for each family, and goblin comes first
    // although type 9 leads the wave.
    EXPECT_THAT(game.heard().sounds,
                ElementsAre("sound/nextBatchWaiting.mp3", HasSubstr("goblin"), HasSubstr("stone")));
    game.wait(60);
    EXPECT_THAT(game.heard().sounds, Not(Contains("sound/nextBatchWaiting.mp3"))) << "no wave follows the last";
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Changes the first match only. If the text is not found, replace throws, so a case whose
    // snippet no longer fits the file fails instead of testing an intact one.
    return text.replace(text.find(from), from.size(), to);
}

TEST(LevelFiles, OnlyTheFirstBatchWavesArePlayedAndUnknownTypesBringNothing) {
    Battle game;
    const TestLevel level{.gold = 25, .waves = {{{0, 42, -1, 10}}, {{0}}}, .lane = {{1300, 412.5}, {1100, 412.5}}};
    // The file still holds two waves but now announces one, so the second must not be played.
    game.writeFile("scene2_1_mons.plist",
                   replaced(level.monstersFile(), "batch</key><string>2", "batch</key><string>1"));
    game.writeFile("scene2_movePnts.plist", level.roadsFile());
    game.battle(1, 2, 1);
    EXPECT_TRUE(findText("25"));

    game.start();
    game.wait(1.5);
    std::vector<std::string> names;
    for (const auto& monster : game.data().monsterVec) names.push_back(monster->name());
    // Types 0 and 10 give mon001 and mon011, as names count from 1. The unknown types 42 and -1
    // are passed over without stopping those after them.
    EXPECT_THAT(names, ElementsAre("mon001", "mon011"));
    EXPECT_EQ(game.data().monsterVec.at(0)->body->position().y, 412.5f);
    EXPECT_TRUE(game.waitUntil(find<Succs>, 10));
}

TEST(LevelFiles, ALaneThatEndsWhereItStartsCostsALifeAndTheBattleStillEnds) {
    Battle game;
    // The second point equals the first, so the lane counts as ended there. The third lies 1200
    // away, too far to walk in the five seconds allowed for the win.
    game.enter({.lane = {{1300, 550}, {1300, 550}, {100, 550}}});
    game.start();
    EXPECT_TRUE(game.waitUntil(find<Succs>, 5));
    EXPECT_EQ(game.data().life, 19);
}

TEST(LevelFiles, ABrokenOneIsNamedNeverWonAndCanBeLeft) {
    const std::string waves = TestLevel().monstersFile();
    const std::string roads = TestLevel().roadsFile();
    const std::string wavesName = "scene0_0_mons.plist";
    const std::string roadsName = "scene0_movePnts.plist";
    const struct {
        std::string file;
        std::string content;
        const char* complaint;
    } cases[] = {
        {wavesName, "", "missing"},
        {wavesName, waves.substr(0, waves.size() / 2), "no property list"},
        {wavesName, replaced(waves, "<key>life", "<key>lives"), "lacks"},
        {wavesName, TestLevel{.life = 0}.monstersFile(), "\"life\""},
        {wavesName, TestLevel{.waves = {}}.monstersFile(), "\"batch\" cannot be 0"},
        {wavesName, replaced(waves, "batch</key><string>1", "batch</key><string>2"), "\"batch\" cannot be 2"},
        {wavesName, replaced(waves, "monsters</key><array>", "monsters</key><array><dict/>"), "wave 1"},
        {wavesName, replaced(waves, "<key>type", "<key>kind"), "an entry lacks"},
        {wavesName, replaced(waves, "road</key><string>0", "road</key><string>1"), "lane 0 of road 1"},
        {wavesName, replaced(waves, "path</key><string>0", "path</key><string>-1"), "lane -1 of road 0"},
        {roadsName, "", "missing"},
        {roadsName, replaced(roads, "<key>y", "<key>z"), "a point lacks"},
        {roadsName, TestLevel{.lane = {{5, 5}}}.roadsFile(), "lane 0 of road 0"},
        {roadsName, TestLevel{.lane = {{5, 5}, {5, 1e30}}}.roadsFile(), "far off"},
    };

    Battle game;
    for (const auto& [file, content, complaint] : cases) {
        SCOPED_TRACE(file + ": " + complaint);
        // Both files are first written whole, so that only the one under test is broken and
        // nothing remains from the case before.
        game.writeFile(wavesName, waves);
        game.writeFile(roadsName, roads);
        game.writeFile(file, content);
        testing::internal::CaptureStderr();
        game.battle(1, 0, 0);
        // The capture goes on for a minute of play, so a complaint repeated every frame would
        // break the count of one line. In that time no start button, win or loss may appear.
        game.wait(60);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr(file));
        EXPECT_THAT(said, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
        EXPECT_FALSE(findPicture("start.png") || find<Succs>() || find<Lose>());

        game.tapPicture("pause.png");
        game.wait(0.3);
        game.tapText("EXIT");
        game.settle();
        EXPECT_TRUE(find<WorldMap>());
        // Leaving a broken level must not be recorded as progress or defeat, so each of these keys
        // still reads as 0.
        for (const char* key : {"Card1_ActiScene", "Card1_Blink", "succSceneId", "dieNum"}) {
            EXPECT_EQ(store().getString(key, "0"), "0") << key;
        }
    }
}

}  // namespace
