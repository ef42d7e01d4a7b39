/*
 * Declares the victory overlay, whose main nodes are made in initSuccs and then revealed by a
 * sequence of small steps. The node tree owns them, and the pointers here only refer to them.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"

/// The overlay that closes a won battle. It reveals the stars and crystals, which the map has stored already.
class Succs : public engine::Layer {
public:
    // Gives an empty overlay whose pointers are still null; createSuccs also fills it.
    static engine::Ref<Succs> create() { return engine::make<Succs>(); }
    static engine::Ref<Succs> createSuccs(int stars, int crystals);
    bool initSuccs(int stars, int crystalReward);

    // Nothing in the class sets these two. Only the restart button reads them, so the owner can
    // fill them in after createSuccs.
    int level = 0;
    int difficulty = 0;

private:
    engine::MenuItem* addButton(engine::Menu* menu, std::string_view normal, std::string_view pressed,
                                std::string_view caption, std::function<void()> action);
    void addButtons();
    void addRewards();

    void setSuccPicAni();
    void setCotinueBtnAni() { revealButton(continueBtn, -1); }
    void setResetBtnAni() { revealButton(restartBtn, 1); }
    void revealButton(engine::MenuItem* button, int side);
    void showStar(int count);
    void showCrys(int count);

    void CallBack_Continue();
    void CallBack_Restart();

    engine::Vec2 centre;
    int crystals = 0;
    engine::MenuItem* continueBtn = nullptr;
    engine::MenuItem* restartBtn = nullptr;
    engine::Sprite* emblem = nullptr;
    engine::Sprite* rewardPlate = nullptr;
    engine::Sprite* crystalIcon = nullptr;
    engine::Label* crystalLabel = nullptr;
};
