/*
 * Turns a level's property lists into roads and a wave plan, and rejects data that the battle
 * could not run on. Each reader returns either a value or a fault; the first fault ends the
 * reading, and the outer readers put the road, lane or wave in front of it. The two files are
 * checked separately, so findStrayEntry() is needed afterwards to hold the waves against the
 * roads.
 */
#include "battle/map/LevelFiles.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <fmt/format.h>

using namespace engine;

namespace {

// Far beyond any real level. A battle would not end on a longer road, and more gold or lives could overflow.
constexpr float kFarthest = 100'000;
constexpr int kMost = 1'000'000'000;

// Asks for some text under each key, not for a valid number.
bool hasAll(const PropertyList& dictionary, std::initializer_list<std::string_view> keys) {
    return std::ranges::none_of(keys, [&](std::string_view key) { return dictionary[key].text().empty(); });
}

// An array without elements passes too.
bool isArrayOfArrays(const PropertyList& list) {
    return list.isArray() && std::ranges::all_of(list.items(), &PropertyList::isArray);
}

Reading<Lane> readLane(const PropertyList& points) {
    Lane lane;
    for (const PropertyList& point : points.items()) {
        if (!hasAll(point, {"x", "y"})) return {.fault = R"(a point lacks its "x" or "y")"};
        const Vec2 place = lane.emplace_back(point["x"].toFloat(), point["y"].toFloat());
        // Taking the larger of the two absolute values catches both axes and both directions:
        // (-150000, 20) is refused.
        if (std::max(std::abs(place.x), std::abs(place.y)) > kFarthest) return {.fault = "a point is far off the map"};
    }
    return {std::move(lane)};
}

Reading<Wave> readWave(const PropertyList& groups) {
    if (!isArrayOfArrays(groups)) return {.fault = "not an array of groups"};
    Wave wave;
    for (const PropertyList& entries : groups.items()) {
        // A group without entries is kept. The spawner spends a step on it and lets nothing out,
        // which makes a pause of one second.
        Group& group = wave.emplace_back();
        for (const PropertyList& entry : entries.items()) {
            if (!hasAll(entry, {"type", "road", "path"})) {
                return {.fault = R"(an entry lacks its "type", "road" or "path")"};
            }
            group.push_back(
                MonsterBase::initGroupEnemy(entry["type"].toInt(), entry["road"].toInt(), entry["path"].toInt()));
        }
    }
    return {std::move(wave)};
}

bool hasLane(const std::vector<Road>& roads, int road, int lane) {
    // Each index is checked before it is used. A lane needs two points, a start and somewhere to
    // walk to.
    if (road < 0 || road >= std::ssize(roads)) return false;
    return lane >= 0 && lane < std::ssize(roads[road]) && roads[road][lane].size() >= 2;
}

}  // namespace

std::string roadsFileName(int level) {
    return fmt::format("scene{}_movePnts.plist", level);
}

std::string monstersFileName(int level, int difficulty) {
    return fmt::format("scene{}_{}_mons.plist", level, difficulty);
}

Reading<std::vector<Road>> readRoads(const PropertyList& file) {
    if (!file["paths"].isArray()) return {.fault = R"(missing, or no property list with an array of "paths")"};
    std::vector<Road> roads;
    for (const PropertyList& lanes : file["paths"].items()) {
        // roads.size() is the number of roads already read, so roads and lanes are numbered from
        // zero in the messages: a bad third road is "road 2". Waves are numbered from one.
        if (!isArrayOfArrays(lanes)) return {.fault = fmt::format("road {} is not an array of lanes", roads.size())};
        Road road;
        for (const PropertyList& points : lanes.items()) {
            Reading<Lane> lane = readLane(points);
            if (!lane.fault.empty()) {
                return {.fault = fmt::format("road {}, lane {}: {}", roads.size(), road.size(), lane.fault)};
            }
            road.push_back(std::move(lane.value));
        }
        roads.push_back(std::move(road));
    }
    return {std::move(roads)};
}

Reading<WavePlan> readWavePlan(const PropertyList& file) {
    if (!file["monsters"].isArray()) return {.fault = R"(missing, or no property list with an array of "monsters")"};
    const PropertyList& data = file["data"][0];
    if (!hasAll(data, {"gold", "life", "batch"})) return {.fault = R"("data" lacks its "gold", "life" or "batch")"};

    // The values are matched to the members of WavePlan by position, so this order has to follow
    // the struct.
    WavePlan plan{data["gold"].toInt(), data["life"].toInt(), data["batch"].toInt(), {}};
    if (plan.gold < 0 || plan.gold > kMost) return {.fault = fmt::format(R"("gold" cannot be {})", plan.gold)};
    // At least 1, because BaseMap::update() takes anything lower for a defeat.
    if (plan.life < 1 || plan.life > kMost) return {.fault = fmt::format(R"("life" cannot be {})", plan.life)};
    for (const PropertyList& groups : file["monsters"].items()) {
        Reading<Wave> wave = readWave(groups);
        if (!wave.fault.empty()) return {.fault = fmt::format("wave {}: {}", plan.waves.size() + 1, wave.fault)};
        plan.waves.push_back(std::move(wave.value));
    }
    // The count may be smaller than the list but not larger: with three waves, 1 to 3 pass and 4
    // is a fault.
    if (plan.batch < 1 || plan.batch > std::ssize(plan.waves)) {
        return {.fault = fmt::format(R"("batch" cannot be {} with {} waves)", plan.batch, plan.waves.size())};
    }
    return {std::move(plan)};
}

// Describes the first entry whose road or lane cannot be walked, and returns an empty string when
// there is none. The wave is given from one, the road and lane as they stand in the file.
std::string findStrayEntry(const std::vector<Wave>& waves, const std::vector<Road>& roads) {
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        for (const Group& group : waves[wave]) {
            for (const MonsterBase& entry : group) {
                if (hasLane(roads, entry.getRoadPoint(), entry.getPath())) continue;
                return fmt::format("wave {}: there is no lane {} of road {} to walk", wave + 1, entry.getPath(),
                                   entry.getRoadPoint());
            }
        }
    }
    return {};
}
