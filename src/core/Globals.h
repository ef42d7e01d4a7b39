// State that several screens share and that is never saved. A screen's own handles, such as the labels that a
// reward has to reach, stand with that screen.
#pragma once

#include <array>
#include <atomic>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// The device.

/// The screen's shape, set at launch: 0 is about 16:9, 1 long and narrow, 2 a tablet, 3 anything else.
inline int global_phoneSizeType = 1;
/// The interface is in Chinese. Atomic because the Java side asks for the share text on its own thread.
inline std::atomic<bool> global_isCnSys = false;

/// The value for this screen's shape: `byScreenClass(0.65f, 0.55f, 0.65f, 0.65f)`.
template <class T>
T byScreenClass(T standard, T longAndNarrow, T tablet, T other) {
    return std::array{standard, longAndNarrow, tablet, other}.at(global_phoneSizeType);
}

// The look.

inline constexpr std::string_view global_gameFont = "Sansation_Bold.ttf";
inline constexpr float global_heroScale = 1.0f;
inline constexpr float global_monScale = 2.0f;
inline constexpr engine::Color global_heroLv2Color{255, 255, 197};
inline constexpr engine::Color global_heroLv3Color{255, 240, 255};

// The battle.

/// The player has called the first wave.
inline bool global_isStartBattle = false;
inline bool global_isBuildPntMenuOpen = false;
/// Where the build point of the tower tapped last lies on the map.
inline engine::Vec2 global_seletedBuildPntPos;

// The menus.

/// Confirming the shop or the skill tree then starts the pending battle.
inline bool global_isEnterShopOrUpgradeFromStory = false;
/// The Java side has a rewarded video ready.
inline bool global_isAVideoLoadFinish = false;
/// The player has shared the game during this run.
inline bool global_isShareGame = false;
/// The shop has paid this run's bonus for sharing.
inline bool global_isShareGameLimitOnce = false;

// Sound.

/// The effects started since the voices last ran out.
inline std::vector<int> global_audioSameTimePlayVec;

// Switches for a developer to flip; the game never does.

inline bool global_isBuildPntSwither = true;            ///< empty build points show and can be tapped
inline bool global_isDrawPathCoodinateSwither = false;  ///< marks the points of every road
inline bool global_isZOrderTipOnSwither = false;        ///< units show their drawing order
inline bool global_colliDrawSwither = false;            ///< mage bolts show their hit area
