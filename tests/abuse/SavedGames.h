// Saved games to start from, written into the store before the launch.
#pragma once

#include <string>
#include <vector>

#include "abuse/Dice.h"

namespace abuse {

/// Some progress in that slot, enough to enter that level on that difficulty.
void saveProgress(Dice& dice, int slot, int level, int difficulty);
/// Every key that the game reads.
std::vector<std::string> allKeys();
/// What the game would never write.
std::vector<std::string> nonsenseValues();
/// Puts one of those under about half of the keys.
void saveNonsense(Dice& dice);

}  // namespace abuse
