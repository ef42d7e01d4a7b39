#pragma once

/// How far the active save slot has come on the world map.
struct Progress {
    /// Reads both numbers, and repairs in the store what no game could have written, keeping every opened level.
    static Progress load();
    void save() const;

    int opened = 0;  ///< the highest level opened; one past the last just after the final victory
    int shown = 0;   ///< the highest level whose flag the map has shown: `opened`, or one less
};

/// The stored best result of a level: 0 not won, 1 to 3 stars on Normal, 4 won on Hard, 5 on Crazy.
int bestResult(int level);
