/*
 * Checks the small helpers that the rest of the game leans on: save slots and their keys, stored
 * counters, dates, chance, the search for child nodes, and shakes. The tests share nothing but the
 * rig, whose store, clock and scene they set up for themselves. The clock is the variable now,
 * which a test moves by assignment. Expected values are written out rather than computed by the
 * helpers, so that a change in a stored key or a limit shows.
 */
#include <climits>

#include "core/GameData.h"
#include "core/Motion.h"
#include "core/Skills.h"
#include "core/Stored.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "support/CoreRig.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Helpers = CoreRig;

TEST_F(Helpers, ChoosingASlotNamesItsKeysAsSavedGamesSpellThem) {
    GameData& game = *GameData::getInstance();
    game.sceneId = game.difficulty = game.gold = 2;
    game.setIsSetWarriorAndBuff(3);
    // Choosing a slot sets the scene, the difficulty and the warrior mark back to 0, but the gold
    // keeps its 2.
    game.initDataByTag(2);

    EXPECT_THAT((std::vector{game.sceneId, game.difficulty, game.getIsSetWarriorAndBuff(), game.gold}),
                ElementsAre(0, 0, 0, 2));
    // The spelling is uneven, as in ActiScene beside historyTotalBlink, and has to stay so: under
    // a tidier key, the values of existing saves would not be found.
    EXPECT_THAT((std::vector{game.cardKey, game.actiSceneKey, game.passNumKey, game.cryKey, game.blinkKey,
                             game.blinkRemainKey, game.adsBlinkKey, game.historyTotalBlinkKey, game.isBlinkAdsTodayKey,
                             game.watchAdsDateKey, game.shopKey(5), game.sceneBlinkKey(12)}),
                ElementsAre("Card2", "Card2_ActiScene", "Card2_PassNum", "Card2_Cry", "Card2_Blink",
                            "Card2_BlinkRemain", "Card2_AdsBlink", "Card2_historyTotalBlink", "Card2_IsBlinkAdsToday",
                            "Card2_watchAdsDate", "Card2_Shop_5", "Card2_SceneId_12_Blink"));
}

TEST_F(Helpers, ASkillColumnCountsUpToItsFirstGapInTheActiveSlot) {
    store().setInt("Card2_UpSkill_0_1", 1);
    store().setInt("Card2_UpSkill_1_1", 2);
    // Rows 2 and 3 are missing, so the level is 2 although row 4 is set; hasSkill() looks at the
    // one row it is asked about and still finds it. The 2 stored in row 1 counts as one level.
    store().setInt("Card2_UpSkill_4_1", 1);
    EXPECT_EQ(skillLevel(SKILL_WARRIOR), 0);

    store().setInt("NowCardId", 2);
    EXPECT_EQ(skillLevel(SKILL_WARRIOR), 2);
    EXPECT_TRUE(hasSkill(SKILL_WARRIOR, 4));
    EXPECT_FALSE(hasSkill(SKILL_FREEZE, 1));
}

TEST_F(Helpers, AStoredCounterNeverWrapsRound) {
    store().setInt("high", INT_MAX - 1);
    store().setInt("low", INT_MIN + 1);
    // The plain sum would be 49 past INT_MAX, which is undefined for int, so the result has to
    // stop at the limit.
    EXPECT_EQ(addToStored("high", 50), INT_MAX);
    EXPECT_EQ(addToStored("low", -5), INT_MIN);
}

TEST_F(Helpers, TheTwoDayTestsDifferOnlyAtZero) {
    // Both tests refuse a time that lies before the first and accept up to 86400 seconds
    // inclusive. At 0, only isIn24Hour() says yes.
    for (const auto& [elapsed, strict, lax] : {std::tuple{-1, false, false},
                                               {0, false, true},
                                               {1, true, true},
                                               {86400, true, true},
                                               {86401, false, false}}) {
        EXPECT_EQ(isIn24Hours(now, now + elapsed), strict) << elapsed;
        EXPECT_EQ(isIn24Hour(now, now + elapsed), lax) << elapsed;
    }
}

