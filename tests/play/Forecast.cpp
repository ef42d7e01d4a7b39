/*
 * Estimates which tower, on which build point, is worth its price against the next few waves. The
 * constructor lists the coming monsters as foes and works out once, through hitsOf, how often each
 * type of tower on each point would hit each of them. bestOrder then reads the towers that stand
 * now, adds up their harm to each foe with addHarm, turns it into one number with dangerOf, and
 * tries every open order against that. The table depends on the waves and not on what is built, so
 * one Forecast serves a whole wave while bestOrder is asked again after each change. It keeps a
 * reference to the Commander, which must outlive it.
 */
#include "play/Forecast.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/map/BuildPnt.h"
#include "battle/monsters/MonsterKinds.h"
#include "towers/OriTower.h"
#include "towers/TowerLevels.h"

using namespace engine;

namespace play {
namespace {

constexpr int kTypeCount = std::size(kTowerLevels);
constexpr int kWavesAhead = 4;
// The weight shrinks with each wave: 1 for the one under way, then 0.4, 0.16 and 0.064.
constexpr float kNextWaveUrgency = 0.4f;
constexpr float kSecondsApart = 1000;  // so that the forecast's waves never meet

/// What experience says of a tower.
struct Punch {
    float damage;
    float seconds;  ///< between hits
    float blast;    ///< how far along the road a hit reaches
};

// clang-format off
constexpr Punch kPunches[kTypeCount] = {
    {8, 0.8f, 0}, {16, 0.8f, 0}, {24, 0.8f, 0}, {39, 0.5f, 0}, {29, 0.6f, 0},   // arrows
    {10, 3, 60},  {20, 4, 60},   {40, 4, 60},   {30, 3, 300},  {65, 2, 60},     // guns
    {2, 2, 0},    {10, 2.5f, 0}, {20, 3, 0},    {40, 2, 0},    {30, 2, 0},      // soldiers
    {2, 1.7f, 90}, {2, 1.7f, 90}, {2, 1.7f, 90}, {20, 5.1f, 150}, {2, 3.4f, 300},  // mages, whose slowing counts as 2
};
// clang-format on

float damageTo(const OriMonster& foe, TowerType type, int bonus) {
    // Armour can make the result negative, as 8 damage against 10 armour gives -2; addHarm skips
    // anything that is not above 0. Mages and soldiers ignore armour here.
    const float damage = kPunches[type].damage + static_cast<float>(bonus);
    switch (withLevel(type, 1)) {
        case ARCHER_LV1: return foe.getArrowImmune() ? 0 : damage - foe.getArmor();
        case GUN_LV1: return foe.getGunImmune() ? 0 : damage - foe.getArmor();
        case MAGE_LV1: return foe.getIceImmune() ? 0 : damage;
        default: return damage;
    }
}

int bonusOf(TowerType type) {
    // A barracks adds its own level to the damage of every tower: level 3 makes an 8 into an 11.
    return withLevel(type, 1) == WARRIOR_LV1 ? levelOf(type) : 0;
}

/// The part of a road that a tower reaches.
struct Stretch {
    float length = 0;
    float middle = 0;  ///< from the road's start
};

Stretch stretchOf(const Lane& lane, Vec2 place, float range) {
    Stretch stretch;
    float walked = 0;
    for (std::size_t i = 1; i < lane.size(); ++i) {
        const float step = distance(lane[i - 1], lane[i]);
        walked += step;
        // A step counts as a whole or not at all, judged by its end point.
        if (distance(lane[i], place) >= range) continue;
        stretch.length += step;
        // Keeps a running mean weighted by length. Two steps of 20 that end at 100 and 120 give
        // first 100, then 100 + 20 * 20 / 40 = 110.
        stretch.middle += (walked - stretch.middle) * step / stretch.length;
    }
    return stretch;
}

}  // namespace

Forecast::Forecast(const Commander& eyes, std::span<const Wave> coming) : commander(eyes) {
    std::map<int, Ref<OriMonster>> kinds;
    for (int ahead = 0; ahead < std::min<int>(kWavesAhead, std::ssize(coming)); ++ahead) {
        float second = kSecondsApart * static_cast<float>(ahead);
        for (const Group& group : coming[ahead]) {
            // The groups of a wave set out a second apart, at 1, 2, 3 and so on, and those of the
            // next wave from 1001.
            ++second;
            for (const MonsterBase& entry : group) {
                Ref<OriMonster>& kind = kinds[entry.getType()];
                // One monster of each type is made and shared by all its foes, only to be asked
                // for its speed, health, armour and immunities.
                if (!kind) kind = createMonsterOfType(entry.getType(), commander.roads[0][0]);
                foes.push_back(
                    {kind, entry.getRoadPoint(), second, std::pow(kNextWaveUrgency, static_cast<float>(ahead))});
            }
        }
    }
    hits.resize(commander.points.size());
    for (int point = 0; point < std::ssize(hits); ++point) {
        for (int type = 0; type < kTypeCount; ++type) hits[point].push_back(hitsOf({point, TowerType(type)}));
    }
}

std::vector<float> Forecast::hitsOf(Order tower) const {
    std::vector<Stretch> stretches;
    for (const Road& road : commander.roads) {
        stretches.push_back(
            stretchOf(road[1], commander.points[tower.point]->position(), kTowerLevels[tower.type].range));
    }
    // The moment at which the foe passes the middle of the tower's stretch, so foes from different
    // roads can be compared.
    const auto arrival = [&](const Foe& foe) {
        return foe.setsOut + stretches[foe.road].middle / foe.kind->getRunSpeed();
    };
    std::vector<float> arrivals;
    for (const Foe& foe : foes) {
        if (stretches[foe.road].length > 0) arrivals.push_back(arrival(foe));
    }
    std::ranges::sort(arrivals);

    // A tower divides its shots among the foes in its range, and each shot hits all those in its blast.
    const Punch& punch = kPunches[tower.type];
    std::vector<float> counts;
    for (const Foe& foe : foes) {
        const float speed = foe.kind->getRunSpeed();
        // Counts the foes that pass within that distance, turned into seconds by this foe's speed.
        // The least is 1, since the foe itself is there even if its road is out of range.
        const auto crowdWithin = [&](float reach) {
            const auto first = std::ranges::lower_bound(arrivals, arrival(foe) - reach / speed);
            return std::max<float>(1, std::ranges::upper_bound(arrivals, arrival(foe) + reach / speed) - first);
        };
        const float length = stretches[foe.road].length;
        const float share = punch.blast > 0 ? crowdWithin(punch.blast) : 1;
        // A stretch of 200 at speed 50 lasts 4 seconds, so a tower that hits every 0.8 seconds
        // lands 5 hits on a lone foe. If four foes share the stretch, each gets 1.25. A blast that
        // catches several raises the share again, but never above one full series of hits.
        counts.push_back(length / speed / punch.seconds * std::min(1.0f, share / crowdWithin(length / 2)));
    }
    return counts;
}

void Forecast::addHarm(std::vector<float>& harm, Order tower, int bonus, float sign) const {
    for (std::size_t i = 0; i < foes.size(); ++i) {
        const OriMonster& kind = *foes[i].kind;
        const float damage = damageTo(kind, tower.type, bonus);
        // Divides the hits by those needed to kill, plus half a hit for waste. A foe of 40 health
        // under 8 damage needs 5.5, so 11 hits make a harm of 2. A sign of -1 takes a tower out
        // again.
        if (damage > 0) harm[i] += sign * hits[tower.point][tower.type][i] / (kind.getMaxHp() / damage + 0.5f);
    }
}

float Forecast::dangerOf(const std::vector<float>& harm) const {
    float danger = 0;
    // A foe without harm counts fully, one with a harm of 1 about 0.14 and with 2 about 0.02. More
    // fire on a foe that is nearly sure to fall gains little, so orders that cover the others win.
    for (std::size_t i = 0; i < foes.size(); ++i) danger += foes[i].urgency * std::exp(-2 * harm[i]);
    return danger;
}

std::optional<Order> Forecast::bestOrder() const {
    std::vector<Order> standing;
    int bonus = 0;
    for (int point = 0; point < std::ssize(hits); ++point) {
        if (const OriTower* tower = commander.points[point]->tower()) {
            standing.push_back({point, tower->getTowerType()});
            // Bonuses do not add up: the highest barracks decides.
            bonus = std::max(bonus, bonusOf(tower->getTowerType()));
        }
    }
    // A new barracks can raise the bonus for all towers, so the harm of those standing is worked
    // out for each bonus from the present one up. Lower rows stay at zero and are not read, since
    // newBonus is never below bonus.
    std::vector harmByBonus(kLevelsPerFamily + 1, std::vector<float>(foes.size()));
    for (int each = bonus; each <= kLevelsPerFamily; ++each) {
        for (const Order tower : standing) addHarm(harmByBonus[each], tower, each, 1);
    }
    const float danger = dangerOf(harmByBonus[bonus]);

    std::optional<Order> best;
    float bestGain = 0;
    for (int point = 0; point < std::ssize(hits); ++point) {
        for (int type = 0; type < kTypeCount; ++type) {
            const Order order{point, TowerType(type)};
            // Skipping a cost of 0 passes over finished and impossible orders, and also keeps the
            // division below from dividing by zero.
            if (!commander.isOpen(order.type) || commander.costOf(order) == 0) continue;
            const int newBonus = std::max(bonus, bonusOf(order.type));
            std::vector<float> harm = harmByBonus[newBonus];
            // An upgrade replaces the old tower, so its harm is taken out, at the same bonus with
            // which it was added, before the new one's goes in.
            if (const OriTower* old = commander.points[point]->tower())
                addHarm(harm, {point, old->getTowerType()}, newBonus, -1);
            addHarm(harm, order, newBonus, 1);
            // The cost is that of the whole order, though pursue pays it step by step. Lowering
            // the danger by 0.6 for 120 gold (0.005 each) beats lowering it by 1 for 250 (0.004).
            const float gain = (danger - dangerOf(harm)) / static_cast<float>(commander.costOf(order));
            // Starting from 0, this refuses orders that do not lower the danger, so the result can
            // be empty even with gold in hand. On a tie the earlier point and type stay.
            if (gain > bestGain) {
                bestGain = gain;
                best = order;
            }
        }
    }
    return best;
}

}  // namespace play
