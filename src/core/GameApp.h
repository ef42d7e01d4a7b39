#pragma once

#include <string>

#include "engine/Application.h"

/// The game as its platform sees it: the launch, and going to the background and back.
class GameApp final : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

/// Holds "true" from the first launch until the slot machine has handed out its gift.
inline constexpr const char* kWelcomeGiftKey = "isGrantCryAfterFirstOpen";

// The statistics of the launches. Each returns what it leaves in the store.

/// True once in the life of an installation, which also earns it the slot machine's gift.
bool isFirstOpen();
std::string recordFirstOpenTime();
std::string recordLastOpenTime();
/// Counts a day whenever more than 24 hours have passed since the launch that was counted last.
int refeshRetainDays();
void recordOpenNum();
