#pragma once

#include "bake/Job.h"

namespace bake {

/// An mp3 or wav file for each score in the sources under sound/.
void planSounds(const fs::path& sources, Plan& plan);

}  // namespace bake
