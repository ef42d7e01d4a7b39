#pragma once

#include <array>

#include "engine/scene/Label.h"

/// One level on the world map: a flag with the chapter's name and the stars won. Tapping it opens the level's entry.
class WorldMapFlag : public engine::Sprite {
public:
    static constexpr float kScale = 0.85f;

    static engine::Ref<WorldMapFlag> createBySceneId(int level) { return engine::create<WorldMapFlag>(level); }
    bool init(int level) { return initBySceneId(level); }
    bool initBySceneId(int level);

    /// 0 not won, 1 won on Normal, 2 on Hard, 3 on Crazy.
    int getType() const { return type; }
    void setType(int value) { type = value; }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }

    /// For types 0 and 1, shows the flag of a level that lies behind the player.
    void changeType(int newType);
    /// Shows the flag of the newest level.
    void setHalfTreeBlur(bool blur);
    /// Lights all three stars.
    void setStarClose();
    void startSuccessAnimation();
    void starAnimation();
    /// Makes flag, name and stars transparent. They can still be tapped.
    void makeUnseen();
    void setStarShine(int) {}
    void delayReplaceScene(float) {}

    engine::Sprite* flagPic = nullptr;

private:
    void addStars(int result);
    void addNameAndShadow();
    void listenForTaps();

    std::array<engine::Sprite*, 3> stars{};
    engine::Label* nameLabel = nullptr;
    int type = 0;
    int level = 0;
    bool touched = false;
};
