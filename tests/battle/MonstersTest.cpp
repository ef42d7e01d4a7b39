/*
 * Checks how single monsters walk, take damage, die, slow down and freeze. The fixture enters a
 * battle with no gold, so that a bounty can be read directly, and most checks compare a measured
 * pace with the expected one. Measuring lets half a second of battle pass, so the timings of slows
 * and freezes must count every measurement made on the way. Several tests also call methods on a
 * monster that is already dead or gone, to show that nothing is paid or lost twice.
 */
#include <gtest/gtest.h>

#include "support/Battle.h"

using namespace engine;
using namespace drive;

namespace {

constexpr int kGoblin = 0;  // 20 health, 100 points a second
constexpr int kGolem = 9;   // 50 points a second

class Monsters : public testing::Test {
protected:
    Monsters() { game.enter({.gold = 0}); }

    /// Points a second, over the next half second.
    float paceOf(const OriMonster& monster) {
        // The distance is a straight line between two places, so a corner passed within the half
        // second would make the pace read too low.
        const Vec2 from = monster.body->position();
        game.wait(0.5);
        return distance(from, monster.body->position()) * 2;
    }

    support::Battle game;
};

TEST_F(Monsters, EachKindHasItsHealthSpeedImmunityAndBounty) {
    const struct {
        float health;
        float speed;
        // Bounties are listed by difficulty, 0 to 2. The letter after them marks the one immunity
        // a kind has: i for ice, a for arrows, g for guns, and a space for none.
        int bounties[3];
        char immunity;
    } kinds[] = {
        {20, 100, {3, 2, 1}, ' '}, {25, 75, {4, 3, 2}, ' '},  {30, 75, {5, 3, 2}, ' '},  {35, 150, {6, 4, 2}, ' '},
        {40, 150, {6, 4, 2}, ' '}, {45, 150, {7, 5, 3}, 'i'}, {50, 100, {8, 5, 3}, 'a'}, {55, 110, {9, 6, 3}, 'a'},
        {60, 120, {9, 6, 3}, 'a'}, {65, 50, {10, 7, 4}, ' '}, {70, 50, {11, 7, 4}, 'g'},
    };
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        game.enter({}, 0, difficulty);
        for (int type = 0; type < std::ssize(kinds); ++type) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", difficulty " << difficulty);
            const auto& kind = kinds[type];
            const Ref<OriMonster> monster = game.spawn(type);
            EXPECT_NEAR(paceOf(*monster), kind.speed, 0.1);
            EXPECT_EQ(monster->getIceImmune(), kind.immunity == 'i');
            EXPECT_EQ(monster->getArrowImmune(), kind.immunity == 'a');
            EXPECT_EQ(monster->getGunImmune(), kind.immunity == 'g');

            game.data().gold = 0;
            // Exact health is found from both sides: one point less must leave the monster alive,
            // and one more must kill it. Type 0 survives 19, dies at 20 and pays 3, 2 or 1 by
            // difficulty.
            EXPECT_FALSE(monster->takeDamage(kind.health - 1));
            EXPECT_TRUE(monster->takeDamage(1));
            EXPECT_EQ(game.data().gold, kind.bounties[difficulty]);
        }
    }
}

TEST_F(Monsters, FaceTheWayTheyWalk) {
    // At 100 points a second the first three legs take 2 seconds each. Looking at 1.5 seconds and
    // then every 2 seconds lands inside the legs to the left, up, right and down, clear of the
    // corners.
    const auto monster = game.spawn(kGoblin, {{600, 500}, {400, 500}, {400, 700}, {600, 700}, {600, 400}});
    EXPECT_EQ(monster->body->scale().x, 0) << "unseen until its first pose";
    game.wait(1.5);
    // Walking up keeps the mirroring of the leg to the left, and walking down keeps that of the
    // leg to the right, so only sideways legs change it.
    for (const auto& [frames, isMirrored] : {std::pair{"LR", true}, {"B", true}, {"LR", false}, {"F", false}}) {
        EXPECT_NE(monster->body->texture()->name().find(std::string("mon001") + frames), std::string::npos) << frames;
        EXPECT_EQ(monster->body->isFlippedX(), isMirrored) << frames;
        EXPECT_FLOAT_EQ(monster->body->scale().x, 1.2f);
        game.wait(2);
    }
}

TEST_F(Monsters, DamageShowsOnTheBarNeverHealsAndKillsOnce) {
    const auto monster = game.spawn(kGoblin);
    monster->takeDamage(5);
    monster->takeDamage(-3);
    // 20 less 5 leaves 15, which is 75 percent. The damage of -3 must not raise it again.
    EXPECT_EQ(monster->getHpBar()->percentage(), 75);

    EXPECT_TRUE(monster->takeDamage(99));
    // Only the blow that kills returns true. Further damage and the three calls below must not pay
    // the 3 gold again or set the body walking, and the node leaves the scene within about five
    // seconds.
    EXPECT_FALSE(monster->takeDamage(99));
    monster->death();
    monster->monKill();
    monster->reWalk();
    EXPECT_EQ(game.data().gold, 3);
    EXPECT_TRUE(game.data().monsterVec.empty());
    EXPECT_EQ(paceOf(*monster), 0);
    game.wait(5.2);
    EXPECT_FALSE(monster->parent());
}

