#pragma once

#include <string>
#include <vector>

#include "bake/sounds/Notes.h"
#include "bake/sounds/Orchestra.h"
#include "bake/sounds/Synthesis.h"

namespace bake {

/// Where something stands in the mix. Its level is its measured loudness beside the others', in decibels, so a
/// balance holds however loud an instrument happens to have been sampled.
struct Placing {
    double level = 0;
    double pan = 0;
};

struct Part : Placing {
    std::string name;
    Instrument instrument;
    int floor = 55;   ///< the key from which its chord tones count
    int shift = 0;    ///< in semitones
    double hold = 1;  ///< the share of its length for which a note is held
    std::vector<Note> notes;
};

struct Layer : Placing {
    Synthetic sound;
};

/// All that goes into one file, be it a piece of music or an effect.
struct Score {
    std::string output;
    std::string text;  ///< its lines of the source, without comments
    double loudness = 0;
    double tempo = 600;  ///< steps in a minute
    double hallSeconds = 0.7;
    double hallLevel = -16;
    double longestSeconds = 2;  ///< of an effect, which holds one of the few voices for as long as it rings
    double loopSteps = 0;       ///< none for an effect
    std::vector<Part> parts;
    std::vector<Layer> layers;
};

/// Reads the notation that assets/sound/README.md describes. What it throws names the line.
std::vector<Score> parseScores(const std::string& source);

}  // namespace bake
