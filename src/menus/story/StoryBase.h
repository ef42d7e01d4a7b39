#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The dialogue before a battle. Each tap types a little more; the talk box's arrows then lead on.
class StoryBase : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene(int level, int difficulty);
    static engine::Ref<StoryBase> create() { return engine::make<StoryBase>(); }
    bool createGame(int level, int difficulty);

    /// Lays an unseen area over the screen that advances the dialogue.
    void setAni1();
    /// Not in use: replaces that area by a button that leads straight into the battle.
    void setAni2();
    void enterBattle();

private:
    void onEnter() override;
    void onContinue(std::function<void()> action);

    engine::Size visibleSize;
    int sceneId = 0;
    int difficulty = 0;
    engine::Sprite* continuePic = nullptr;
};
