/*
 * Maps each tower type to a new object of its class. Arrow, gun and mage towers have a class per
 * level, whereas all barracks share one.
 */
#include "towers/TowerLevels.h"

#include "towers/families/OriHeavyTower.h"
#include "towers/families/OriLightTower.h"
#include "towers/families/OriMiddleTower.h"
#include "towers/families/OriPplTower.h"

using namespace engine;

Ref<OriTower> createTowerOfType(TowerType type) {
    switch (type) {
        case ARCHER_LV1: return LightTower1::create();
        case ARCHER_LV2: return LightTower2::create();
        case ARCHER_LV3: return LightTower3::create();
        // Up1 is level 4 and Up2 level 5, in all three families. The ring menu's `upgrade1` leads
        // to level 5, so the numbers do not match.
        case ARCHER_LV4: return LightTowerUp1::create();
        case ARCHER_LV5: return LightTowerUp2::create();
        case GUN_LV1: return HeavyTower1::create();
        case GUN_LV2: return HeavyTower2::create();
        case GUN_LV3: return HeavyTower3::create();
        case GUN_LV4: return HeavyTowerUp1::create();
        case GUN_LV5: return HeavyTowerUp2::create();
        case MAGE_LV1: return MiddleTower1::create();
        case MAGE_LV2: return MiddleTower2::create();
        case MAGE_LV3: return MiddleTower3::create();
        case MAGE_LV4: return MiddleTowerUp1::create();
        case MAGE_LV5: return MiddleTowerUp2::create();
        default: break;
    }
    // Reached by every barracks type, whatever its level, and by any value without a case.
    const Ref<OriPplTower> barracks = OriPplTower::create();
    barracks->buildAni();
    return barracks;
}
