#pragma once

#include "drive/Driver.h"

namespace abuse {

struct TourPlan {
    int level = 4;
    int difficulty = 0;
    bool draws = false;
};

/// From the launch through every screen, and a battle with every tower, monster and item and both endings. It opens
/// the screens directly, so it gets through where buttons have no picture or the saved game makes no sense.
void tour(drive::Driver& game, const TourPlan& plan);

}  // namespace abuse
