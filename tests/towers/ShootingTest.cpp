// What arrows, bombs, bolts and ice balls do to monsters, measured in a running battle.
#include <fmt/format.h>

#include "Arena.h"
#include "battle/hud/BattleMainBtns.h"
#include "engine/scene/Director.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/FxMageBolt.h"
#include "towers/projectiles/IceBalls.h"

using namespace engine;
using testing::IsEmpty;
using testing::Not;

namespace {

using Shooting = Arena;

// The gap between hits is taken from the hit before, so the loop starts at the second hit and the
// first one's damage is not compared.
TEST_F(Shooting, DamageAndRateOfFire) {
    const struct {
        TowerType type;
        SkillLine line;
        std::vector<int> nodes;
        float damage;
        // The slowest case sets the 20 of watching: four hits at 5.1 apart span 15.3, which leaves
        // 4.7 for the first one to land.
        double period;
    } cases[] = {
        {ARCHER_LV1, SKILL_ARCHER, {}, 8, 0.8},
        {ARCHER_LV2, SKILL_ARCHER, {}, 16, 0.8},
        {ARCHER_LV3, SKILL_ARCHER, {0, 1, 2, 3, 4}, 24, 0.8},
        {ARCHER_LV4, SKILL_ARCHER, {3}, 39, 0.5},
        {ARCHER_LV4, SKILL_ARCHER, {1}, 39, 0.4},
        {ARCHER_LV4, SKILL_ARCHER, {1, 3}, 39, 0.3},
        {GUN_LV1, SKILL_GUN, {}, 10, 3},
        {GUN_LV1, SKILL_GUN, {1}, 12, 3},
        {GUN_LV2, SKILL_GUN, {3}, 20, 4},
        {GUN_LV3, SKILL_GUN, {}, 40, 4},
        {GUN_LV4, SKILL_GUN, {}, 30, 4},
        {GUN_LV4, SKILL_GUN, {1, 3}, 45, 4},
        {GUN_LV5, SKILL_GUN, {}, 65, 2},
        {GUN_LV5, SKILL_GUN, {1, 3}, 95, 2},
        {MAGE_LV4, SKILL_MAGE, {}, 20, 5.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("tower type {} with nodes {}", int{c.type}, fmt::join(c.nodes, ",")));
        clear();
        buySkills(c.line, c.nodes);
        const Ref<OriMonster> target = dummy({150, 20});
        game.wait(1);
        stand(c.type);
        const std::vector<Hit> hits = hitsOn(*target, 20);
        // This has to stop the test, because with no hits or a single one the loop below would run
        // zero times and the case would pass unchecked.
        ASSERT_GE(hits.size(), 4U);
        for (std::size_t i = 1; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].damage, c.damage);
            EXPECT_NEAR(hits[i].time - hits[i - 1].time, c.period, 0.02);
        }
    }
}

// A ring and a single arrow share the same ticks, so the sounds count the rings and the lost
// health counts the rest. With nodes 0 and 2, 6 of 12 ticks are rings, and the other 6 must cost 6
// * 29 = 174 health.
TEST_F(Shooting, TheTopArcherShootsRingsBetweenSingleArrows) {
    const std::pair<std::vector<int>, int> ringsIn12Ticks[] = {{{}, 3}, {{0, 4}, 4}, {{0, 2}, 6}, {{0, 2, 4}, 12}};
    for (const auto& [nodes, rings] : ringsIn12Ticks) {
        clear();
        buySkills(SKILL_ARCHER, nodes);
        // Inside the ring, where only the aimed arrows fall.
        const Ref<OriMonster> target = dummy({60, -100});
        // Shrunk to a hundredth, the monster is a tiny mark. The sum at the end allows for single
        // arrows only, so one stray ring arrow that hit it would spoil the count.
        target->body->setScale(0.01f);
        target->setOriScale(0.01f);
        stand(ARCHER_LV5);
        game.wait(0.9);
        // Twelve arrows in the air at once show that the first tick is a ring, whichever nodes are
        // bought.
        EXPECT_EQ(drive::findAll<Arrow>().size(), 12U);
        // With ticks 0.8 apart and the first at 0.8, the twelfth comes at 9.6, just before 0.9 +
        // 8.8 = 9.7.
        game.wait(11 * 0.8);
        EXPECT_EQ(timesHeard("arrowMulti"), rings);
        // Sold before the last wait, the tower cannot fire a thirteenth time at 10.4, while an
        // arrow already in the air still has time to land.
        site->tower()->sellTower();
        game.wait(1);
        EXPECT_EQ(kDummyHealth - target->getNowHp(), 29.0f * (12 - rings));
    }
}

