#pragma once

#include <string>
#include <vector>

#include "bake/Words.h"

namespace bake {

/// Times count in steps, which the score's tempo turns into seconds. Keys and velocities are MIDI's.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    double velocity = 0;
};

struct Chord {
    double end = 0;
    int root = 0;  ///< this and the rest are semitones above C
    int bass = 0;
    std::vector<int> tones;
};

/// What a line of notes is read against.
struct Setting {
    double bar = 0;  ///< with none, bar lines are not checked
    std::vector<Chord> chords;
    int floor = 0;  ///< the key from which chord tones count upward
};

/// "c4" is 60; "f#3", "bb5".
int keyOf(const std::string& pitch);

/// Adds "Dm F/A Bb:4 C7:4" to the end of the setting's chords.
void readChords(Words& words, Setting& setting);

/// A line shorter than the chords repeats until they end.
std::vector<Note> readNotes(const std::string& line, const Setting& setting);

}  // namespace bake
