#pragma once

#include "engine/widgets/Button.h"

class BaseMap;
class OriTower;

/// A spot on the map where one tower can stand, as its child. Tapping the bare ground opens the build menu.
class BuildPnt : public engine::Sprite {
public:
    static constexpr const char* kName = "buildPnt";
    enum Style : int { kPlainGround = 1, kBlankGround, kTowerGround };

    static engine::Ref<BuildPnt> createTower(int style) { return engine::create<BuildPnt>(style); }
    bool init(int style);

    BaseMap* map() const;
    /// Null while the spot is empty.
    OriTower* tower() const;
    /// The enemy takes the tower: its menu and rally ring go with it, and the ground is ready for a new one.
    void loseTower();

    void showRefreshRecipe();
    /// Empties the map's input layer, so it closes more than this point's own menu.
    void hideRefreshRecipe();
    /// Closes every ring menu on the map.
    void hideAllRecipe();
    void smokeFx() {}
    void limitMenuRepeatOpen(float /*seconds*/) {}

    engine::Button* groundBtn = nullptr;
    bool isRecipeOpen = false;
};
