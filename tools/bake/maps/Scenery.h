#pragma once

#include <string>
#include <vector>

#include "bake/maps/Terrain.h"
#include "bake/pictures/Sheets.h"

namespace bake {

/// One drawing put down on the map.
struct Prop {
    std::string id;
    std::string colour;  ///< optional: for the parts of it that are drawn in currentColor
    Point foot;
    double scale = 1;
    double halfWidth = 0;  ///< scaled, like the height
    double height = 0;     ///< 0 for what lies flat on the ground
    bool glows = false;
};

/// What the level places by hand, then what its land grows in the room that is left; from the back to the front.
/// Nothing that stands covers a road or a build point. `lands` is the sheet of the lands, which imports the drawings.
std::vector<Prop> arrangeScenery(const Level& level, const Terrain& terrain, const Sheet& lands);

}  // namespace bake
