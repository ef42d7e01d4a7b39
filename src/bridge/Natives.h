// What the Java activity can ask of the game, under the names that it knows. Any thread may call these: what changes
// the game waits for the start of the next frame.
#pragma once

#include <string>

namespace natives {

// The three ad-unit identifiers.
std::string d111();
std::string d1112();
std::string d11123();

inline constexpr int kFollowPageIndex = 4;
inline constexpr int kShareTextIndex = 5;
/// The store pages for 0 to 3, then the two above; anything else is empty.
std::string d1113(int index);

/// Whether a rewarded video is ready.
void cccvv(bool isReady);
/// A rewarded video has started.
void xxxaaaxx();
/// Holds all sound.
void rrrss1();
/// The player has earned the reward of that `RewardType`.
void gig111(int type);

}  // namespace natives
