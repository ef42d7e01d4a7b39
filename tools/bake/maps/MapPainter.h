#pragma once

#include "bake/Job.h"
#include "bake/levels/Level.h"

namespace bake {

/// The job that paints a level's battle map, by filling the slots of the sheet "map.svg" in `terrainFolder` with the
/// level's own roads, build points and scenery.
Job mapJob(const fs::path& terrainFolder, int number, const Level& level);

}  // namespace bake
