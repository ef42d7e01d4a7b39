#include "play/Players.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <ranges>

#include "battle/map/BuildPnt.h"
#include "battle/map/LevelTable.h"
#include "core/GameData.h"
#include "core/Skills.h"
#include "menus/shops/Icons.h"
#include "play/Forecast.h"
#include "towers/OriTower.h"
#include "towers/TowerLevels.h"

using namespace engine;

namespace play {
namespace {

GameData& data() {
    return *GameData::getInstance();
}

/// The numbers of the build points, the one with the lowest `rank` first.
std::vector<int> pointsBy(const Commander& commander, const std::function<float(Vec2)>& rank) {
    std::vector<int> order(commander.points.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int point) { return rank(commander.points[point]->position()); });
    return order;
}

/// Those with the most road in a new tower's range come first.
std::vector<int> pointsNearTheRoad(const Commander& commander) {
    return pointsBy(commander, [&](Vec2 place) {
        const auto isNear = [place](Vec2 step) { return distance(step, place) < kTowerLevels[ARCHER_LV1].range; };
        float rank = 0;
        for (const Road& road : commander.roads) rank -= static_cast<float>(std::ranges::count_if(road[1], isNear));
        return rank;
    });
}

/// Works down the list, waiting for the gold of each wish before the next.
Outcome fulfil(Commander& commander, const std::vector<Order>& wishes) {
    return commander.fight([&] {
        const auto next = std::ranges::find_if(wishes, [&](Order wish) { return commander.costOf(wish) > 0; });
        if (next != wishes.end()) commander.pursue(*next);
    });
}

class Reference {
public:
    explicit Reference(Commander& hands)
        : commander(hands),
          waves(readWavePlan(PropertyList::read(monstersFileName(data().sceneId, data().difficulty))).value.waves) {}

    void takeTurn() {
        useSkills();
        rethink();
        // What the wave before an ambush pays is kept for the repairs.
        const bool isAmbushNext = (wave == 3 || wave == 8) && wave + 1 < std::ssize(waves);
        if (order && !isAmbushNext) commander.pursue(*order);
    }

private:
    void rethink() {
        int worth = 0;
        for (const BuildPnt* point : commander.points) worth += point->tower() ? point->tower()->getBuildGold() : 0;
        const bool isNewWave = std::exchange(wave, commander.wave()) != commander.wave();
        if (isNewWave) forecast.emplace(commander, std::span(waves).subspan(wave));
        if (std::exchange(towersWorth, worth) != worth || isNewWave) order = forecast->bestOrder();
    }

    void useSkills() {
        // Reinforcements stay until they fall, so they are posted as soon as they come, on each road in turn.
        if (commander.isReady(MapSkill::Reinforce)) {
            const Lane& lane = commander.roads[posted++ % commander.roads.size()][1];
            commander.cast(MapSkill::Reinforce, lane[lane.size() * 2 / 3]);
        }
        if (!commander.isReady(MapSkill::Freeze)) return;
        for (const Ref<OriMonster>& monster : data().monsterVec) {
            const Vec2 place = monster->body->position();
            if (monster->getIceImmune() || distance(place, monster->getPntsVec().back()) > kLastStretch) continue;
            return commander.cast(MapSkill::Freeze, monster->getNextPnt());
        }
    }

    static constexpr float kLastStretch = 500;

    Commander& commander;
    const std::vector<Wave> waves;
    int wave = -1;
    int towersWorth = 0;
    std::size_t posted = 0;
    std::optional<Forecast> forecast;
    std::optional<Order> order;
};

/// The dragon walks west from tower to tower, and then smashes the rest from beyond an archer's range. So archers meet
/// her, reinforcements hold her among them, and long guns rise behind her.
void faceTheDragon(Commander& commander) {
    constexpr Vec2 kMiddle{750, 550};
    if (commander.isReady(MapSkill::Reinforce)) commander.cast(MapSkill::Reinforce, kMiddle);

    const auto dragon = std::ranges::find(data().monsterVec, BOSS_01, &OriMonster::getMonType);
    const bool hasCome = dragon != data().monsterVec.end();
    std::vector<int> points = pointsBy(commander, [](Vec2 place) { return -place.x; });
    if (!hasCome) {
        commander.pursue({points.back(), WARRIOR_LV5});
        points.pop_back();
    }
    for (const int point : points) {
        if (hasCome && commander.points[point]->position().x < (*dragon)->body->position().x + 100) return;
        const Order order{point, hasCome ? GUN_LV5 : ARCHER_LV4};
        if (commander.costOf(order) > 0) return commander.pursue(order);
    }
}

/// Builds and raises by chance, as a newcomer who has not yet learnt what each family is for.
class Mixer {
public:
    explicit Mixer(Commander& hands)
        : commander(hands), points(pointsNearTheRoad(hands)), draw(static_cast<unsigned>(std::rand())) {}

