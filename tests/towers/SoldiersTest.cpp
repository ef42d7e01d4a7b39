// Barracks soldiers and reinforcements: their fights, their squads, and the monsters that they let go.
#include <fmt/format.h>

#include "Arena.h"
#include "towers/families/OriPplTower.h"
#include "towers/soldiers/MapSkillPpl.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// The fixture for soldiers of both kinds. A test calls buildBarracks before first() or anything
// else that goes through `barracks`, which is null until then; reinforcements need no barracks.
class Soldiers : public Arena {
protected:
    void buildBarracks(int level) {
        barracks = static_cast<OriPplTower*>(stand(WARRIOR_LV1));
        // Levels 4 and 5 are two branches that both start from level 3, so each takes the same two
        // plain upgrades first and then one of its own.
        for (int i = 1; i < std::min(level, 3); ++i) barracks->upgradeTower();
        if (level == 4) barracks->upgrade2();
        if (level == 5) barracks->upgrade1();
    }
    Defender& first() { return *barracks->soldiers.at(0); }
    // The map is the parent, so the site's position is added to turn an offset from the site into
    // a place on the map.
    Defender& reinforce(Vec2 at) { return *map->addChild(MapSkillPplA::create(site->position() + at)); }
    void rallyAt(Vec2 offset) {
        // Goes through the game's own buttons: the flag is chosen first, and the tap that follows
        // sets the point.
        choose("battleReciptIconFlag.png");
        game.tap(screenPoint(offset));
    }
    /// A monster that walks by until the soldier has stopped it and struck once.
    Ref<OriMonster> fightWith(Defender& soldier) {
        // The road ends far off at x 5000, so a monster that is let go still has a long way to
        // walk.
        Ref<OriMonster> monster = walker({100, -80}, {5000, -80});
        EXPECT_TRUE(game.waitUntil([&] { return soldier.getState() == WARRIOR_FIGHT; }, 10));
        return monster;
    }

    OriPplTower* barracks = nullptr;
};

