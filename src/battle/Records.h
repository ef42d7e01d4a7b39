// What the end of a battle leaves in the store.
#pragma once

// On Normal the stars go by the lives that are left; a harder win earns its own.
inline constexpr int kMostStarsOnNormal = 3;
inline constexpr int kStarsOnHard = 4;
inline constexpr int kStarsOnCrazy = 5;

struct Spoils {
    int stars = 0;
    int crystals = 0;
};

/// Scores a win, and credits it to the active save slot: the next level, any new stars, and the crystals.
Spoils recordVictory(int level, int difficulty, int lives);
/// Counts a defeat for the launch statistics.
void recordDefeat(int level);