    void takeTurn() {
        if (!next || commander.costOf(*next) == 0) next = choose();
        if (next) commander.pursue(*next);
    }

private:
    std::optional<Order> choose() {
        std::vector<int> free;
        std::vector<Order> raises;
        for (const int point : points) {
            const OriTower* tower = commander.points[point]->tower();
            if (!tower) {
                free.push_back(point);
                continue;
            }
            const TowerType type = tower->getTowerType();
            const int level = levelOf(type);
            // A level-3 tower branches; the player takes whichever of the two it happens to tap.
            const int raised = level < 3 ? level + 1 : level == 3 ? 4 + static_cast<int>(draw() % 2) : 0;
            if (raised > 0 && commander.isOpen(withLevel(type, raised)))
                raises.push_back({point, withLevel(type, raised)});
        }
        const bool raisesNext = std::ssize(points) - std::ssize(free) >= kBeforeRaising && !raises.empty() &&
                                (free.empty() || draw() % 2 == 0);
        if (raisesNext) return raises[draw() % raises.size()];
        if (free.empty()) return std::nullopt;
        return Order{free[draw() % std::min(free.size(), kFewPoints)], nextFamily()};
    }

    TowerType nextFamily() {
        if (built++ < 2) return ARCHER_LV1;
        constexpr TowerType kDraws[] = {ARCHER_LV1, ARCHER_LV1, ARCHER_LV1, WARRIOR_LV1, MAGE_LV1, GUN_LV1};
        return kDraws[draw() % std::size(kDraws)];
    }

    static constexpr int kBeforeRaising = 4;
    static constexpr std::size_t kFewPoints = 3;

    Commander& commander;
    const std::vector<int> points;
    std::mt19937 draw;
    int built = 0;
    std::optional<Order> next;
};

void extendOpening(std::vector<TowerType>& opening, std::size_t family, int left,
                   std::vector<std::vector<TowerType>>& openings) {
    constexpr TowerType kFamilies[] = {ARCHER_LV1, WARRIOR_LV1, MAGE_LV1, GUN_LV1};
    if (left < kTowerLevels[ARCHER_LV1].buildGold) {
        if (std::ranges::count(opening, ARCHER_LV1) >= 2) openings.push_back(opening);
        return;
    }
    for (; family < std::size(kFamilies); ++family) {
        const int price = kTowerLevels[kFamilies[family]].buildGold;
        if (price > left || (family > 0 && std::ranges::count(opening, ARCHER_LV1) < 2)) continue;
        opening.push_back(kFamilies[family]);
        extendOpening(opening, family, left - price, openings);
        opening.pop_back();
    }
}

}  // namespace

Outcome referencePlayer(Commander& commander) {
    if (data().sceneId == kBossLevel) return commander.fight([&] { faceTheDragon(commander); });
    Reference player(commander);
    return commander.fight([&] { player.takeTurn(); });
}

Outcome plainPlayer(Commander& commander) {
    constexpr TowerType kMix[] = {ARCHER_LV1, WARRIOR_LV1, ARCHER_LV1, GUN_LV1, MAGE_LV1};
    const std::vector<int> points = pointsNearTheRoad(commander);
    // One of each first; then whatever stands is raised level by level, and only then does it spread out.
    std::vector<Order> wishes;
    for (std::size_t first = 0; first < points.size(); first += std::size(kMix)) {
        for (const int level : {1, 2, 3, 4, 5}) {
            for (std::size_t i = first; i < std::min(points.size(), first + std::size(kMix)); ++i) {
                const TowerType type = withLevel(kMix[i - first], level);
                if (commander.isOpen(type)) wishes.push_back({points[i], type});
            }
        }
    }
    return fulfil(commander, wishes);
}

