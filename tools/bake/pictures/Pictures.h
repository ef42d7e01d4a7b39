#pragma once

#include "bake/Job.h"

namespace bake {

/// Every picture of every sheet under art/.
void planPictures(const fs::path& sources, Plan& plan);

/// The typeface, under the name that the game asks for.
void planFont(const fs::path& sources, Plan& plan);

}  // namespace bake
