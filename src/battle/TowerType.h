#pragma once

/// A tower's family and level in one number.
enum TowerType : int {
    // clang-format off
    ARCHER_LV1,  ARCHER_LV2,  ARCHER_LV3,  ARCHER_LV4,  ARCHER_LV5,
    GUN_LV1,     GUN_LV2,     GUN_LV3,     GUN_LV4,     GUN_LV5,
    WARRIOR_LV1, WARRIOR_LV2, WARRIOR_LV3, WARRIOR_LV4, WARRIOR_LV5,
    MAGE_LV1,    MAGE_LV2,    MAGE_LV3,    MAGE_LV4,    MAGE_LV5,
    // clang-format on
};
