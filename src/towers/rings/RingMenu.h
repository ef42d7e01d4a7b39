#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"

class BattleMainBtns;
class BattleMapTouch;
class RecipeSelectIcon;

/// A ring of icons over a build point, a child of the map's touch layer. It acts once, as soon as a finger comes down
/// on an icon that the gold can pay for, and goes when that finger lifts.
class RingMenu : public engine::Sprite {
public:
    /// Opens the menu: the ring grows, and only then do the icons appear.
    void setFadeinAni();

protected:
    void addRing(std::string_view picture, float openScale);
    /// Makes the icon take touches.
    void offer(RecipeSelectIcon* icon);
    BattleMapTouch* touchLayer() const;
    BattleMainBtns* hud() const;

    /// Where the middle of each icon will be, in the menu's own space, once the menu is open.
    virtual std::vector<engine::Vec2> iconPlaces() const = 0;
    virtual void addIcons() = 0;
    /// A finger has come down on the icon, affordable or not.
    virtual void onIconTouched(RecipeSelectIcon& /*icon*/) {}
    /// The icon is affordable.
    virtual void act(RecipeSelectIcon& icon) = 0;

    engine::Sprite* ringPic = nullptr;
    bool isDone = false;

private:
    void keepOnScreen();
    bool onTouchBegan(RecipeSelectIcon& icon, const engine::Touch& touch);
    void onTouchEnded();

    float openRingScale = 0;
};