// The first half counts the throws at a standing target, and the second reads the speed of a
// slowed walker. Only MAGE_LV5 may cost the target health.
TEST_F(Shooting, MagesSlowByTheirLevelAndSkill) {
    const struct {
        TowerType type;
        std::vector<int> nodes;
        std::size_t bolts;
        float speed;
        int throwsIn6Ticks;
    } cases[] = {
        {MAGE_LV1, {}, 3, 65, 6},
        {MAGE_LV2, {0, 1, 3}, 3, 47.7f, 6},
        {MAGE_LV3, {0, 1, 2, 3, 4}, 3, 28, 6},
        {MAGE_LV5, {}, 12, 39, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        clear();
        buySkills(SKILL_MAGE, c.nodes);
        stand(c.type);
        const Ref<OriMonster> target = dummy({150, 20});
        ASSERT_TRUE(game.waitUntil([] { return drive::find<FxMageBolt>(); }, 2));
        EXPECT_EQ(drive::findAll<FxMageBolt>().size(), c.bolts);
        // Counted from the first throw, the sixth tick comes after 5 * 1.7 = 8.5 and the seventh
        // after 10.2, so a wait of 9.35 covers exactly six. MAGE_LV5 is heard in half of them.
        game.wait(5.5 * 1.7);
        EXPECT_EQ(timesHeard(c.type == MAGE_LV5 ? "mageRing" : "mageAtk"), c.throwsIn6Ticks);
        EXPECT_EQ(target->getNowHp() < kDummyHealth, c.type == MAGE_LV5);

        // A held monster stands, but keeps its own speed.
        target->death();
        const Ref<OriMonster> runner = walker({50, 20}, {2000, 20});
        game.wait(1);
        runner->hold();
        // A bolt can freeze instead of slow, so this waits through several throws and does not
        // rely on the first.
        ASSERT_TRUE(game.waitUntil([&] { return runner->getIsSlowed(); }, 15));
        EXPECT_NEAR(runner->getRunSpeed(), c.speed, 0.01);
    }
}

TEST_F(Shooting, SomeBoltsFreezeInsteadOfSlowing) {
    buySkills(SKILL_MAGE, {0, 1, 2, 3, 4});
    const Ref<OriMonster> target = dummy({150, 20});
    stand(MAGE_LV1);
    // Whether a bolt freezes is not settled by the first throw, hence the very long limit.
    ASSERT_TRUE(game.waitUntil([&] { return target->isFrozen(); }, 600));
    // The tower goes before the clock is read, since further throws could freeze the target again
    // and stretch the time measured.
    site->tower()->sellTower();
    const double frozenAt = game.now();
    // The result needs no check of its own: if the target never thawed, the wait would end at 10
    // and miss the expected 3.
    game.waitUntil([&] { return !target->isFrozen(); }, 10);
    EXPECT_NEAR(game.now() - frozenAt, 3, 0.05);
}

TEST_F(Shooting, ArrowsAndBoltsHitMonstersWalkingInEveryDirection) {
    constexpr Vec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const TowerType type : {ARCHER_LV1, ARCHER_LV4, MAGE_LV1, MAGE_LV4}) {
        for (const int kind : {0, 3, 9}) {  // a goblin, a rider and a golem
            for (const Vec2 way : kWays) {
                SCOPED_TRACE(fmt::format("tower type {}, kind {}, going {},{}", int{type}, kind, way.x, way.y));
                clear();
                stand(type);
                // Swapping the coordinates puts the road 80 to the side of the tower. Going {1,
                // 0}, the monster walks from {-500, 80} to {5000, 80}; going {0, 1}, from {80,
                // -500} to {80, 5000}.
                const Vec2 roadside{way.y * 80, way.x * 80};
                const Ref<OriMonster> monster = walker(roadside - way * 500, roadside + way * 5000, kind);
                // These bolts take no health, so a hit shows only as slowing or freezing.
                if (type == MAGE_LV1) {
                    EXPECT_TRUE(game.waitUntil([&] { return monster->getIsSlowed() || monster->isFrozen(); }, 20));
                } else {
                    const std::size_t hits = hitsOn(*monster, 20).size();
                    // Without this, a tower that never fired would pass the next check with 0
                    // equal to 0.
                    EXPECT_GT(hits, 0U);
                    EXPECT_EQ(hits, timesHeard(type == MAGE_LV4 ? "mageBigIce" : "arrowFly")) << "every shot hits";
                }
            }
        }
    }
}

