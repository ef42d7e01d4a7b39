#include "bench/BusyBattle.h"

#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "core/GameData.h"
#include "drive/Look.h"
#include "towers/OriTower.h"
#include "towers/TowerLevels.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kLevel = 11;
constexpr int kMonsterKinds = 11;
constexpr int kLives = 20;
// Enough that the crowd reaches every tower, and little enough that some of it dies on the way.
constexpr float kMonsterHealth = 600;
constexpr TowerType kTopLevels[] = {ARCHER_LV4, GUN_LV4, MAGE_LV4, WARRIOR_LV4,
                                    ARCHER_LV5, GUN_LV5, MAGE_LV5, WARRIOR_LV5};

/// The rest of the lane from a point, and then up and down all of it for minutes. A monster that got through would
/// flash the screen red, and such a frame is far cheaper than the others.
Lane patrol(const Lane& lane, std::ptrdiff_t from) {
    Lane walk(lane.begin() + from, lane.end());
    for (int lap = 0; lap < 4; ++lap) {
        walk.insert(walk.end(), lane.rbegin() + 1, lane.rend());
        walk.insert(walk.end(), lane.begin() + 1, lane.end());
    }
    return walk;
}

}  // namespace

BusyBattle::BusyBattle(drive::Driver& game, int monsters) : game_(game), monsters_(monsters) {
    game.battle(1, kLevel, 0);
    map_ = drive::find<BaseMap>();
    for (const Road& road : readRoads(PropertyList::read(roadsFileName(kLevel))).value) {
        lanes_.insert(lanes_.end(), road.begin(), road.end());
    }
    buildTowers();
    for (int i = 0; i < monsters; ++i) spawn(static_cast<double>(i) / monsters);
    play(120);
}

void BusyBattle::buildTowers() {
    const std::vector<BuildPnt*> points = map_->buildPnts();
    const auto typeAt = [](std::size_t i) { return kTopLevels[i % std::size(kTopLevels)]; };
    for (std::size_t i = 0; i < points.size(); ++i) {
        createTowerOfType(typeAt(i))->standOn(points[i]);
        points[i]->groundBtn->setVisible(false);
    }
    game_.wait(1);

    // A barracks can only be built at level 1.
    for (std::size_t i = 0; i < points.size(); ++i) {
        OriTower* tower = points[i]->tower();
        if (tower->getTowerType() != WARRIOR_LV1) continue;
        tower->upgradeTower();
        tower->upgradeTower();
        levelOf(typeAt(i)) == 5 ? tower->upgrade1() : tower->upgrade2();
    }
}

void BusyBattle::spawn(double share) {
    const Lane& lane = lanes_[spawned_ % lanes_.size()];
    const auto behind = static_cast<int>(share * static_cast<double>(lane.size() - 1));
    OriMonster* monster = map_->spawnMonster(spawned_++ % kMonsterKinds, patrol(lane, behind));
    monster->setMaxHp(kMonsterHealth);
    monster->setNowHp(kMonsterHealth);
}

void BusyBattle::frame() {
    GameData& data = *GameData::getInstance();
    data.life = kLives;
    while (data.monsterVec.size() < monsters_) spawn(0);
    game_.frame();
    game_.heard();  // or the driver's record of sounds would grow for as long as the battle lasts
}

void BusyBattle::play(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

}  // namespace bench
