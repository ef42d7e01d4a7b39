#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

/// The game's door transition: four panels close over the old scene, the logo plays, and they open on the new one.
/// The duration sets only how fast the panels slide; they always stay shut for the same time.
class TranEnvFx : public engine::Transition {
public:
    using Transition::Transition;

    static engine::Ref<TranEnvFx> create(float duration, engine::Ref<engine::Scene> next) {
        return engine::make<TranEnvFx>(duration, std::move(next));
    }

    void initAll();
    /// The doors have just closed: swaps the scenes behind them and starts the logo.
    void actionHalfFini();
    void showInstitialAds() { isSkipFirstShow = true; }
    void pageAniFinish() { finish(); }
    void loginAudionById(int id);

    /// Set once the first doors have closed, the earliest moment for an interstitial. None is shown at present.
    static inline bool isSkipFirstShow = false;

private:
    void onEnter() override;
    void addLogo();
    void removeLogo();
    engine::Sprite* addPanel(const char* name, engine::Vec2 corner);

    float holdTime = 2;
    engine::Size visibleSize;
    engine::Sprite* logoPic1 = nullptr;
    engine::Sprite* logoPic2 = nullptr;
    engine::Sprite* logoPic3 = nullptr;
};
