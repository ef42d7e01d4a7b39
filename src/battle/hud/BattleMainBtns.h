#pragma once

#include <array>
#include <vector>

#include "battle/TowerType.h"
#include "core/ShopItem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/Button.h"

class BattleMapTouch;
class BattlePauseBtn;
class OriMonster;

/// The lives that the HUD showed last.
extern int recLife;
/// The gold label of the HUD whose video button was pressed last.
extern engine::Weak<engine::Label> global_battleMainUiGoldLabel;

/// The battle's head-up display: lives, gold and waves, the items and map skills, and the panels that open over them.
class BattleMainBtns : public engine::Layer {
public:
    static constexpr const char* kName = "mainBtns";
    static constexpr int kTowerInfoTag = 123133;

    static engine::Ref<BattleMainBtns> create() { return engine::create<BattleMainBtns>(); }
    bool init();

    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getDifficult() const { return difficult; }
    void setDifficult(int value) { difficult = value; }
    bool getIsWatchAds() const { return isWatchAds; }
    void setIsWatchAds(bool value) { isWatchAds = value; }

    void setLife(int lives);
    void setGold(int gold);
    void setBatch(int current, int count);
    /// The reward of the HUD's video: gold.
    static void CallBack_watchAds();

    /// On screen, where the HUD's plate, buttons, items and map skills lie over the map, the start button among them
    /// while it shows.
    std::vector<engine::Rect> coveredAreas() const;

    void showTowerDetail(TowerType type);
    void removeTowerInfo() { removeChildByTag(kTowerInfoTag); }
    void showMonInfo(OriMonster* /*monster*/) {}
    void removeMonsterInfo() {}

    // The pause panel.

    void initSettings();
    void addSettings();
    void pauseAll();
    /// Resumes the game and closes the panel.
    void removeGameOption();
    /// Shuts the pause panel for good and puts the items out of use, before an overlay covers them.
    void endBattle();

    // Items and map skills.

    /// Applies a ShopItem.
    void shopSkill(int item);
    void startCoolTimers();
    void startSkill1Cool() { startSkillCool(skills[0]); }
    void startSkill2Cool() { startSkillCool(skills[1]); }
    void startSkill3Cool() { startSkillCool(skills[2]); }

    engine::Sprite* statusPlate = nullptr;
    engine::Sprite* pauseBtn = nullptr;
    engine::Label* lifeLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* batchLabel = nullptr;
    BattleMapTouch* touchLayer = nullptr;

private:
    struct SkillKind;
    struct Skill {
        const SkillKind* kind = nullptr;
        engine::Sprite* button = nullptr;
        engine::Label* label = nullptr;
        float remaining = 100;  // percent of the cool-down
        int shown = -1;
        bool isReady = false;
    };

    // BattleMainBtns.cpp
    void onEnterFinished() override;
    void drawFamily(engine::Canvas& canvas, const engine::Transform& toPixels) override;
    void addDimLayer();
    void addStatusPlate();
    void addPauseButton();
    void addVideoButton();
    void addMask();
    void addDifficultyLabel();
    void checkAdsBtnColor();
    void onPauseReleased();

    // BattleItems.cpp
    void addBag();
    void addItemBar();
    void addItemButton(int item);
    void lockItems();
    void onItemTouch(engine::Button& button, engine::TouchPhase phase);
    void useItem(engine::Button& button);
    void startClearAll();
    void clearMonsters();
    void frozenMonsters();
    void reFrozenMonsters();
    void attackAllMons();

    // BattleSkills.cpp
    void addSkillButtons();
    void addSkillButton(Skill& skill, const SkillKind& kind);
    static void showArmed(Skill& skill, bool isArmed);
    void pressSkill(Skill& skill);
    void startSkillCool(Skill& skill);
    void updateSkillCool(Skill& skill, float seconds);
    void updateSkill1Cool(float seconds) { updateSkillCool(skills[0], seconds); }
    void updateSkill2Cool(float seconds) { updateSkillCool(skills[1], seconds); }
    void updateSkill3Cool(float seconds) { updateSkillCool(skills[2], seconds); }

    int level = 0;
    int difficult = 0;
    bool isWatchAds = false;
    bool isBattleOver = false;

    engine::ColorLayer* dimLayer = nullptr;
    BattlePauseBtn* pausePanel = nullptr;
    engine::Button* videoBtn = nullptr;

    engine::Sprite* itemBar = nullptr;
    std::array<engine::Button*, kShopItemCount> itemBtns{};
    bool isPressArmed = false;
    bool isUsedInPress = false;

    std::array<Skill, 3> skills;
};
