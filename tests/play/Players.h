// Ways to play the battle that is on screen, from well to not at all.
#pragma once

#include <functional>
#include <span>

#include "play/Commander.h"
#include "support/Visitor.h"

namespace play {

inline constexpr const char* kDifficulties[] = {"Normal", "Hard", "Crazy"};

using Player = std::function<Outcome(Commander&)>;

/// Knows the level's waves, buys what they call for, and uses the map skills.
Outcome referencePlayer(Commander& commander);
/// Builds a fixed mix near the road, five towers at a time, raising those as far as it can before it builds more. It
/// looks at no monster and uses no map skill.
Outcome plainPlayer(Commander& commander);
/// Puts a level-1 tower of a fixed mix on most points near the road, and only then upgrades. It too looks at no
/// monster and uses no map skill.
Outcome spreadingPlayer(Commander& commander);
/// Draws the family of each next tower from the seed, archers about half the time and always for the first two, waits
/// for its price and builds it on one of the few free points with the most road in reach. Once four towers stand, it
/// raises them too. It looks at no monster and uses no map skill.
Outcome mixingPlayer(Commander& commander);
/// Builds those level-1 towers in the order given, on the points with the most road in reach, and then archers as the
/// kills pay for them.
Outcome openingPlayer(Commander& commander, std::span<const TowerType> opening);
/// Puts a level-1 archer on every build point that its gold can pay for.
Outcome archersOnlyPlayer(Commander& commander);
/// Builds nothing but the one tower without which the dragon's level does not start.
Outcome idlePlayer(Commander& commander);

/// The ways of spending that gold on level-1 towers, with at least two archers, until less than an archer's price is
/// left: archers first, then barracks, mages and guns.
std::vector<std::vector<TowerType>> sensibleOpenings(int gold);

/// The players who know nothing of the level: the raiser, the spreader and the mixer.
inline const Player kPlainPlayers[] = {plainPlayer, spreadingPlayer, mixingPlayer};

/// Enters a battle with no menu on the way, and has the player fight it.
Outcome playBattle(drive::Driver& game, const Player& player, int level, int difficulty, int percentOfGold = 100);

/// How many seeds a balance is judged by.
inline constexpr int kSeeds = 10;
/// Plays the battle once with each seed from 1 to `kSeeds`.
std::vector<Outcome> playEverySeed(drive::Driver& game, const Player& player, int level, int difficulty,
                                   int percentOfGold = 100);
std::ptrdiff_t winsOf(const std::vector<Outcome>& outcomes);

/// On the skill tree's page: spends the stars as the reference player does.
void buySkills(Visitor& game);

}  // namespace play
