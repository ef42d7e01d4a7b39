#pragma once

#include <vector>

#include "bake/sounds/Signal.h"

namespace bake {

/// Frequencies spread evenly over a stroke, with a glide from each to the next.
using Contour = std::vector<double>;

/// A sound that no instrument makes: a wave, filtered and shaped into a stroke, and struck once or more.
struct Synthetic {
    enum class Wave { Sine, Saw, Metal, Noise, Crackle };

    Wave wave = Wave::Sine;
    Contour pitch{440};  ///< of a crackle, its sparks in a second
    Contour lowPass;
    std::vector<Contour> bands;  ///< side by side; two or three make a vowel
    double sharpness = 2;        ///< of the bands

    double seconds = 0.2;
    double attack = 0.002;
    double fade = 3;  ///< 1 falls in a straight line; more falls sooner, less holds on

    double wobbleRate = 0;   ///< of the pitch
    double wobbleDepth = 0;  ///< in semitones
    double flutterRate = 0;  ///< of the loudness
    double roughness = 0;    ///< the pitch's random trembling, in semitones

    std::vector<double> starts{0};
    double scatter = 0;  ///< how far each stroke may be out of tune, in semitones
    double decay = 0;    ///< how much fainter each stroke is than the last, in decibels
};

Signal synthesize(const Synthetic& sound, unsigned seed);

}  // namespace bake
