#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;
};

using Signal = std::vector<Frame>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// How loud it is while it sounds, in decibels of full scale, weighted roughly as the ear does. Pauses and tails do
/// not count, so a drum beat and a held chord can be compared.
double loudnessOf(std::span<const Frame> signal);
float peakOf(std::span<const Frame> signal);

/// Some samples do not swing evenly about zero, and would click when they are paused.
void removeOffset(Signal& signal);
void amplify(Signal& signal, double gain);
/// Bends the few tallest samples down, well short of full scale: an mp3 comes back a little taller than it went in.
void roundOffPeaks(Signal& signal);
/// Lengthens `mix` as needed. `pan` runs from -1, the left, to 1.
void mixInto(Signal& mix, const Signal& signal, double gain, double pan = 0);

/// What a stone hall answers to the signal. The answer takes `seconds` to die away.
Signal reverberation(const Signal& signal, double seconds);

/// Lays whatever rings on past `length` over the start, where it belongs when the signal repeats.
void foldIntoLoop(Signal& signal, std::size_t length);
/// Cuts off the silence before a sound, and fades it out where it has become too faint to hear or has run too long.
void trim(Signal& signal, std::size_t longest);

}  // namespace bake
