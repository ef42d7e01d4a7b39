#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class WorldMapFlag;

/// The land between the battles: a picture that the player drags, with a flag for every level reached.
class WorldMap : public engine::Layer {
public:
    static constexpr const char* kName = "worldMap";

    /// The map under its HUD.
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<WorldMap> create() { return engine::create<WorldMap>(); }
    bool init();

    void setPath() {}
    /// Plants the flags that the player has already been shown.
    void setScenePnt();
    /// Plants the flag of a level that has just opened.
    void setNewSceneStreeAni(int level);
    /// Scrolls to the newest level.
    void setMapBias();
    /// Turns the last level's flag into a portal, once that level is open.
    void setRedTp();

    engine::Sprite* mapSprite = nullptr;

private:
    void onEnterFinished() override;
    void showFirstView();
    void listenForDrags();
    void setBlurred(bool blurred);
    engine::Vec2 keptInView(engine::Vec2 position) const;
    WorldMapFlag* plantFlag(int level);
    void pointAt(WorldMapFlag& flag, float pulseScale);

    float mapScale = 1;
    engine::Size winSize;
    std::vector<WorldMapFlag*> flags;  ///< by level
};