TEST_F(Helpers, TheCalendarIsLocalExceptWhereItSaysUtc) {
    // In this notation a plus means west of Greenwich, so local time is UTC less eight hours:
    // 07:08:09 on 5 March is still 23:08:09 on the 4th. The C library takes the new zone up with
    // tzset().
    setenv("TZ", "WEST+8", 1);
    tzset();
    EXPECT_EQ(getSysStdTime(), "2024-03-04 23:08:09");
    EXPECT_EQ(getSysStdDate(), "2024-03-04");
    // 4 March 2024 is a Monday, so the count begins with Sunday as 1.
    EXPECT_EQ(getWeek(), 2);
    EXPECT_EQ(unixGmtToStdForm(now), (StdForm{2024, 3, 5, 7, 8, 9}));
    EXPECT_EQ(stdToUnixGmt("2024-03-04 23:08:09"), now);
    // The view ends after the hour, though more digits follow in memory. They must not be read, so
    // minutes and seconds count as 0.
    EXPECT_EQ(stdToUnixGmt(std::string_view("2024-03-04 23:08:09", 13)), now - 8 * 60 - 9);

    std::string weekends;
    for (int day = 0; day < 7; ++day, now += 86400) weekends += isWeekend() ? 'W' : '-';
    EXPECT_EQ(weekends, "-----WW");
}

TEST_F(Helpers, NumbersAndChance) {
    for (const char* text : {" 12 ", "-1.5", "1e3"}) EXPECT_TRUE(isNumber(text)) << text;
    for (const char* text : {"", "a", "1 2", "12a"}) EXPECT_FALSE(isNumber(text)) << text;

    std::srand(1);
    const std::vector<int> draws{std::rand(), std::rand()};
    std::srand(1);
    // Three calls use up two draws, as the last one gets the second: one of the two calls before
    // it must leave chance alone. A braced list is evaluated from left to right, so the order is
    // certain.
    EXPECT_THAT((std::vector{randNum(0), randNum(1), randNum(-1000)}), ElementsAre(0, 0, draws[1] % 1000));
}

TEST_F(Helpers, ChildrenAreCollectedByWholeNameAtTheFirstOfSeveralLevelsAndByPartElsewhere) {
    const auto add = [](Node* parent, const char* name) {
        Node* child = parent->addChild(make<Node>());
        child->setName(name);
        return child;
    };
    const auto names = [](const NodeList& nodes) {
        std::string list;
        for (const auto& node : nodes) list += node->name() + " ";
        return list;
    };
    Node* map = add(scene(), "map");
    add(add(add(map, "point"), "heroTower"), "hero001");
    add(add(add(map, "point2"), "hero004"), "hero002");
    add(add(add(map, "point"), "smoke"), "hero003");

    EXPECT_EQ(names(collect1LevelChildrenByName(map, nullptr, "oin")), "point point2 point ");
    // The first level must match in whole, which leaves out point2; the empty part then accepts
    // both children.
    EXPECT_EQ(names(collect2LevelChildrenByName(map, "map", "point", "")), "heroTower smoke ");
    // "hero" is matched as a part, so heroTower passes and smoke does not. hero002 is missed
    // because its branch begins at point2.
    EXPECT_EQ(names(collect3LevelChildrenByName(map, "map", "point", "hero", "00")), "hero001 ");
    // The parent's own name has to match in whole too, and "ma" is not "map"; the null above skips
    // that test.
    EXPECT_THAT(collect1LevelChildrenByName(map, "ma", ""), IsEmpty());
}

TEST_F(Helpers, ShakesSwingBothWaysAndEndWhereTheyBegan) {
    Node* node = scene()->addChild(make<Node>());
    node->setPosition({100, 50});
    EXPECT_EQ(setSkakeAni(node, 2, 0.1f, 0.05f, 5, 1), Vec2(100, 50));
    std::vector<float> xs;
    for (int frame = 0; frame < 100; ++frame) {
        // These shakes overlap. One that took the scene's position in mid-swing for its place of
        // rest would leave the scene off 0 at the end.
        if (frame < 10) shakeScreen(5, 1);  // as when a button is hammered
        wait(0.005);
        xs.push_back(node->position().x);
    }
    EXPECT_NEAR(std::ranges::min(xs), 85, 0.1f);
    EXPECT_NEAR(std::ranges::max(xs), 115, 0.1f);
    EXPECT_NEAR(xs.back(), 100, 0.001f);
    EXPECT_NEAR(scene()->position().x, 0, 0.001f);
}

}  // namespace
