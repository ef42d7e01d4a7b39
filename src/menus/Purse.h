// The active save slot's crystals and stars. Whatever the store holds, no amount is ever negative.
#pragma once

#include <string>

int crystals();
void setCrystals(int amount);
/// Returns the new amount.
int addCrystals(int amount);

/// What a rewarded video pays, in the shop and at the slot machine.
inline constexpr int kVideoCrystals = 50;

int starsOwned();
/// Those not yet spent on the skill tree.
int starsLeft();
/// A number of stars against all that the levels give, as in "12/65".
std::string starTally(int stars);

/// Whether more than a day has passed since the last star from a video.
bool isDailyStarDue();
/// The same; if so, it also clears the slot's mark that today's star was taken.
bool renewDailyStar();
/// That mark, which only colours the texts that offer the star.
bool isDailyStarTaken();
void grantDailyStar();