TEST_F(Shooting, TheTargetIsTheNearestStrictlyWithinRange) {
    buySkills(SKILL_GUN, {0, 2, 4});
    OriTower* gun = stand(GUN_LV5);
    // The search leaves its choice in nearestMon, so it has to run again before each reading. With
    // nobody to shoot at, that is null.
    const auto target = [gun] {
        gun->getNearestMon();
        return gun->nearestMon.get();
    };
    // None of these three counts: the first stands exactly at the range of 650, and the other two
    // are close by but barred by a flag.
    dummy({650, 0});
    dummy({10, 0})->setAllowAtkMon(false);
    dummy({20, 0})->setPhyImmune(true);
    EXPECT_FALSE(target());
    const Ref<OriMonster> far = dummy({0, 649});
    EXPECT_EQ(target(), far.get());
    // Two monsters at the same distance of 100 both beat the one at 649, and the tie goes to the
    // one added first.
    const Ref<OriMonster> first = dummy({100, 0});
    dummy({-100, 0});
    EXPECT_EQ(target(), first.get());
}

// Armour is subtracted: 8 - 6.25 = 1.75 for an arrow. For a bomb 10 - 6.25 = 3.75 is expected as
// the whole number 4. Armour of 16 exceeds both and must leave 0, not a negative damage, while the
// ice keeps its 20.
TEST_F(Shooting, ArmourTakesFromArrowsAndBombsButNeverHeals) {
    const struct {
        TowerType type;
        float armor;
        float damage;
    } cases[] = {
        {ARCHER_LV1, 6.25f, 1.75f}, {ARCHER_LV1, 16, 0}, {GUN_LV1, 6.25f, 4}, {GUN_LV1, 16, 0}, {MAGE_LV4, 16, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("tower type {}, armour {}", int{c.type}, c.armor));
        clear();
        const Ref<OriMonster> target = dummy({150, 20});
        target->setArmor(c.armor);
        // Near 1000 a float holds quarters exactly, so a loss of 1.75 can be compared for
        // equality.
        target->setNowHp(1000);
        stand(c.type);
        const std::vector<Hit> hits = hitsOn(*target, 6);
        // No hit at all counts as a damage of 0, so the cases with armour 16 pass whether or not a
        // blow of nothing is recorded.
        EXPECT_EQ(hits.empty() ? 0 : hits[0].damage, c.damage);
    }
}

