#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

/// The overlay that closes a lost battle. It also keeps the rescue panel, the HUD's offer of a faster game.
class Lose : public engine::Layer {
public:
    static engine::Ref<Lose> create() { return engine::create<Lose>(); }
    bool init();

    /// Pauses the whole game. The scene that follows the battle resumes it.
    void pause() override;

    /// Shows the rescue panel beside the lives, building it the first time.
    static void setSosRewardBtn(engine::Label* lifeLabel);
    /// The reward of the rescue panel's video.
    static void CallBack_watchAds();

    int level = 0;
    int difficulty = 0;

private:
    void initSettins();
    void initMap();
    /// The shade takes every touch, so that none reaches the battle.
    static bool CallBack_maskTouchBegan(const engine::Touch& /*touch*/) { return true; }

    engine::Sprite* panel = nullptr;
};
