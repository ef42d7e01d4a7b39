#pragma once

#include "bake/Job.h"

namespace bake {

/// For each source under levels/: its roads, its three wave tables, its description and its map.
void planLevels(const fs::path& sources, Plan& plan);

}  // namespace bake
