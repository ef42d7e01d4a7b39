// The twenty tower levels.
#pragma once

#include <string_view>

#include "battle/TowerType.h"
#include "engine/base/Ref.h"

class OriTower;

struct TowerLevel {
    std::string_view name;  ///< the node's, which also chooses the hero's animations
    float range;
    float nextRange;
    int refreshGold;  ///< the price of the next upgrade
    int buildGold;    ///< all that a tower of this level has cost
    float interval;   ///< between attack ticks
    float coolDown;   ///< after a shot, or after a ring of them
    int damage;       ///< of an arrow or a bolt; a bomb knows its own
};

// clang-format off
inline constexpr TowerLevel kTowerLevels[] = {
    // name          range next upgrade cost interval cool damage
    {"hero004",      180,  200, 100,    70,  0.8f,    0,    8},  // arrow
    {"hero004",      220,  240, 150,    170, 0.8f,    0,    16},
    {"hero004",      260,  0,   230,    320, 0.8f,    0,    24},
    {"hero005",      300,  0,   0,      550, 0.5f,    0,    39},
    {"hero006",      300,  0,   0,      550, 0.8f,    3,    29},
    {"hero010",      180,  0,   200,    180, 0.5f,    2.5f, 0},  // gun
    {"hero010",      220,  0,   250,    380, 2,       2.5f, 0},
    {"hero010",      260,  0,   300,    630, 2,       2.5f, 0},
    {"hero011",      260,  0,   400,    930, 2,       2,    0},
    {"hero012",      500,  0,   400,    930, 2,       1.5f, 0},
    {"heroPplTower", 160,  0,   120,    100, 0,       0,    0},  // barracks
    {"heroPplTower", 160,  0,   140,    220, 0,       0,    0},
    {"heroPplTower", 160,  0,   180,    360, 0,       0,    0},
    {"heroPplTower", 160,  0,   180,    540, 0,       0,    0},
    {"heroPplTower", 160,  0,   180,    540, 0,       0,    0},
    {"hero007",      180,  0,   150,    100, 1.7f,    0,    0},  // mage
    {"hero007",      220,  0,   200,    250, 1.7f,    0,    0},
    {"hero007",      260,  0,   280,    450, 1.7f,    0,    0},
    {"hero008",      220,  0,   0,      730, 1.7f,    4,    20},
    {"hero009",      430,  0,   0,      730, 1.7f,    3,    1},
};
// clang-format on

inline constexpr int kLevelsPerFamily = 5;

constexpr int levelOf(TowerType type) {
    return type % kLevelsPerFamily + 1;
}

/// The type of that level in the same family.
constexpr TowerType withLevel(TowerType type, int level) {
    return static_cast<TowerType>(type - levelOf(type) + level);
}

/// A new tower of the type's own class. A barracks always starts at level 1.
engine::Ref<OriTower> createTowerOfType(TowerType type);
