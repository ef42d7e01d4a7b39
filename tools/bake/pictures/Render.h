#pragma once

#include <string>

#include "bake/Job.h"

namespace bake {

/// The job that renders a self-contained SVG document, at its own width and height, as an 8-bit RGBA PNG. An output
/// named ".epng" is written encrypted.
Job renderJob(std::string output, std::string svg);

}  // namespace bake