TEST_F(Monsters, GoblinsFadeAwayAndGolemsVanishAtOnce) {
    const auto goblin = game.spawn(kGoblin);
    const auto golem = game.spawn(kGolem);
    goblin->death();
    golem->death();
    game.wait(0.25);
    // An opacity near 130 is about half of 255, so the fade is halfway at a quarter of a second
    // and over after half a second.
    EXPECT_NEAR(goblin->body->opacity(), 130, 15);
    EXPECT_FALSE(golem->isVisible());
    game.wait(0.3);
    EXPECT_FALSE(goblin->isVisible());
}

TEST_F(Monsters, OneThatHasLeftTheRoadTakesOneLifeWhateverIsDoneToIt) {
    const auto monster = game.spawn(kGoblin, {{600, 500}, {550, 500}});
    // At 90 points a second the 50 points of road take about 0.56 seconds. The slow lasts 0.7, so
    // it runs out only after the monster has left the road, which must not set it walking again.
    monster->setSlowRunThanRestore(90, 0.7f);
    ASSERT_TRUE(game.waitUntil([&] { return game.data().life == 19; }, 1));

    // Every call that could move, freeze or kill the monster is repeated for 40 frames while it is
    // being removed. Life must stay at 19 and no bounty may be paid.
    for (int frame = 0; frame < 40; ++frame) {
        monster->hold();
        monster->letGo();
        monster->reWalk();
        monster->runNextPnt();
        monster->frozenBySceneSkill(0);
        monster->death();
        monster->monKill();
        game.frame();
    }
    EXPECT_EQ(game.data().life, 19);
    EXPECT_EQ(game.data().gold, 0);
    EXPECT_FALSE(monster->parent());
}

TEST_F(Monsters, ASlowPassesAndNeverSpeedsUp) {
    const auto goblin = game.spawn(kGoblin);
    const auto golem = game.spawn(kGolem);
    goblin->setSlowRunThanRestore(65, 2);
    // The second slow is ignored while the first one runs. Had it counted, the pace would be 10,
    // and it would last 9 seconds.
    goblin->setSlowRunThanRestore(10, 9);
    // The golem walks at 50 anyway, so a slow to 65 leaves its pace alone.
    golem->setSlowRunThanRestore(65, 2);
    EXPECT_NEAR(paceOf(*goblin), 65, 0.1);
    EXPECT_NEAR(paceOf(*golem), 50, 0.1);
    // The two measurements above took one second, so this reaches 2.1 seconds, just past the end
    // of the slow.
    game.wait(1.1);
    EXPECT_NEAR(paceOf(*goblin), 100, 0.1);

    goblin->setSlowRunThanRestore(65, 9);
    goblin->frozen(1);
    game.wait(1.1);
    EXPECT_NEAR(paceOf(*goblin), 100, 0.1) << "a freeze ends a slow";
}

TEST_F(Monsters, OnlyTheSkillProlongsAFreeze) {
    const auto byItem = game.spawn(kGoblin);
    const auto bySkill = game.spawn(kGoblin);
    byItem->frozen(3);
    bySkill->frozen(3);
    game.wait(2);
    byItem->frozen(3);
    bySkill->frozenBySceneSkill(3);
    // Both were frozen twice, yet there is one ice picture for each monster.
    EXPECT_EQ(findPictures("frozenSceneMon.png").size(), 2u);
    game.wait(1.1);
    // At 3.1 seconds the first freeze is over. The one refrozen by frozen walks, while the one
    // refrozen by the skill is held until 5 seconds. With two measurements and the wait below, the
    // next check starts at 5.1.
    EXPECT_NEAR(paceOf(*byItem), 100, 0.1);
    EXPECT_EQ(paceOf(*bySkill), 0);
    game.wait(1);
    EXPECT_NEAR(paceOf(*bySkill), 100, 0.1);
    EXPECT_FALSE(findPicture("frozenSceneMon.png"));
}

TEST_F(Monsters, WalkOnOnceBothLetGoAndThawedInAnyOrder) {
    // Hold, Attack, Freeze, Thaw and Let go.
    for (const std::string_view events : {"HAL", "HAFTL", "HAFALT", "FHALT", "FHTAL", "AHLA"}) {
        SCOPED_TRACE(events);
        const auto monster = game.spawn(kGoblin);
        bool isHeld = false;
        bool isFrozen = false;
        for (const char event : events) {
            if (event == 'H') monster->hold();
            if (event == 'A') monster->fightBack(MON_ATTACK_LEFT);
            if (event == 'F') monster->frozen(3);
            if (event == 'T') game.wait(3);
            if (event == 'L') monster->letGo();
            // These two flags are a small model of the expected state: a hold lasts until the
            // release, a freeze until the thaw, and the monster walks only when neither is set.
            isHeld = event == 'H' || (isHeld && event != 'L');
            isFrozen = event == 'F' || (isFrozen && event != 'T');
            EXPECT_EQ(monster->isFrozen(), isFrozen) << event;
            EXPECT_EQ(monster->getIsAtking(), isHeld) << event;
            EXPECT_NEAR(paceOf(*monster), isHeld || isFrozen ? 0 : 100, 0.1) << event;
        }
        EXPECT_EQ(monster->getState(), MON_WALK_LEFT);
        monster->monKill();
    }
}

}  // namespace
