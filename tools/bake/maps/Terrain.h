#pragma once

#include <vector>

#include "bake/levels/Level.h"

namespace bake {

inline constexpr Point kMapSize{1400, 1000};

/// The shapes of a level's ground, made irregular, and the answer to "what is here?". Outlines run counter-clockwise.
struct Terrain {
    struct Cliff {
        Line top;
        Line foot;  ///< point for point below the top
    };

    Terrain(const Level& level, Line buildPoints);

    /// Each is the distance to the nearest edge, and negative within.
    double gapToRoad(Point point) const;
    double gapToPad(Point point) const;
    double gapToWater(Point point) const;
    double gapToPatch(Point point) const;

    bool isOnCliffFace(Point point) const;
    bool isBelowCliff(Point point) const;

    std::vector<Line> roads;
    Line pads;
    std::vector<Line> waters;
    std::vector<Line> bridges;
    std::vector<Cliff> cliffs;
    std::vector<Feature> patches;
};

}  // namespace bake
