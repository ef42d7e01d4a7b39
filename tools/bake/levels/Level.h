#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/levels/Geometry.h"

namespace bake {

inline constexpr int kLanes = 3;

struct Spawn {
    int type = 0;
    int road = 0;
    int lane = 0;
};

/// For each second, the monsters that set out in it.
using Wave = std::vector<std::vector<Spawn>>;

struct Difficulty {
    int gold = 0;
    std::string motto;
    std::string advice;
    std::vector<Wave> waves;
};

/// Something on the map that is only seen: a pool, a cliff, a windmill.
struct Feature {
    enum class Kind { Pool, River, Cliff, Patch, Place, Row, Grove };

    Kind kind = Kind::Place;
    std::string name;
    double size = 1;
    Line points;
};

/// A level as its source describes it; assets/levels/README.md explains the notation.
struct Level {
    std::string name;
    std::string land;
    std::optional<int> groundOf;  ///< the level whose roads and map it shares
    std::vector<Line> roads;      ///< their middle lines, bends included
    std::vector<Feature> features;
    std::string groundText;  ///< the lines of the source that its map depends on
    std::array<Difficulty, 3> difficulties;
};

/// Throws at a fault, naming its line. `earlier` holds the levels whose ground it may share, by number.
Level parseLevel(const std::string& source, const std::vector<Level>& earlier = {});

}  // namespace bake
