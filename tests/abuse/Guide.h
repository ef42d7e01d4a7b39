// The way through the game from any screen, by taps alone. Where it leads nowhere, these throw.
#pragma once

#include "drive/Driver.h"

namespace abuse {

/// Whether a battle is on screen that has been neither won nor lost.
bool isBattleOpen();
/// Closes the pause panel, if it is open.
void unpause(drive::Driver& game);

/// From the title it takes that save slot.
void findWorldMap(drive::Driver& game, int slot);
/// From the world map. Where the level or the difficulty is still locked, it takes the nearest that is open.
void enterBattle(drive::Driver& game, int level, int difficulty);

}  // namespace abuse
