/*
 * Checks the campaign's level files for what the game relies on, and the level parser and map
 * painter for what they refuse. The Campaign fixture plans all the levels and then makes single
 * files in memory, which its helpers read back as property lists. Its tests compare those lanes
 * and waves with the layout table compiled into the game, so a change to either side alone can
 * fail here. The remaining tests build a level from text or alter one, and need no plan.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "bake/levels/Level.h"
#include "bake/levels/Levels.h"
#include "bake/maps/MapPainter.h"
#include "battle/map/LevelTable.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The campaign's files, as the baker writes them.
class Campaign : public testing::Test {
protected:
    void SetUp() override {
        planLevels(ASSET_SOURCES, plan);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // incomplete plan.
        ASSERT_THAT(plan.errors(), testing::IsEmpty());
    }

    // Runs the one job and parses what it returns, without an oven or an output folder. An unknown
    // name makes at() throw, which fails the test.
    pugi::xml_document baked(const std::string& name) const {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(plan.entries().at(name).job.make().c_str()));
        return document;
    }

    /// Three for each road.
    std::vector<Line> lanesOf(int level) const {
        std::vector<Line> lanes;
        // The nodes only point into the document, so it has to stay alive in a variable while they
        // are read.
        const auto document = baked(fmt::format("scene{}_movePnts.plist", level));
        for (const pugi::xml_node road : valueOf(document.child("plist").child("dict"), "paths")) {
            EXPECT_EQ(std::distance(road.begin(), road.end()), 3);
            for (const pugi::xml_node lane : road) {
                // The lanes of all roads go into one list, road after road. With three to a road,
                // the number of roads is the size divided by 3.
                Line& line = lanes.emplace_back();
                for (const pugi::xml_node point : lane) {
                    line.push_back({valueOf(point, "x").text().as_double(), valueOf(point, "y").text().as_double()});
                }
            }
        }
        return lanes;
    }

    // A property list keeps a key and its value as neighbours, so the value is the node after the
    // key with exactly this text. A missing key gives an empty node, whose text reads as 0.
    static pugi::xml_node valueOf(pugi::xml_node dictionary, const std::string& key) {
        return dictionary.select_node(("key[.='" + key + "']").c_str()).node().next_sibling();
    }

    static double nearest(const std::vector<Line>& lanes, Point point) {
        double distance = 1e9;
        for (const Line& lane : lanes) distance = std::min(distance, distanceTo(lane, point));
        return distance;
    }

    Plan plan;
};

TEST_F(Campaign, LanesCrossTheMapWithoutAStopOrAKink) {
    // Points exactly on the border still count as on the map.
    const auto isOffMap = [](Point point) { return point.x < 0 || point.x > 1400 || point.y < 0 || point.y > 1000; };
    for (int level = 0; level < kLevelCount; ++level) {
        for (const Line& lane : lanesOf(level)) {
            EXPECT_TRUE(isOffMap(lane.front()) && isOffMap(lane.back())) << "level " << level;
            // Starts at the third point, because a turn needs two steps to compare.
            for (std::size_t i = 2; i < lane.size(); ++i) {
                SCOPED_TRACE(fmt::format("level {} at {},{}", level, lane[i].x, lane[i].y));
                const Point last = lane[i - 1] - lane[i - 2];
                const Point next = lane[i] - lane[i - 1];
                EXPECT_GT(next.length(), 5);  // a monster takes a step of no length for the road's end
                // The dot product divided by both lengths is the cosine of the turn. It has to
                // exceed cos(0.9), about 0.62, so a lane may turn by less than 0.9 radians, some
                // 52 degrees, at one point.
                EXPECT_GT((last.x * next.x + last.y * next.y) / last.length() / next.length(), std::cos(0.9));
            }
        }
    }
    // Scene 12 takes the same roads as scene 0, down to the last byte.
    EXPECT_EQ(plan.entries().at("scene12_movePnts.plist").job.make(),
              plan.entries().at("scene0_movePnts.plist").job.make());
}

TEST_F(Campaign, EveryBuildPointIsOffTheRoadButInRangeOfIt) {
    constexpr double kPadAndFoot = 56;
    constexpr double kWellInRange = 140;  // of a new tower's 180, so that the far lane is in range too
    for (int level = 0; level < kLevelCount; ++level) {
        const auto lanes = lanesOf(level);
        for (const auto& site : kLevelLayouts[level].buildSites) {
            // The distance is that to the nearest lane. The lower limit therefore holds for every
            // lane of the level, while the upper one says nothing about the others and leaves them
            // 40 of the tower's 180.
            EXPECT_THAT(nearest(lanes, {site.x, site.y}), AllOf(testing::Gt(kPadAndFoot), testing::Lt(kWellInRange)))
                << "level " << level << " at " << site.x << "," << site.y;
        }
    }
}

TEST_F(Campaign, MonstersComeWhereTheyAreAnnounced) {
    for (int level = 0; level < kLevelCount; ++level) {
        std::vector<Line> entries = lanesOf(level);
        // Only the first nine points count as the entry, so that a lane passing a marker later on
        // its way doesn't match it. A lane needs at least nine, or resize would add points at 0,0.
        for (Line& lane : entries) lane.resize(9);
        Line markers;
        for (const auto [edge, along] : kLevelLayouts[level].birthSites) {
            // On the top edge the table's number is an x, and the marker's y is fixed. On the left
            // and right edges it is a y, and the x is fixed.
            markers.push_back(edge == MapEdge::Top ? Point{along, 960}
                                                   : Point{edge == MapEdge::Left ? 80. : 1253., along});
            EXPECT_LT(nearest(entries, markers.back()), 25) << "level " << level << " at " << along;
        }
        for (const Line& entry : entries) {
            // The reverse check, so that no lane comes in unannounced. Its limit is 75 and not 25,
            // because here every lane has to be near a marker and not just the closest.
            EXPECT_TRUE(std::ranges::any_of(markers, [&](Point marker) { return distanceTo(entry, marker) < 75; }))
                << "level " << level;
        }
    }
}

TEST_F(Campaign, WavesUseEveryRoadAndEveryKindAndNothingElse) {
    // Collected over the whole campaign, whereas the roads below are collected anew for each level
    // and difficulty.
    std::set<int> kinds;
    for (int level = 0; level < kLevelCount; ++level) {
        const int roadCount = static_cast<int>(lanesOf(level).size()) / 3;
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            SCOPED_TRACE(fmt::format("level {} difficulty {}", level, difficulty));
            const auto document = baked(fmt::format("scene{}_{}_mons.plist", level, difficulty));
            const pugi::xml_node root = document.child("plist").child("dict");
            const pugi::xml_node waves = valueOf(root, "monsters");
            EXPECT_EQ(valueOf(valueOf(root, "data").first_child(), "batch").text().as_int(),
                      std::distance(waves.begin(), waves.end()));
            std::set<int> roads;
            // Below the list of waves, the first array is a wave, the second a group that sets out
            // together, and each dict in it a monster.
            for (const auto& entry : waves.select_nodes("array/array/dict")) {
                kinds.insert(valueOf(entry.node(), "type").text().as_int());
                roads.insert(valueOf(entry.node(), "road").text().as_int());
                EXPECT_LT(valueOf(entry.node(), "path").text().as_uint(), 3);
            }
            // With all the numbers below roadCount, as many different roads as there are means
            // that each one is used. Without this check a wrong number could make up for an unused
            // road.
            ASSERT_THAT(roads, testing::Each(testing::Lt(roadCount)));
            if (level != kBossLevel) {  // the dragon comes alone
                EXPECT_EQ(roads.size(), roadCount);
            }
        }
    }
    EXPECT_THAT(kinds, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100));
}

TEST(MapPainter, RefusesSceneryThatHidesThePlay) {
    const std::pair<Feature, const char*> cases[] = {
        {{Feature::Kind::Place, "windmill", 1, {{200, 400}}}, "covers a road or a build point"},  // with its sails only
        {{Feature::Kind::Place, "rock", 1, {{703, 276}}}, "covers a road or a build point"},
        {{Feature::Kind::Pool, "", 1, {{600, 200}, {700, 400}, {800, 200}}}, "is not on firm ground"},
        {{Feature::Kind::Cliff, "", 80, {{50, 620}, {150, 800}, {250, 620}}}, "a cliff covers the road"},
        {{Feature::Kind::Place, "unicorn", 1, {{100, 100}}}, "no \"unicorn\""},
    };
    Level level = parseLevel(readFile(ASSET_SOURCES "/levels/00-beacon-meadow.level"));
    for (const auto& [feature, message] : cases) {
        // The feature replaces all the scenery of a real level, so that nothing else can be the
        // cause of the error.
        level.features = {feature};
        // The job is only described here. The painting, and with it the refusal, happens when the
        // matcher calls make.
        EXPECT_THAT(mapJob(ASSET_SOURCES "/art/terrain", 0, level).make,
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

Level levelWithWave(const std::string& wave) {
    std::string source = "name Test\nland meadow\nroad 0,0 99,0\nroad 0,50 99,50\n";
    for (const char* name : {"normal", "hard", "crazy"}) {
        source += fmt::format("{} Motto\ngold 1\nadvice None\nwave {}\n", name, wave);
    }
    return parseLevel(source);
}

TEST(WaveNotation, SaysWhoSetsOutInWhichSecondOnWhichRoad) {
    // Each pair is type@road, and each bar ends a second. Without a road the monsters take turns,
    // 0, 1, 0. "every 3" leaves two seconds empty between two golems. In the last case two riders
    // and the moth set out in second 0, the third rider in second 1, and the raider, after the
    // comma, in second 2.
    const std::pair<const char*, const char*> cases[] = {
        {"3 scout", "0@0 |0@1 |0@0 |"},
        {"2 golem road 1 every 3", "9@1 |||9@1 |"},
        {"1 scout, pause 2, 1 dragon", "0@0 |||100@0 |"},
        {"3 rider abreast 2 road 0 + 1 moth road 1, 1 raider", "3@0 3@0 6@1 |3@0 |1@0 |"},
    };
    for (const auto& [notation, expected] : cases) {
        std::string seconds;
        const Level level = levelWithWave(notation);
        for (const auto& group : level.difficulties[0].waves.at(0)) {
            std::set<int> lanes;
            for (const Spawn& spawn : group) {
                seconds += fmt::format("{}@{} ", spawn.type, spawn.road);
                // insert reports false for a lane that is already taken, so no two monsters of the
                // same second may share a lane number, even on different roads.
                EXPECT_TRUE(lanes.insert(spawn.lane).second) << notation;
            }
            seconds += '|';
        }
        EXPECT_EQ(seconds, expected);
    }
}

TEST(WaveNotation, RefusesWhatTheGameCouldNotPlay) {
    for (const char* wave : {"3 unicorn", "3 scout road 2", "3 scout every 0", "scout", "3 scout fast 2", "3"}) {
        EXPECT_THAT([&] { levelWithWave(wave); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 8"))) << wave;
    }
}

}  // namespace
}  // namespace bake