TEST_F(Soldiers, EachLevelHasItsSquadAndLendsItsBonusToEveryBlow) {
    const struct {
        int level;
        std::vector<int> nodes;
        std::size_t count;
        float health;
        float blow;  // the attack and the bonus
    } cases[] = {
        {1, {}, 1, 100, 2 + 1},      {2, {}, 1, 200, 10 + 2},  {3, {}, 1, 300, 20 + 3},        {4, {3}, 2, 500, 40 + 4},
        {4, {1, 3}, 2, 500, 80 + 4}, {5, {0}, 2, 500, 33 + 5}, {5, {0, 2, 4}, 3, 500, 39 + 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {} with nodes {}", c.level, fmt::join(c.nodes, ",")));
        clear();
        buySkills(SKILL_WARRIOR, c.nodes);
        buildBarracks(c.level);
        game.wait(2);
        EXPECT_THAT(drive::findAll<Defender>(), SizeIs(c.count));
        EXPECT_EQ(first().getNowHp(), c.health);

        // However many they are, only one holds a monster.
        const Ref<OriMonster> monster = dummy({100, -80});
        // Armour of 10 would swallow the whole blow of 3 at level 1, so the expected values also
        // show that soldiers ignore armour.
        monster->setArmor(10);
        const std::vector<Hit> hits = hitsOn(*monster, 10);
        ASSERT_GE(hits.size(), 3U);
        EXPECT_EQ(hits[2].damage, c.blow);
        // A second soldier striking the same monster would put blows in between and break the gap
        // of 2, even in a squad of three.
        EXPECT_NEAR(hits[2].time - hits[1].time, 2, 0.02);
    }
}

TEST_F(Soldiers, TheBonusStrengthensTowersToo) {
    buildBarracks(3);
    // Moves to another building place, as stand() builds at `site` and the barracks keeps the old
    // one.
    site = map->buildPnts().front() == site ? map->buildPnts().back() : map->buildPnts().front();
    const Ref<OriMonster> monster = dummy({150, 20});
    monster->hold();  // so that no soldier takes it
    stand(ARCHER_LV2);
    // The archer's own 16 and the 3 that a level 3 barracks lends.
    EXPECT_EQ(hitsOn(*monster, 3).at(0).damage, 16 + 3);
}

TEST_F(Soldiers, ASoldierHoldsTheFirstMonsterInSightKillsItAndGoesHome) {
    buildBarracks(1);
    // Sight ends between x 244 and 245. This monster is added first, so the soldier would choose
    // it if it could see it.
    const Ref<OriMonster> outOfSight = dummy({245, -80});
    const Ref<OriMonster> ghost = dummy({20, -80});
    ghost->setPhyImmune(true);
    const Ref<OriMonster> earlier = dummy({244, -80});
    // Much closer than the one before it, yet not chosen: among those in sight the order of adding
    // decides, not the distance as with towers.
    const Ref<OriMonster> nearer = dummy({30, -80});
    // Blows of 3 kill 5 health in two strokes. The monster strikes back twice for 7 each, which
    // leaves the soldier 100 - 14 = 86.
    earlier->setNowHp(5);
    earlier->setAtkVal(7);
    ASSERT_TRUE(game.waitUntil([&] { return first().targetMon.get(); }, 2));
    EXPECT_EQ(first().targetMon.get(), earlier.get());

    // With these two gone, only the immune one is left after the fight, so the soldier has no one
    // to turn to and walks home.
    nearer->death();
    outOfSight->death();
    ASSERT_TRUE(game.waitUntil([&] { return !earlier->isAlive(); }, 10));
    EXPECT_EQ(first().getNowHp(), 100 - 2 * 7);
    ASSERT_TRUE(game.waitUntil([&] { return first().getState() == WARRIOR_IDLE; }, 5));
    EXPECT_EQ(first().position(), Vec2());
    game.wait(8);
    EXPECT_EQ(first().getNowHp(), 100) << "an idle soldier is healed, up to its full health";
}

TEST_F(Soldiers, AFrozenMonsterDealsNoDamageAndStaysFrozen) {
    for (const bool isReinforcement : {false, true}) {
        SCOPED_TRACE(isReinforcement);
        clear();
        if (!isReinforcement) buildBarracks(1);
        Defender& soldier = isReinforcement ? reinforce({}) : first();
        const Ref<OriMonster> monster = walker({100, -80}, {5000, -80});
        monster->frozen(8);
        // The blows land within the freeze of 8, so they must neither end it early nor provoke an
        // answer.
        EXPECT_GE(hitsOn(*monster, 7.9).size(), 2U);
        EXPECT_TRUE(monster->isFrozen());
        EXPECT_EQ(soldier.getNowHp(), 100);

        const Vec2 place = monster->body->position();
        // 7.9 + 2.5 = 10.4 is well past the thaw at 8, with time for the monster to strike.
        game.wait(2.5);
        EXPECT_LT(soldier.getNowHp(), 100);
        EXPECT_EQ(monster->body->position(), place) << "thawed, it is still held";
    }
}

TEST_F(Soldiers, AMonsterThatIsLetGoWalksOnUnhurt) {
    const struct {
        const char* why;
        bool isReinforcement;
        // Ends the fight in the way that `why` names, and returns once the monster should be free.
        std::function<void(Defender&, OriMonster&)> happen;
    } cases[] = {
        {"rally point", false,
         [&](auto&, auto&) {
             rallyAt({-170, 40});
         }},
        {"branch upgrade", false, [&](auto&, auto&) { choose(kUpgradeIcon); }},
        {"sale", false, [&](auto&, auto&) { choose(kSellIcon); }},
        {"ambush or boss", false, [&](auto&, auto&) { site->loseTower(); }},
        {"death", false,
         [&](Defender& soldier, OriMonster& monster) {
             soldier.setNowHp(0);
             // The death is not acted on at once. The limit is a little over the 2 between two
             // blows of a barracks soldier; for reinforcements, who strike every 1, it is 1.1.
             game.waitUntil([&] { return !monster.getIsAtking(); }, 2.1);
         }},
        {"ambush", true, [&](auto&, auto&) { map->setMonsRescueType(BaseMap::LOSE_REINFORCEMENTS); }},
        {"death", true,
         [&](Defender& soldier, OriMonster& monster) {
             soldier.setNowHp(0);
             game.waitUntil([&] { return !monster.getIsAtking(); }, 1.1);
         }},
    };
    for (const auto& c : cases) {
        for (const bool isFrozen : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, reinforcement {}, frozen {}", c.why, c.isReinforcement, isFrozen));
            clear();
            if (!c.isReinforcement) buildBarracks(3);
            Defender& soldier = c.isReinforcement ? reinforce({}) : first();
            const Ref<OriMonster> monster = fightWith(soldier);
            const Vec2 place = monster->body->position();
            // A freeze of 3 outlasts the longest wait of 2.1 in `happen`, so the monster must
            // still be frozen when that is checked.
            if (isFrozen) monster->frozen(3);
            c.happen(soldier, *monster);

            EXPECT_FALSE(monster->getIsAtking());
            EXPECT_EQ(monster->isFrozen(), isFrozen);
            monster->setPhyImmune(true);  // so that nobody takes it anew
            EXPECT_THAT(hitsOn(*monster, 5), SizeIs(0));
            // Even a monster frozen for the full 3 has about 2 of these 5 left in which to cover
            // the 150.
            EXPECT_GT(monster->body->position().x, place.x + 150);
            EXPECT_EQ(monster->getState(), MON_WALK_RIGHT);
        }
    }
}

TEST_F(Soldiers, ASoldierWhoseMonsterIsGoneGoesHome) {
    buildBarracks(1);
    fightWith(first());
    // A plain pointer, and the reference that fightWith returned is dropped, so the test does not
    // keep the monster alive. It must not be used after removeFromParent.
    OriMonster* monster = first().targetMon;
    monster->death();
    monster->removeFromParent();
    game.wait(8);
    EXPECT_EQ(first().getState(), WARRIOR_IDLE);
    EXPECT_EQ(first().position(), Vec2());
}

TEST_F(Soldiers, TheFallenAreReplacedAndWalkAllTheWayToTheRallyPoint) {
    buildBarracks(3);
    rallyAt({120, -90});
    game.wait(2);
    // The post is taken as measured, within 1.1 of the tap, so that the replacement can be held to
    // exactly the same spot.
    const Vec2 post = first().position();
    EXPECT_LT(distance(post, {120, -90}), 1.1);

    first().setDead();
    ASSERT_TRUE(game.waitUntil([&] { return first().getState() != WARRIOR_DEAD; }, 8));
    game.wait(1.6);
    EXPECT_THAT(drive::findAll<Defender>(), ElementsAre(&first()));
    EXPECT_EQ(first().position(), post);
    EXPECT_EQ(first().getNowHp(), 300);
    EXPECT_EQ(first().getAtkVal(), 2);
}

TEST_F(Soldiers, ASquadSpreadsOutAroundItsRallyPoint) {
    const std::pair<std::vector<int>, std::vector<float>> cases[] = {{{}, {130, 70}}, {{0, 2, 4}, {50, 100, 150}}};
    for (const auto& [nodes, posts] : cases) {
        clear();
        buySkills(SKILL_WARRIOR, nodes);
        buildBarracks(5);
        // The half is dropped: two soldiers stand at 100 + 30 and 100 - 30, and three at 50, 100
        // and 150. Whole numbers let the floats be compared exactly.
        rallyAt({100.5, -90});
        game.wait(3);
        std::vector<float> places;
        for (const Ref<Defender>& soldier : barracks->soldiers) places.push_back(soldier->position().x);
        EXPECT_EQ(places, posts);
    }
}

TEST_F(Soldiers, ABarracksStaysOverItsGroundWhereverItsSoldierStands) {
    buildBarracks(2);
    for (const float y : {-100.0f, 100.0f, 700.0f}) {  // the last is past the map's top, where a fight can lead
        SCOPED_TRACE(y);
        // Set directly rather than by a tap, since the farthest point lies outside the map.
        barracks->setGatherPoint(site->position() + Vec2(0, y));
        game.wait(7);
        const std::vector<Node*> drawn = drive::nodes();
        // A node's place in the drawing order, where a lower number lies underneath. A node that
        // is not drawn gets the highest number of all.
        const auto turnOf = [&](const Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
        EXPECT_LT(turnOf(map->mapBg), turnOf(barracks->groundPic));
        EXPECT_LT(turnOf(barracks->groundPic), turnOf(barracks->towerPic));
    }
}

TEST_F(Soldiers, ASoldierUpgradedJustBeforeABlowComesBackIntoSight) {
    buildBarracks(1);
    fightWith(first());
    // Blows come every 2, so the upgrade falls about 0.1 before the next one.
    game.wait(1.9);
    barracks->upgradeTower();
    game.wait(0.5);
    EXPECT_EQ(first().heroSprite->opacity(), 255);
}

TEST_F(Soldiers, ReinforcementsAreAsStrongAsTheirSkillColumn) {
    constexpr std::pair<float, float> kStats[] = {{100, 3}, {150, 3}, {100, 15}, {200, 3}, {100, 30}, {250, 3}};
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        clear();
        // A level is the number of nodes bought from the bottom up: level 3 buys 0, 1 and 2, and
        // expects 200 health and a blow of 3.
        for (int node = 0; node < level; ++node) buySkills(SKILL_WARRIORS, {node});
        const Ref<OriMonster> monster = dummy({200, 0});
        const Defender& soldier = reinforce({});
        const std::vector<Hit> hits = hitsOn(*monster, 5);
        EXPECT_EQ(soldier.getNowHp(), kStats[level].first);
        EXPECT_EQ(hits.at(1).damage, kStats[level].second);
        EXPECT_NEAR(hits.at(1).time - hits.at(0).time, 1, 0.02);
        EXPECT_LT(distance(soldier.position(), monster->body->position()), 100) << "it has walked up to the monster";
        EXPECT_TRUE(drive::findText(fmt::format("Lv: {}", level)));
    }
}

TEST_F(Soldiers, ABarracksHealsReinforcementsAndAFallenOneLeavesTheMap) {
    Defender& soldier = reinforce({300, 300});
    soldier.setNowHp(50);
    buildBarracks(1);
    game.wait(10);
    EXPECT_EQ(soldier.getNowHp(), 55);

    // The strength equals the 55 health left after healing, so a single blow brings the soldier to
    // exactly 0.
    dummy({350, 300})->setAtkVal(55);
    ASSERT_TRUE(game.waitUntil([&] { return soldier.getState() == WARRIOR_DEAD; }, 5));
    game.wait(1.1);
    EXPECT_FALSE(drive::find<MapSkillPplA>());
}

}  // namespace
