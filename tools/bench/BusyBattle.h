#pragma once

#include <vector>

#include "battle/map/Road.h"
#include "drive/Driver.h"

class BaseMap;

namespace bench {

/// A battle that is always at its height: level 11 with a top-level tower on each of its 19 build points, and a new
/// monster for each one that dies or gets through. It is never won or lost.
class BusyBattle {
public:
    /// Enters the level, leaving whatever was on screen, and plays until the towers are firing.
    BusyBattle(drive::Driver& game, int monsters);

    /// One frame, not drawn.
    void frame();
    void play(int frames);

private:
    void buildTowers();
    /// `share` is how much of its lane the monster has behind it.
    void spawn(double share);

    drive::Driver& game_;
    std::size_t monsters_;
    BaseMap* map_ = nullptr;
    std::vector<Lane> lanes_;
    int spawned_ = 0;
};

}  // namespace bench
