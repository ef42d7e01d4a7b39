#pragma once

#include <optional>
#include <span>
#include <vector>

#include "play/Commander.h"

namespace play {

/// What a player who knows the level expects of its next few waves: how often each tower that could stand on each
/// build point would hit each monster, and so which tower is best worth its price.
class Forecast {
public:
    /// `coming` begins with the wave under way.
    Forecast(const Commander& commander, std::span<const Wave> coming);

    /// The order that lowers the danger most for its cost; none if nothing more can be built.
    std::optional<Order> bestOrder() const;

private:
    struct Foe {
        engine::Ref<OriMonster> kind;
        int road = 0;
        float setsOut = 0;
        float urgency = 0;
    };

    /// For each foe.
    std::vector<float> hitsOf(Order tower) const;
    /// For each foe, the share of its health that the tower takes when barracks add `bonus` to every hit.
    void addHarm(std::vector<float>& harm, Order tower, int bonus, float sign) const;
    /// Roughly, how many foes get through.
    float dangerOf(const std::vector<float>& harm) const;

    const Commander& commander;
    std::vector<Foe> foes;
    std::vector<std::vector<std::vector<float>>> hits;  // by build point, tower type and foe
};

}  // namespace play
