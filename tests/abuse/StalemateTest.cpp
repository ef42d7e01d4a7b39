/*
 * Plays the boss level with one, four and ten barracks, each time at tower levels one and three,
 * and requires a Lose or Succs overlay within an hour of game time.
 */
#include <gtest/gtest.h>

#include "battle/hud/Lose.h"
#include "battle/hud/Succs.h"
#include "battle/map/LevelTable.h"
#include "support/Battle.h"
#include "towers/TowerLevels.h"

namespace {

// A soldier's blow stops the dragon, and the fallen are replaced for ever.
TEST(Stalemate, NoNumberOfBarracksHoldsTheDragonForEver) {
    support::Battle game;
    for (const int upgrades : {0, 2}) {
        for (const std::size_t barracks : {1, 4, 10}) {
            SCOPED_TRACE(testing::Message() << barracks << " of level " << upgrades + 1);
            game.enter({.waves = {{{100}}}}, kBossLevel, 2);
            std::vector<BuildPnt*> points = game.map()->buildPnts();
            // The map must have ten build points, since resize would pad a shorter list with null
            // pointers.
            points.resize(barracks);
            for (BuildPnt* point : points) createTowerOfType(WARRIOR_LV1)->standOn(point);
            game.wait(1);
            for (const auto& tower : game.map()->standingTowers()) {
                for (int step = 0; step < upgrades; ++step) tower->upgradeTower();
                tower->setGatherPoint({700, 550});
            }
            game.start();
            const double start = game.now();
            while (!drive::find<Lose>() && !drive::find<Succs>()) {
                // A failed ASSERT returns from the test, so a battle without an end cannot keep
                // this loop running.
                ASSERT_LT(game.now() - start, 3600);
                game.wait(10);
            }
        }
    }
}

}  // namespace
