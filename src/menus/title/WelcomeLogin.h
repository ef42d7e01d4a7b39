/*
 * Declares the title layer, whose start button and save box take turns on the screen. init sets
 * the node pointers, so the methods that animate the nodes need it to have run. Resting positions
 * are stored beside them, because the animations take the nodes elsewhere for a while.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"

/// The title: the logo pops up, a start button drops in, and tapping it brings down the three save cards.
class WelcomeLogin : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene() { return engine::sceneWith(create()); }
    static engine::Ref<WelcomeLogin> create() { return engine::create<WelcomeLogin>(); }
    bool init();

    void startAllAniOnLogo();
    void startBtnAni();
    void startGroupAni() {}
    void setSaveMenuVisible();
    void setSaveMenuDisable();
    void Callback_saveClose();
    void shakeScreenY(float delay, int amount);
    void loginAudionById(int id);

private:
    // The logo's scale at rest, from which its pop, squash and breathing are worked out.
    static constexpr float logoScale = 0.63f;

    void onEnterFinished() override;
    void addLogo();
    void addSaveBox();
    void addStartButton();
    void addCreditsButton();
    void start();
    // Fifty above the top edge, where the start button waits to be dropped.
    engine::Vec2 aboveScreen() const { return {visibleSize.width / 2, visibleSize.height + 50}; }
    engine::Action breathing() const;
    engine::Action sound(int id);
    engine::Action quake(float delay, int amount);

    engine::Size visibleSize;
    engine::Vec2 logoPos;
    engine::Vec2 saveBoxPos;
    engine::Vec2 closePos;
    engine::Sprite* background = nullptr;
    engine::Sprite* logoBg = nullptr;
    engine::Sprite* logoTitle = nullptr;
    engine::Sprite* startBtn = nullptr;
    engine::Sprite* groupBtn = nullptr;  ///< would open the credits, but is never shown
    engine::Sprite* saveBox = nullptr;
    engine::Sprite* footer = nullptr;
    engine::MenuItem* closeItem = nullptr;
};
