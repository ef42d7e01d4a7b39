#pragma once

#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class BaseMap;
class OriTower;

/// The transparent layer on top of the map, in the map's coordinates. It drags the map, takes the aim of skills and
/// rally points, and holds the ring menus, all of which it drops whenever a touch on the map begins.
class BattleMapTouch : public engine::Layer {
public:
    static constexpr int kGatherRingTag = 1001;

    static engine::Ref<BattleMapTouch> create() { return engine::create<BattleMapTouch>(); }
    bool init();

    BaseMap* map() const;

    // Each of these arms the layer for one tap.

    /// Falling ice.
    void CallBack_skill1();
    /// Two reinforcements.
    void CallBack_skill2();
    void CallBack_skill3();
    void setFreezeTouchShield();
    /// A new rally point for `gatherTower`.
    void setPplGatherRing();

    void removeAllListener();
    /// Stops waiting for a rally point, and removes the ring.
    void removeGatherFlagTouch();
    void removeTouchShield() { disarm(touchShieldListener); }

    engine::Weak<OriTower> gatherTower;

private:
    using Listener = engine::Weak<engine::TouchListener>;
    using Began = bool (BattleMapTouch::*)(const engine::Touch&);
    using Ended = void (BattleMapTouch::*)(const engine::Touch&);

    void arm(Listener& listener, Began began, Ended ended);
    static void disarm(Listener& listener);
    void removeSkill1TouchListen() { disarm(skill1Listener); }
    void removeSkill2TouchDefend() { disarm(skill2Listener); }
    void removeSkill3TouchDefend() { disarm(skill3Listener); }
    void removeFreezeTouchShield() { disarm(freezeListener); }

    void setTouchShield();
    bool onShieldTouchBegan(const engine::Touch& touch);
    void onShieldTouchMoved(const engine::Touch& touch);
    void onShieldTouchEnded();
    void showCoordinates(engine::Vec2 point);

    bool CallBack_onSkill1TouchBegan(const engine::Touch& touch);
    void CallBack_onSkill1TouchEnded(const engine::Touch& touch);
    bool onSkill2TouchBegan(const engine::Touch& touch) { return CallBack_onSkill1TouchBegan(touch); }
    void onSkill2TouchEnded(const engine::Touch& touch);
    bool onSkill3TouchBegan(const engine::Touch&) { return true; }
    void onSkill3TouchEnded(const engine::Touch& touch);
    bool onFreezeTouchBegan(const engine::Touch&) { return true; }
    void onFreezeTouchEnded(const engine::Touch& touch);
    bool isGatherTowerStanding() const;
    bool Callback_setGather(const engine::Touch& touch);
    void Callback_setGatherRemove(const engine::Touch& touch);

    void addMark(std::string_view picture, engine::Vec2 point, float seconds);
    void addGatherFlag(engine::Vec2 point) { addMark("clickFlashTip.png", point, 1.5f); }
    void addWrongPlace(engine::Vec2 point) { addMark("close.png", point, 1.5f); }

    Listener touchShieldListener;
    Listener skill1Listener;
    Listener skill2Listener;
    Listener skill3Listener;
    Listener freezeListener;
    Listener gatherListener;
    engine::Weak<engine::Sprite> gatherRing;
    engine::Weak<engine::Label> debugLabel;
    engine::Size winSize;
    bool isDragging = false;
    bool isGatherSet = false;
    bool isSkill2UsedBeforeStart = false;
};
