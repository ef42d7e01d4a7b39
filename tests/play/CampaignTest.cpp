// The campaign's own levels, played by touches alone. Survey.cpp plays them again with other seeds.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/map/LevelFiles.h"
#include "battle/map/LevelTable.h"
#include "engine/io/Files.h"
#include "play/Players.h"
#include "support/Battle.h"
#include "towers/TowerLevels.h"

using namespace drive;
using namespace engine;
using namespace play;

namespace {

// The wall test plays one level beyond this one as well, because it compares each forgiving level
// with the next.
constexpr int kLastForgivingLevel = 4;
constexpr int kFirstArmouredLevel = 3;

/// From the world map, wherever it has been left.
void walkIntoBattle(Visitor& game, int level, int difficulty) {
    // The flag to open may lie off the screen, so the map is dragged by the vector from the flag's
    // centre to the middle of the screen. With the middle at (640, 360) and a flag at (1500, 400),
    // that is a drag by (-860, -40).
    const Vec2 middle = director().winSize().centre();
    if (findText("Start")) game.tap(game.picture("lucky.png"));
    Vec2 grip{2, 2};
    // The drag has to begin on bare map, not on a flag, so the grip moves right from (2, 2) in
    // steps of 20 until no flag's box contains it.
    const auto isUnderGrip = [&](const WorldMapFlag* flag) { return boxOf(*flag->flagPic).contains(grip); };
    while (std::ranges::any_of(findAll<WorldMapFlag>(), isUnderGrip)) grip.x += 20;
    game.drag(grip, grip + middle - boxOf(*findAll<WorldMapFlag>().at(level)).centre());
    game.openLevel(level);
    // Difficulty 0 is never tapped, so this relies on it being the one already chosen when the
    // level opens.
    if (difficulty > 0) game.go(game.text(kDifficulties[difficulty]));
    game.go(game.picture("enterBattle.png"));
    game.readStory();
    game.go(game.named("arrow2"));
    // The skills are bought after the story, while their icons are on screen, and before OK leaves
    // them. buySkills stops at the first wish for which no BUY appears.
    buySkills(game);
    game.go(game.text("OK"));
}

// One slot runs through the whole campaign, so the skills bought before a battle still count in
// later ones, and the order of levels and difficulties matters. Checks that later battles build on
// are therefore ASSERT, while the length of a battle is only EXPECT.
TEST(Campaign, TheReferencePlayerWinsEveryStarFromANewSlot) {
    Visitor game;
    game.openWorldMap();
    for (int level = 0; level < kLevelCount; ++level) {
        for (int difficulty = 0; difficulty < std::ssize(kDifficulties); ++difficulty) {
            SCOPED_TRACE(fmt::format("level {} on {}", level, kDifficulties[difficulty]));
            walkIntoBattle(game, level, difficulty);
            Commander commander(game);
            const Outcome outcome = referencePlayer(commander);
            // Difficulty 0 has to be won without losing a life; on the harder ones a single life
            // left is enough.
            ASSERT_GE(outcome.lives, difficulty == 0 ? kLives : 1);
            EXPECT_THAT(outcome.seconds / 60, testing::AllOf(testing::Gt(4), testing::Lt(12)));
            game.wait(5);
            game.go(game.text("CONTINUE"));
            // A win on difficulty 0 brings three stars, and each harder one adds a star. Level 2
            // on difficulty 1 must show 5 * 2 + 3 + 1 = 14, as "14/65".
            ASSERT_TRUE(findText(fmt::format("{}/65", 5 * level + 3 + difficulty)));
        }
    }
    EXPECT_THAT(files().missing(), testing::IsEmpty());
}

TEST(Campaign, BuildingNothingOrOnlyWeakArchersLoses) {
    Driver game;
    for (int level = 0; level < kLevelCount; ++level) {
        for (int difficulty = 0; difficulty < std::ssize(kDifficulties); ++difficulty) {
            SCOPED_TRACE(fmt::format("level {} on {}", level, kDifficulties[difficulty]));
            // Commander::fight clamps the remaining life at 0, so a defeat equals 0 here even if
            // the game's own count has fallen lower.
            EXPECT_EQ(playBattle(game, idlePlayer, level, difficulty).lives, 0);
            if (level < kFirstArmouredLevel) continue;
            EXPECT_EQ(playBattle(game, archersOnlyPlayer, level, difficulty).lives, 0);
        }
    }
    EXPECT_THAT(files().missing(), testing::IsEmpty());
}

TEST(Campaign, EitherPlainPlayerWinsTheFirstLevelsOnNormal) {
    Driver game;
    for (int level = 0; level <= kLastForgivingLevel; ++level) {
        EXPECT_GT(playBattle(game, plainPlayer, level, 0).lives, 0) << "raising first, level " << level;
        EXPECT_GT(playBattle(game, spreadingPlayer, level, 0).lives, 0) << "spreading first, level " << level;
    }
}

TEST(Campaign, NoPlainHabitMeetsAWallAmongTheFirstLevelsOnNormal) {
    // These names are matched to kPlainPlayers by index, so both lists must keep the same order
    // and length.
    constexpr const char* kHabits[] = {"raising first", "spreading first", "mixing"};
    // Counted as the survey counts them, with a new game for each level, so that its columns show what this requires.
    std::vector<std::vector<std::ptrdiff_t>> wins;
    // The extra level gives wins[level + 1] a row to read when the last forgiving level is
    // compared.
    for (int level = 0; level <= kLastForgivingLevel + 1; ++level) {
        Driver game;
        wins.emplace_back();
        for (const Player& player : kPlainPlayers) wins.back().push_back(winsOf(playEverySeed(game, player, level, 0)));
    }
    for (std::size_t habit = 0; habit < std::size(kPlainPlayers); ++habit) {
        SCOPED_TRACE(kHabits[habit]);
        EXPECT_EQ(wins[0][habit], kSeeds);
        for (int level = 1; level <= kLastForgivingLevel; ++level)
            EXPECT_GE(wins[level][habit], kSeeds - 1) << "level " << level;
        // Wins may not rise from one level to the next. With ten seeds, wins of 10, 9, 10 would
        // pass the counts above, yet fail here at level 1, since the level after it proves easier.
        for (int level = 0; level <= kLastForgivingLevel; ++level) {
            EXPECT_GE(wins[level][habit], wins[level + 1][habit]) << "level " << level << " is a wall";
        }
    }
}

TEST(Campaign, EverySensibleOpeningWinsTheFirstBattleOnNormal) {
    Driver game;
    const std::vector<std::vector<TowerType>> openings =
        sensibleOpenings(readWavePlan(PropertyList::read(monstersFileName(0, 0))).value.gold);
    // With no openings the loop below would run no battle and the test would pass without having
    // checked anything.
    ASSERT_THAT(openings, testing::Not(testing::IsEmpty()));
    for (const std::vector<TowerType>& opening : openings) {
        std::string letters;
        // Dividing by the levels in a family gives the family's number, so the letters must stand
        // in the order of TowerType: archers, guns, barracks, mages.
        for (const TowerType type : opening) letters += "AGBM"[type / kLevelsPerFamily];
        const Player player = [&](Commander& commander) { return openingPlayer(commander, opening); };
        EXPECT_GT(playBattle(game, player, 0, 0).lives, 0) << letters;
    }
}

class BuildPoints : public testing::TestWithParam<Size> {};

TEST_P(BuildPoints, AllTakeEveryFamilyAndItsUpgradesAndCanBeSold) {
    support::Battle game({.screen = GetParam()});
    // With a million gold, no order below is held back by its price.
    const support::TestLevel endlessCalm{.gold = 1'000'000, .life = kLives, .waves = {{1000, std::vector<int>()}}};
    for (int level = 0; level < kLevelCount; ++level) {
        game.enter(endlessCalm, level);
        if (level != kBossLevel) game.start();  // until then its button lies over a corner of the map
        Commander commander(game);
        for (int point = 0; point < std::ssize(commander.points); ++point) {
            for (const TowerType type : {ARCHER_LV4, GUN_LV1, WARRIOR_LV5, MAGE_LV1}) {
                SCOPED_TRACE(fmt::format("level {}, tag {}, type {}", level, commander.points[point]->tag(), +type));
                // A type that the level has not opened falls back to level 1 of its family:
                // ARCHER_LV4 opens on map 4, so on map 2 the order is ARCHER_LV1.
                const Order order{point, commander.isOpen(type) ? type : withLevel(type, 1)};
                // One pursue makes at most one step. Level 4 takes four (1, 2, 3, 4), and so does
                // level 5 (1, 2, 3, 5), which leaves two tries for a ring that was not ready.
                for (int tries = 0; tries < 6 && commander.costOf(order) > 0; ++tries) commander.pursue(order);
                ASSERT_TRUE(commander.points[point]->tower());
                ASSERT_EQ(commander.points[point]->tower()->getTowerType(), order.type);
                game.wait(1);
                // The point must be empty before the next type, because costOf gives 0 for a tower
                // of another family and pursue would then do nothing.
                commander.sell(point);
                ASSERT_FALSE(commander.points[point]->tower());
            }
        }
    }
}

// Width over height runs from about 1.33 at 1024 by 768 to about 2.37 at 2560 by 1080.
INSTANTIATE_TEST_SUITE_P(Screens, BuildPoints,
                         testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}, Size{2560, 1080}));

}  // namespace
