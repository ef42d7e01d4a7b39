#pragma once

#include <string>
#include <vector>

#include "battle/map/Road.h"

namespace support {

/// A small level with one road of one lane.
struct TestLevel {
    int gold = 1000;
    int life = 20;
    /// Waves of groups of monster types: 0 to 10, and 100 for the boss.
    std::vector<std::vector<std::vector<int>>> waves{{{0}}};
    Lane lane{{1300, 550}, {100, 550}};

    std::string monstersFile() const;
    std::string roadsFile() const;
};

}  // namespace support
