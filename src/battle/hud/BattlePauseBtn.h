#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The pause panel: restart, exit, and the switches for music, effects and frame rate. It waits above the screen, and
/// the game pauses only once it has come all the way down.
class BattlePauseBtn : public engine::Layer {
public:
    static engine::Ref<BattlePauseBtn> create() { return engine::create<BattlePauseBtn>(); }
    bool init();

    /// From `slideIn` to `slideOut`.
    bool isOpen() const { return isPanelOpen; }
    /// Either slide replaces the other from wherever the panel is, and an unfinished `slideIn` never calls back.
    void slideIn(std::function<void()> arrived);
    void slideOut();

    /// Pauses the whole game. The scene that follows the battle resumes it.
    void pause() override;

    int level = 0;
    int difficulty = 0;

private:
    void initSettins();
    void pauseSettinBtns();
    void addCloseButton();
    void addSwitch(int tag, std::string_view picture, float x, bool isOn);
    void flipSwitch(engine::Sprite* icon);
    static void setCloseIcon(engine::Sprite* icon);
    void close();
    void leaveThroughDoors(const std::function<engine::Ref<engine::Scene>()>& nextScene);

    engine::Sprite* container = nullptr;
    bool isPanelOpen = false;
};
