#pragma once

#include <span>
#include <vector>

#include "battle/map/LevelFiles.h"
#include "battle/monsters/OriMonster.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

class BattleMainBtns;
class BattleMapTouch;
class BuildPnt;
class EmyBirthPnt;
class OriTower;

/// What a battle's map does whatever the level: it holds the roads, build points and monsters, sends the waves, and
/// decides when the battle is won or lost.
class BaseMap : public engine::Layer {
public:
    enum AmbushLoss : int { LOSE_TOWERS, LOSE_REINFORCEMENTS, LOSE_HALF_THE_GOLD };

    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    void linkRoleMenu(BattleMainBtns* hud);

    /// In drawing order.
    std::vector<BuildPnt*> buildPnts() const;
    /// The towers that stand, in the order of their build points.
    std::vector<engine::Ref<OriTower>> standingTowers() const;
    /// The first wave has not been let loose yet.
    bool isBeforeStart() const { return !startBtn || startBtn->isVisible(); }
    /// Puts a monster of a wave-table type on the map; null, and nothing, for an unknown type.
    OriMonster* spawnMonster(int type, const Lane& lane);

    /// One ambush, as the chosen level and difficulty have it.
    void setMonsRescue();
    /// `type` is an AmbushLoss.
    void setMonsRescueType(int type);

    void update(float seconds) override;

    // The HUD is the map's sibling and the input layer its child, so both live as long as the battle.
    BattleMainBtns* roleMenu = nullptr;
    BattleMapTouch* touchLayer = nullptr;
    engine::Sprite* mapBg = nullptr;
    engine::Button* startBtn = nullptr;  ///< on the HUD, from the wave clock's first step

protected:
    // For the levels.

    static constexpr const char* kBossMapName = "boss001Map";

    void initMap();
    virtual void addOthers() {}
    virtual void setTowerPoint() {}
    void setBuildPntZOrder(BuildPnt* point);
    void setEmyBirthPnt(std::span<const engine::Vec2> points);
    void hideBirthPntByVec(std::vector<engine::Vec2> points) { noArrowPnts = std::move(points); }
    void biasBirthPnt(engine::Vec2 point, engine::Vec2 offset);
    void showBatchProgressBars();
    void drawPath();
    void onExit() override;

    int difficulty = 0;

private:
    // BaseMap.cpp: set-up and housekeeping.
    void onEnterFinished() override;
    void onExitStarted() override;
    void addBackground();
    void readLevelFiles();
    /// Each answers what is wrong with its file, or nothing.
    std::string setMonsData();
    std::string loadPathFromPlist();
    void initTouchLayer();
    void setMapPosition();
    void checkAndSetBuffNone();
    void checkAndPlayMonAudio();
    void drawPnt(const Lane& points, engine::Color color);

    // For a developer laying out a level: hung on a node, these let a finger drag it about.
    static bool CallBack_helpTouchBegan(const Node& node, const engine::Touch& touch) { return node.contains(touch); }
    static void CallBack_helpTouchMoved(Node& node, const engine::Touch& touch) {
        node.setPosition(node.position() + touch.delta);
    }
    static void CallBack_helpTouchEnded(Node& /*node*/, const engine::Touch& /*touch*/) {}
    static void var_dump(const Lane& /*points*/) {}

    // BaseMapWaves.cpp
    bool CallBack_birthPntTouchBegan(const EmyBirthPnt& point, const engine::Touch& touch);
    void setMonsWhenReady();
    bool isWaveReady();
    void startWave();
    void addWaveControls();
    void offerStart();
    void updateNextBatchBar();
    void CallBack_startBattle();
    void setBatchRepeatNum();
    void setMons();
    void showTipCircle(float wait, int times, engine::Vec2 pos, float scale);
    void showTipCircle_() { isTipCircleShowing = false; }

    // BaseMapAmbush.cpp
    void findAllTowersInMap() { mapTowers = standingTowers(); }
    void loseTowers();
    void loseReinforcements();

    // BaseMapEnding.cpp
    void endBattle();
    void defeat();
    void Succs();

    int level = 0;
    engine::Size winSize;

    int startGold = 0;
    int startLife = 0;
    int batchNum = 0;  // stays 0 when the level's files are broken, so that no wave comes
    std::vector<Wave> batchTable;
    std::vector<Road> movePnts;

    int batchIndex = -1;
    int groupIndex = 0;
    bool isLastBatchOut = false;
    bool isBattleRunning = false;

    std::vector<engine::Ref<EmyBirthPnt>> birthPnts;
    std::vector<engine::Vec2> noArrowPnts;
    engine::Vec2 biasPnt;
    engine::Vec2 biasOffset;

    bool isStartBtnCreated = false;
    engine::Sprite* nextBatchBarBg = nullptr;
    engine::ProgressBar* nextBatchBar = nullptr;
    float nextBatchPercent = 0;
    bool isNextBatchBarHidden = false;
    engine::Sprite* tipCircle = nullptr;
    bool isTipCircleShowing = false;

    std::vector<engine::Ref<OriTower>> mapTowers;
};
