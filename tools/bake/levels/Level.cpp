/*
 * Parses the text of one level into a Level and throws at the first thing that does not fit. Each
 * line is cut at its comment and goes by its keyword to the ground or, once a difficulty has been
 * named, to that difficulty. So everything about the ground has to come first, and the number of
 * roads is settled before any wave refers to one. Completeness is checked at the end, when all
 * lines are in.
 */
#include "bake/levels/Level.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "bake/Words.h"

namespace bake {
namespace {

struct MonsterName {
    std::string_view name;
    int type;
};

// The numbers go into the wave files as they are; they are not positions in this table, as the
// last one shows.
constexpr MonsterName kMonsters[] = {
    {"scout", 0}, {"raider", 1},   {"chieftain", 2}, {"rider", 3}, {"lancer", 4},      {"frost-rider", 5},
    {"moth", 6},  {"duskwing", 7}, {"monarch", 8},   {"golem", 9}, {"iron-golem", 10}, {"dragon", 100},
};

/// A feature's line is its keyword, then a name and a size where it takes them, then its points.
struct FeatureSyntax {
    std::string_view name;
    Feature::Kind kind;
    bool isNamed;
    bool isSized;
    std::size_t fewestPoints;
};

constexpr FeatureSyntax kFeatures[] = {
    {"pool", Feature::Kind::Pool, false, false, 3},  {"river", Feature::Kind::River, false, true, 2},
    {"cliff", Feature::Kind::Cliff, false, true, 3}, {"patch", Feature::Kind::Patch, true, false, 3},
    {"place", Feature::Kind::Place, true, true, 1},  {"row", Feature::Kind::Row, true, true, 2},
    {"grove", Feature::Kind::Grove, true, true, 1},
};

// In the order of Level::difficulties, since parseLevel turns a position here into an index there.
constexpr std::string_view kDifficulties[] = {"normal", "hard", "crazy"};

Line readPoints(Words& words, std::size_t fewest) {
    constexpr double kFarOutside = -1000;
    Line line;
    while (line.size() < fewest || !words.atEnd()) {
        const std::string word = words.next();
        const auto halves = split(word, ',');
        if (halves.size() != 2) throw std::runtime_error(fmt::format("\"{}\" is not a point x,y", word));
        const Point point{toNumber(halves[0], kFarOutside), toNumber(halves[1], kFarOutside)};
        // Two equal points in a row would make a stretch without a direction. Only neighbours are
        // compared, so a line may still come back to an earlier point.
        if (!line.empty() && (point - line.back()).length() == 0) throw std::runtime_error(word + " comes twice");
        line.push_back(point);
    }
    return line;
}

/// Adds "6 scout road 1 every 2 abreast 3" to the wave, from its second `start` on.
void addColumn(Wave& wave, std::size_t start, Words words, int roadCount) {
    const std::string first = words.next();
    // Sets a least length and never cuts: "pause 5" in a phase that starts at second 10 makes the
    // wave at least 15 seconds long.
    if (first == "pause") return wave.resize(std::max(wave.size(), start + toNumber(words.next(), 1)));

    const int count = toNumber(first, 1);
    const int type = rowNamed(kMonsters, words.next()).type;
    std::optional<int> road;
    int every = 1;
    int abreast = 1;
    while (!words.atEnd()) {
        const std::string option = words.next();
        if (option == "road") {
            road = toNumber(words.next(), 0);
        } else if (option == "every" || option == "abreast") {
            (option == "every" ? every : abreast) = toNumber(words.next(), 1);
        } else {
            throw std::runtime_error(fmt::format("\"{}\" means nothing here", option));
        }
    }
    // Without a road given this tests road 0, so a level with no roads fails here and not at the
    // remainder by roadCount below.
    if (road.value_or(0) >= roadCount) throw std::runtime_error(fmt::format("there is no road {}", road.value_or(0)));

    for (int i = 0; i < count; ++i) {
        // Whole division forms the ranks: with "6 scout every 2 abreast 3", monsters 0 to 2 set
        // out at the start and 3 to 5 two seconds later.
        const std::size_t second = start + static_cast<std::size_t>(i / abreast * every);
        // Columns of one phase overlap, so the wave may already be longer than this one needs.
        wave.resize(std::max(wave.size(), second + 1));
        // Lanes rotate with time and within the second, so that no two monsters walk as one.
        const int lane = static_cast<int>((1 + second / every + wave[second].size()) % kLanes);
        // Without a road given, the monsters take the roads in turn: 0, 1, 0, 1 where there are
        // two.
        wave[second].push_back({type, road.value_or(i % roadCount), lane});
    }
}

// Commas part phases that follow one another; a plus parts columns that start together. In "6
// scout every 2, pause 3, 1 golem" the scouts fill seconds 0 to 10, the pause stretches the wave
// to 14 seconds, and the golem sets out at second 14.
Wave parseWave(const std::string& text, int roadCount) {
    Wave wave;
    for (const std::string& phase : split(text, ',')) {
        const std::size_t start = wave.size();
        for (const std::string& column : split(phase, '+')) addColumn(wave, start, Words(column), roadCount);
    }
    return wave;
}

Feature parseFeature(const FeatureSyntax& syntax, Words& words) {
    Feature feature;
    feature.kind = syntax.kind;
    if (syntax.isNamed) feature.name = words.next();
    if (syntax.isSized) feature.size = toNumber(words.next(), 0.1);
    feature.points = readPoints(words, syntax.fewestPoints);
    return feature;
}

void readGroundLine(Level& level, const std::string& keyword, Words& words, const std::vector<Level>& earlier) {
    if (keyword == "name") {
        level.name = words.rest();
    } else if (keyword == "land") {
        level.land = words.rest();
    } else if (keyword == "ground") {
        level.groundOf = toNumber(words.rest(), 0);
        if (*level.groundOf >= std::ssize(earlier)) throw std::runtime_error("the ground must be an earlier level's");
        // Copied, so that waves can be checked against these roads like a level's own.
        level.roads = earlier[*level.groundOf].roads;
    } else if (keyword == "road") {
        level.roads.push_back(rounded(readPoints(words, 2)));
    } else {
        level.features.push_back(parseFeature(rowNamed(kFeatures, keyword), words));
    }
}

void readDifficultyLine(Difficulty& difficulty, const std::string& keyword, Words& words, int roadCount) {
    if (keyword == "gold") {
        difficulty.gold = toNumber(words.rest(), 0);
    } else if (keyword == "advice") {
        difficulty.advice = words.rest();
    } else if (keyword == "wave") {
        difficulty.waves.push_back(parseWave(words.rest(), roadCount));
    } else {
        throw std::runtime_error(fmt::format("\"{}\" means nothing within a difficulty", keyword));
    }
}

void checkComplete(const Level& level) {
    if (level.name.empty()) throw std::runtime_error("the level has no name");
    // Throws when both are given and when neither is.
    if (level.land.empty() != level.groundOf.has_value()) throw std::runtime_error("give either a land or a ground");
    for (std::size_t i = 0; i < level.difficulties.size(); ++i) {
        const Difficulty& difficulty = level.difficulties[i];
        // Gold of 0 stands for a missing line. The motto may stay empty.
        if (difficulty.gold == 0 || difficulty.advice.empty() || difficulty.waves.empty()) {
            throw std::runtime_error(fmt::format("{} needs gold, advice and waves", kDifficulties[i]));
        }
    }
}

}  // namespace

Level parseLevel(const std::string& source, const std::vector<Level>& earlier) {
    Level level;
    Difficulty* difficulty = nullptr;
    readLines(source, [&](const std::string& wholeLine) {
        // Without a '#', find gives npos and substr keeps the whole line.
        const std::string line = wholeLine.substr(0, wholeLine.find('#'));
        Words words(line);
        if (words.atEnd()) return;
        const std::string keyword = words.next();
        if (const auto* named = std::ranges::find(kDifficulties, keyword); named != std::end(kDifficulties)) {
            // Naming a difficulty again returns to it: its motto is replaced, and further waves
            // are appended.
            difficulty = &level.difficulties[named - kDifficulties];
            difficulty->motto = words.rest();
        } else if (difficulty) {
            readDifficultyLine(*difficulty, keyword, words, static_cast<int>(level.roads.size()));
        } else {
            readGroundLine(level, keyword, words, earlier);
            // Holds neither comments nor anything from the difficulties, so a change to a wave or
            // to advice leaves the inputs of the map's job as they were.
            level.groundText += line + '\n';
        }
    });
    checkComplete(level);
    return level;
}

}  // namespace bake
