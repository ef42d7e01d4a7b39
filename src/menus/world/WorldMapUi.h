#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

class Laohuji;
class Rank;

/// The HUD over the world map: the slot's stars and crystals, the leaderboard, the slot machine, and the buttons that
/// lead to the other pages.
class WorldMapUi : public engine::Layer {
public:
    static engine::Ref<WorldMapUi> create() { return engine::create<WorldMapUi>(); }
    bool init();

    /// The reward of the slot machine's video. It is kept even if the map has been left meanwhile.
    static void Callback_laohujiReward();

    /// The pulses, sounds and bump of the map with which the buttons land.
    void setShakeAni();
    void delayAudio_flyIn();
    void delayAudio_flyEnd();
    /// Opens the shop (0), the skill tree (1) or the extras page (2).
    void delayReplaceSceneById(int id);
    void shakeMapScale(float delay);

    /// The machine of the newest map.
    static inline engine::Weak<Laohuji> laohuji;

private:
    void onEnterFinished() override;
    void addPageButtons();
    void addScorePlate();
    void addExitButton();
    void addLeaderboard();
    void addSlotMachine();
    engine::Button* addTopButton(const char* picture, const char* name, float offsetX);
    engine::Button* addRankArrow(const char* name, float x);
    void pressPageButton(engine::Button& button, int id, engine::TouchPhase phase);
    void dismissLeaderboard();
    void flyIn();
    engine::Vec2 topRow(float offsetX) const;
    std::array<engine::Node*, 3> pageButtons() const { return {extrasBtn, upgradeBtn, shopBtn}; }
    std::array<engine::Node*, 4> topButtons() const { return {rankBtn, luckyBtn, exitBtn, rankNameBtn}; }
    engine::Node* mapPicture() const;

    Rank* rank = nullptr;
    Laohuji* slotMachine = nullptr;
    engine::Size winSize;
    bool flyInPending = true;
    bool busy = false;  ///< a page button is held, and its page about to open
    engine::Sprite* scorePlate = nullptr;
    engine::Label* starLabel = nullptr;
    engine::Label* crystalLabel = nullptr;
    engine::ImageView* rankPanel = nullptr;
    engine::Button* rankArrowLeft = nullptr;
    engine::Button* rankArrowRight = nullptr;
    engine::Button* exitBtn = nullptr;
    engine::Button* rankBtn = nullptr;
    engine::Button* luckyBtn = nullptr;
    engine::Button* rankNameBtn = nullptr;
    engine::Button* extrasBtn = nullptr;
    engine::Button* shopBtn = nullptr;
    engine::Button* upgradeBtn = nullptr;
};