Outcome spreadingPlayer(Commander& commander) {
    // Archers most, then barracks, a mage and a gun: eight level-1 towers for 760 gold.
    constexpr TowerType kMix[] = {ARCHER_LV1, WARRIOR_LV1, ARCHER_LV1, MAGE_LV1,
                                  ARCHER_LV1, GUN_LV1,     ARCHER_LV1, WARRIOR_LV1};
    std::vector<int> points = pointsNearTheRoad(commander);
    // Most points, not all: those with the least road in reach are left out.
    points.resize((points.size() * 3 + 3) / 4);
    // A level-1 tower on each first; then all that stand are raised a level at a time.
    std::vector<Order> wishes;
    for (const int level : {1, 2, 3, 4, 5}) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TowerType type = withLevel(kMix[i % std::size(kMix)], level);
            if (commander.isOpen(type)) wishes.push_back({points[i], type});
        }
    }
    return fulfil(commander, wishes);
}

Outcome mixingPlayer(Commander& commander) {
    Mixer player(commander);
    return commander.fight([&] { player.takeTurn(); });
}

Outcome openingPlayer(Commander& commander, std::span<const TowerType> opening) {
    const std::vector<int> points = pointsNearTheRoad(commander);
    std::vector<Order> wishes;
    for (std::size_t i = 0; i < points.size(); ++i) {
        wishes.push_back({points[i], i < opening.size() ? opening[i] : ARCHER_LV1});
    }
    return fulfil(commander, wishes);
}

std::vector<std::vector<TowerType>> sensibleOpenings(int gold) {
    std::vector<std::vector<TowerType>> openings;
    std::vector<TowerType> opening;
    extendOpening(opening, 0, gold, openings);
    return openings;
}

Outcome archersOnlyPlayer(Commander& commander) {
    const std::vector<int> points = pointsNearTheRoad(commander);
    return commander.fight([&] {
        for (const int point : points) commander.pursue({point, ARCHER_LV1});
    });
}

Outcome idlePlayer(Commander& commander) {
    if (data().sceneId == kBossLevel) commander.pursue({pointsNearTheRoad(commander).front(), ARCHER_LV1});
    return commander.fight([] {});
}

Outcome playBattle(drive::Driver& game, const Player& player, int level, int difficulty, int percentOfGold) {
    game.battle(1, level, difficulty);
    Commander commander(game);
    commander.limitSpending(percentOfGold / 100.0);
    return player(commander);
}

std::vector<Outcome> playEverySeed(drive::Driver& game, const Player& player, int level, int difficulty,
                                   int percentOfGold) {
    std::vector<Outcome> outcomes;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        std::srand(seed);
        outcomes.push_back(playBattle(game, player, level, difficulty, percentOfGold));
    }
    return outcomes;
}

std::ptrdiff_t winsOf(const std::vector<Outcome>& outcomes) {
    return std::ranges::count_if(outcomes, [](const Outcome& outcome) { return outcome.lives > 0; });
}

void buySkills(Visitor& game) {
    // Two nodes of a line at a time, since it is the second and the fourth that add damage.
    constexpr std::pair<SkillLine, int> kWishes[] = {{SKILL_WARRIORS, 2}, {SKILL_GUN, 2}, {SKILL_ARCHER, 2},
                                                     {SKILL_WARRIORS, 4}, {SKILL_GUN, 4}, {SKILL_ARCHER, 4}};
    const std::vector<Icons*> icons = drive::findAll<Icons>();
    for (const auto& [line, nodes] : kWishes) {
        for (int node = skillLevel(line); node < nodes; ++node) {
            game.tap(**std::ranges::find_if(
                icons, [node, column = line](Icons* icon) { return icon->col == column && icon->row == node; }));
            if (!drive::findText("BUY")) return;
            game.tap(game.text("BUY"));
        }
    }
}

}  // namespace play
