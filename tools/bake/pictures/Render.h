#pragma once

#include <string>

#include "bake/Job.h"

namespace bake {

/// The job that renders a self-contained SVG document, at its own width and height, as an 8-bit RGBA PNG. An output
/// named ".epng" is written encrypted.
Job renderJob(std::string output, const std::string& svg);

/// The same for a document that takes long to compose, and depends on nothing but `inputs`.
Job renderJob(std::string output, std::string_view inputs, std::function<std::string()> compose);

}  // namespace bake
