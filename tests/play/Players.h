// Ways to play the battle that is on screen, from well to not at all.
#pragma once

#include "play/Commander.h"
#include "support/Visitor.h"

namespace play {

inline constexpr const char* kDifficulties[] = {"Normal", "Hard", "Crazy"};

using Player = Outcome (*)(Commander&);

/// Knows the level's waves, buys what they call for, and uses the map skills.
Outcome referencePlayer(Commander& commander);
/// Builds a fixed mix near the road, five towers at a time, raising those as far as it can before it builds more. It
/// looks at no monster and uses no map skill.
Outcome plainPlayer(Commander& commander);
/// Puts a level-1 tower of a fixed mix on most points near the road, and only then upgrades. It too looks at no
/// monster and uses no map skill.
Outcome spreadingPlayer(Commander& commander);
/// Puts a level-1 archer on every build point that its gold can pay for.
Outcome archersOnlyPlayer(Commander& commander);
/// Builds nothing but the one tower without which the dragon's level does not start.
Outcome idlePlayer(Commander& commander);

/// Enters a battle with no menu on the way, and has the player fight it.
Outcome playBattle(drive::Driver& game, Player player, int level, int difficulty, int percentOfGold = 100);

/// On the skill tree's page: spends the stars as the reference player does.
void buySkills(Visitor& game);

}  // namespace play