TEST_F(Shooting, TheImmuneAreSparedAndSaySo) {
    const struct {
        TowerType type;
        void (OriMonster::*makeImmune)(bool);
        const char* word;
        // An arrow strikes a single monster, so the third stays whole; a bomb or big ice reaches
        // it together with the second.
        bool hitsOnlyOne;
    } cases[] = {{ARCHER_LV1, &OriMonster::setArrowImmune, "Arrow Immune", true},
                 {GUN_LV1, &OriMonster::setGunImmune, "Gun Immune", false},
                 {MAGE_LV4, &OriMonster::setIceImmune, "Ice Immune", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        clear();
        // The immune one stands nearest to the tower, with the others 5 and 10 behind it, so it is
        // in the way of every shot.
        const Ref<OriMonster> crowd[] = {dummy({150, 20}), dummy({155, 20}), dummy({160, 20})};
        (crowd[0].get()->*c.makeImmune)(true);
        stand(c.type);
        // The checks below run in the frame in which the second monster first loses health, before
        // another arrow can reach the third.
        ASSERT_TRUE(game.waitUntil([&] { return crowd[1]->getNowHp() < kDummyHealth; }, 6));
        EXPECT_TRUE(drive::findText(c.word));
        EXPECT_EQ(crowd[0]->getNowHp(), kDummyHealth);
        EXPECT_FALSE(crowd[0]->isFrozen());
        EXPECT_EQ(crowd[2]->getNowHp() == kDummyHealth, c.hitsOnlyOne);
    }
}

TEST_F(Shooting, ABombReachesToTheRimOfItsSplash) {
    for (const auto& [type, radius] : {std::pair{GUN_LV3, 70}, {GUN_LV4, 300}}) {
        clear();
        // The bomb is aimed here, because the others are farther from the tower: at radius 70 they
        // are about 122 away against 100. The splash is then measured from this spot, with 70
        // inside and 71 outside.
        dummy({100, 0});
        const Ref<OriMonster> onRim = dummy({100, radius});
        const Ref<OriMonster> beyond = dummy({100, -radius - 1});
        stand(type);
        EXPECT_THAT(hitsOn(*onRim, 3), Not(IsEmpty()));
        EXPECT_EQ(beyond->getNowHp(), kDummyHealth);
    }
}

TEST_F(Shooting, ABurstStaysUnderThePausePanel) {
    const auto middleOfScreen = [this] {
        const Image picture = game.picture();
        const Pixel* middle = &picture.at(picture.width / 2, picture.height / 2);
        // A strip of 300 pixels from the middle row, copied because the picture ends with this
        // call.
        return std::vector(middle - 150, middle + 150);
    };
    const Ref<OriMonster> target = dummy(site->toLocal(director().winSize().centre()));
    stand(GUN_LV4);
    ASSERT_TRUE(game.waitUntil([&] { return target->getNowHp() < kDummyHealth; }, 3));
    map->roleMenu->addSettings();
    game.wait(1);
    const std::vector<Pixel> withBurst = middleOfScreen();
    // The panel covers the strip, so hiding the target must not change a pixel. Any part of it
    // drawn above the panel would.
    target->setVisible(false);
    EXPECT_TRUE(withBurst == middleOfScreen());
}

TEST_F(Shooting, AGunOutlivesItsTarget) {
    // The target goes for good between the tick and the shot, or between the shot and the burst.
    for (const int frames : {0, 1}) {
        clear();
        OriTower* gun = stand(GUN_LV5);
        Ref<OriMonster> target = dummy({100, 0});
        ASSERT_TRUE(game.waitUntil([gun] { return gun->nearestMon.get(); }, 3));
        for (int i = 0; i < frames; ++i) game.frame();
        target->death();
        target->removeFromParent();
        // The test gives up its own reference as well, so nothing here keeps the monster alive for
        // the gun or its bomb.
        target = nullptr;
        // This gun fires every 2, so 2.1 has room for one hit on a new target on the other side,
        // which shows that it carried on.
        EXPECT_EQ(hitsOn(*dummy({-200, 0}), 2.1).size(), 1U);
    }
}

TEST_F(Shooting, ArrowSoundsAreLimitedButNotPastTheirBattle) {
    // Each sound comes up twice, with a new battle in between. A limit carried over from the old
    // battle would silence the second round.
    for (const char* sound : {"arrowFly", "arrowAfx", "arrowFly", "arrowAfx"}) {
        SCOPED_TRACE(sound);
        dummy({150, 20});
        stand(ARCHER_LV5);
        int heard = 0;
        game.heard();
        // The count is kept from the frame in which it first rises above 0, so that the check
        // below need not ask again.
        ASSERT_TRUE(game.waitUntil([&] { return (heard = timesHeard(sound)) > 0; }, 1.4));
        EXPECT_EQ(heard, 1) << "twelve arrows make one sound";
        enter(kOpenLevel);
    }
}

TEST_F(Shooting, AnIceBallFreezesAroundItsLandingForAsLongAsTheSkillSays) {
    const std::pair<std::vector<int>, double> cases[] = {{{1}, 2}, {{0, 1}, 5}, {{0, 1, 2, 3, 4}, 8}};
    for (const auto& [nodes, seconds] : cases) {
        clear();
        buySkills(SKILL_FREEZE, nodes);
        const Ref<OriMonster> onRim = dummy({100, 0});
        // The reach is 100 from the site's origin with the rim included: 100 freezes and 101 does
        // not. The immune one stands right in the centre.
        const Ref<OriMonster> beyond = dummy({0, 101});
        const Ref<OriMonster> immune = dummy({0, 0});
        immune->setIceImmune(true);
        site->addChild(FreezeSkill::create())->attack(Vec2(0, 320));
        game.wait(0.3);
        EXPECT_TRUE(onRim->isFrozen());
        EXPECT_FALSE(beyond->isFrozen() || immune->isFrozen());
        EXPECT_FALSE(drive::find<FreezeSkill>());
        // Counted from the throw, a freeze of 2 is checked at 2.15, when it must still hold, and
        // at 2.35, when it must be over. The margin is for the fall of the ball.
        game.wait(seconds - 0.15);
        EXPECT_TRUE(onRim->isFrozen());
        game.wait(0.2);
        EXPECT_FALSE(onRim->isFrozen());
    }
}

}  // namespace
