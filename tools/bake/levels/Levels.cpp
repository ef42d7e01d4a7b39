/*
 * Turns each level source into the jobs for its files. planLevels parses a source, writes its
 * roads, waves and description as property lists at once, and adds a job for the map where the
 * level has a ground of its own. Parsed levels are kept in order, because a later one may borrow
 * the ground of an earlier one by its number.
 */
#include "bake/levels/Levels.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "bake/levels/Level.h"
#include "bake/maps/MapPainter.h"
#include "battle/map/LevelTable.h"

namespace bake {
namespace {

constexpr int kLives = 5;  // the stars, the cure and the rescue all count on five
constexpr double kLaneSpacing = 22;
constexpr double kStride = 30;              // a monster turns only at a road point, but loses part of a frame at each
constexpr std::size_t kAdviceColumns = 22;  // the level's page breaks no lines by itself
constexpr int kAdviceLines = 7;

/// Writes a property list.
class PropertyList {
public:
    explicit PropertyList(const char* rootType) {
        pugi::xml_node plist = document.append_child("plist");
        plist.append_attribute("version") = "1.0";
        root = plist.append_child(rootType);
    }

    std::string text() const {
        std::ostringstream stream;
        document.save(stream, " ");
        return stream.str();
    }

    // Only a handle into the document below, so neither it nor a node made from it may be used
    // after the list is gone.
    pugi::xml_node root;

private:
    pugi::xml_document document;
};

// A property list pairs a key with the element right after it, so both are appended together. The
// caller fills the value that is returned.
pugi::xml_node put(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

void putIntegers(pugi::xml_node dictionary, std::initializer_list<std::pair<const char*, int>> values) {
    for (const auto& [key, value] : values) put(dictionary, key, "integer").text() = value;
}

std::string roadsFile(const Level& level) {
    PropertyList list("dict");
    pugi::xml_node roads = put(list.root, "paths", "array");
    for (const Line& middle : level.roads) {
        pugi::xml_node road = roads.append_child("array");
        for (int index = 0; index < kLanes; ++index) {
            pugi::xml_node lane = road.append_child("array");
            // Lanes 0, 1 and 2 lie at -22, 0 and 22, thus right, middle and left of the road.
            // Spacing the points before shifting gives all three lanes the same number of points.
            for (const Point point : shifted(evenlySpaced(middle, kStride), (index - 1) * kLaneSpacing)) {
                const pugi::xml_node entry = lane.append_child("dict");
                // Passed as text to keep the one decimal; as a double, pugixml would choose the
                // digits.
                put(entry, "x", "real").text() = fmt::format("{:.1f}", point.x).c_str();
                put(entry, "y", "real").text() = fmt::format("{:.1f}", point.y).c_str();
            }
        }
    }
    return list.text();
}

std::string wavesFile(const Difficulty& difficulty) {
    PropertyList list("dict");
    putIntegers(put(list.root, "data", "array").append_child("dict"),
                {{"gold", difficulty.gold}, {"life", kLives}, {"batch", static_cast<int>(difficulty.waves.size())}});
    pugi::xml_node waves = put(list.root, "monsters", "array");
    for (const Wave& wave : difficulty.waves) {
        pugi::xml_node groups = waves.append_child("array");
        for (const auto& second : wave) {
            // A second without monsters still gets its empty array, as the position in the list is
            // the time.
            pugi::xml_node group = groups.append_child("array");
            for (const Spawn& spawn : second) {
                putIntegers(group.append_child("dict"),
                            {{"type", spawn.type}, {"road", spawn.road}, {"path", spawn.lane}});
            }
        }
    }
    return list.text();
}

std::string wrapped(std::string text) {
    for (std::size_t start = 0; text.size() - start > kAdviceColumns;) {
        // The space may stand just past the last column, as it becomes the line break. "Build
        // archers by the bridge early" breaks after "the", which leaves 12 characters for the
        // second line.
        const std::size_t space = text.rfind(' ', start + kAdviceColumns);
        // The search can run back into a line that is already finished, hence the comparison with
        // start.
        if (space == std::string::npos || space < start) throw std::runtime_error("a word is too long in: " + text);
        text[space] = '\n';
        start = space + 1;
    }
    // Seven breaks would make eight lines, so six are the most that pass.
    if (std::ranges::count(text, '\n') >= kAdviceLines) throw std::runtime_error("too long for its panel: " + text);
    return text;
}

std::string descriptionFile(int number, const Level& level) {
    PropertyList list("array");
    const pugi::xml_node entry = list.root.append_child("dict");
    putIntegers(entry, {{"id", number}});
    put(entry, "sceneName", "string").text() = level.name.c_str();
    // Ranks count from 1 in these keys, diff1 to diff3, but from 0 in the names of the wave files.
    for (int rank = 1; const Difficulty& difficulty : level.difficulties) {
        const std::string key = fmt::format("diff{}", rank++);
        put(entry, key, "string").text() = difficulty.motto.c_str();
        put(entry, key + "Detail", "string").text() = wrapped(difficulty.advice).c_str();
    }
    return list.text();
}

}  // namespace

void planLevels(const fs::path& sources, Plan& plan) {
    std::vector<Level> levels;
    for (const fs::path& file : filesBelow(sources / "levels", ".level")) {
        const int number = static_cast<int>(levels.size());
        Level level;
        // The function fills `level` and uses other locals by reference, so it has to run before
        // add returns.
        plan.add(file, [&] {
            // The number is the count of files so far: after 00 to 03, a file that starts with 05
            // is refused. The upper limit also keeps mapJob within its table of layouts.
            if (!file.filename().string().starts_with(fmt::format("{:02}", number)) || number >= kLevelCount) {
                throw std::runtime_error("the levels' files must be numbered from 00 to the last level, with no gap");
            }
            level = parseLevel(readFile(file), levels);
            std::vector jobs{readyJob(fmt::format("scene{}_movePnts.plist", number), roadsFile(level)),
                             readyJob(fmt::format("scene{}_detail.xml", number), descriptionFile(number, level))};
            for (int rank = 0; const Difficulty& difficulty : level.difficulties) {
                jobs.push_back(readyJob(fmt::format("scene{}_{}_mons.plist", number, rank++), wavesFile(difficulty)));
            }
            // A level on borrowed ground gets its own roads file but no map.
            if (!level.groundOf) jobs.push_back(mapJob(sources / "art" / "terrain", number, level));
            return jobs;
        });
        // Stands outside the function so that the count goes up with each file, and an index in
        // `levels` stays the level's number.
        levels.push_back(std::move(level));
    }
}

}  // namespace bake
