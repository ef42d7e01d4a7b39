#pragma once

#include <functional>
#include <vector>

#include "battle/TowerType.h"
#include "battle/map/BaseMap.h"
#include "drive/Driver.h"

namespace play {

inline constexpr int kLives = 5;

/// A tower that a player wants on a build point, which is given by its place in `Commander::points`.
struct Order {
    int point = 0;
    TowerType type = ARCHER_LV1;
};

struct Outcome {
    int lives = 0;       ///< none after a defeat
    double seconds = 0;  ///< from the start button to the end
};

enum class MapSkill { Freeze, Reinforce };

/// A player's eyes and hands in the battle that is on screen. It acts by touches alone, and no faster than a person
/// can; what lies off the screen it misses. It throws if the battle does not end, or if a touch has begun a video.
class Commander {
public:
    explicit Commander(drive::Driver& game);

    /// Calls the first wave as soon as it is offered, and gives the player turn after turn until the battle is over.
    Outcome fight(const std::function<void()>& takeTurn);

    /// Builds or upgrades once toward the order, if the gold allows.
    void pursue(Order order);
    void sell(int point);
    bool isReady(MapSkill skill) const;
    void cast(MapSkill skill, engine::Vec2 place);

    /// From now on leaves all but this share of the battle's gold unspent, as a less thrifty player would waste it.
    void limitSpending(double share) { spendingShare = share; }
    int gold() const;
    /// The wave under way, from 0.
    int wave() const;
    /// The campaign has opened this kind of tower.
    bool isOpen(TowerType type) const;
    /// What it takes to carry out the order; 0 if it is done, or if the tower that stands there cannot become that.
    int costOf(Order order) const;

    const std::vector<BuildPnt*> points;
    const std::vector<Road> roads;

private:
    bool isOver() const;
    void touch(engine::Vec2 onScreen);
    void touch(const engine::Node& node);
    void openRing(int point);

    drive::Driver& game;
    BaseMap& map;
    engine::Sprite* skillButtons[2];
    double spendingShare = 1;
    int spent = 0;
};

}  // namespace play
