#pragma once

#include <string>

#include "bake/sounds/Signal.h"

namespace bake {

std::string encodeWav(const Signal& signal);

/// The first frame of the file says how much the format has added at either end, so that a decoder gives back exactly
/// as many samples as went in.
std::string encodeMp3(const Signal& signal);

/// An encoder that finds silence beyond the two ends blurs them, and the loop would tick where they meet. So it is
/// shown a little of what really comes before and after, and decoders are told to skip that too.
std::string encodeMp3Loop(const Signal& loop);

}  // namespace bake
