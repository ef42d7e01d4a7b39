#pragma once

#include <string>

#include "bake/sounds/Signal.h"

namespace bake {

std::string encodeWav(const Signal& signal);

/// The first frame of the file says how much the format has added at either end, so that a decoder gives back exactly
/// as many samples as went in.
std::string encodeMp3(const Signal& signal);

}  // namespace bake
