/*
 * Turns touches on the map into drags, closed menus and aimed actions. One listener, the shield,
 * watches touches for dragging and tapping, while each aimed action has its own listener slot,
 * filled by arm() and emptied once the action is done. A touch that begins on the shield empties
 * this layer, so what must outlast the next touch is added to the map instead. The layer has to be
 * a child of the map, since map() casts its parent.
 */
#include "battle/map/BattleMapTouch.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "towers/OriTower.h"
#include "towers/projectiles/IceBalls.h"
#include "towers/rings/RingGather.h"
#include "towers/soldiers/MapSkillPpl.h"

using namespace engine;

namespace {

/// A finger that goes further than this in one step, along either axis, is dragging.
constexpr float kDragStep = 5;
// Measured from the build point of the tower, in map coordinates.
constexpr float kGatherRange = 180;
// Offsets from the tapped point, one falling piece for each.
constexpr Vec2 kIceBallDrops[] = {{-30, 300}, {0, 350}, {30, 280}};
constexpr Vec2 kReinforcementPosts[] = {{-50, 40}, {50, 40}};
constexpr int kReinforcementZ = 9999;

// Limits for the map's position. On a window 1060 wide the standard xHalf is 400 and xMargin
// 116.6, so x stays between -516.6 and -283.4. With yBase 105.6, y stays between -345.6 and about
// -65.8. std::clamp needs the lower limit not to exceed the upper, so keep that in mind when
// changing a number.
struct DragBounds {
    float xHalf;
    float xMargin;
    float yLow;
    float yHigh;
    float yBase;

    Vec2 hold(Vec2 position) const {
        return {std::clamp(position.x, -xMargin - xHalf, xMargin - xHalf),
                std::clamp(position.y, -yBase - yLow, yBase - yHigh)};
    }
};

// The horizontal limits mostly scale with the window. The vertical ones are fixed, except on
// tablets, where they follow the window's height.
DragBounds dragBounds(Size window) {
    const auto width = [&](double share) { return static_cast<float>(window.width * share); };
    const DragBounds standard{width(1 / 2.65), width(0.11), 240, 171.42857f, 105.6f};
    const DragBounds longAndNarrow{width(1 / 3.07), width(0.06278), 282.35294f, 104.98688f, 18.016f};
    const DragBounds tablet{width(1 / 2.65), 65, window.height / 3, window.height / 3, 65};
    return byScreenClass(standard, longAndNarrow, tablet, standard);
}

}  // namespace

bool BattleMapTouch::init() {
    winSize = director().winSize();
    setTouchShield();
    return true;
}

BaseMap* BattleMapTouch::map() const {
    return static_cast<BaseMap*>(parent());
}

// Dragging and tapping. This listener comes before those that take aim, and swallows only the end of a drag.

void BattleMapTouch::setTouchShield() {
    touchShieldListener = listen({.began = [this](const Touch& touch) { return onShieldTouchBegan(touch); },
                                  .moved = [this](const Touch& touch) { onShieldTouchMoved(touch); },
                                  .ended = [this](const Touch&) { onShieldTouchEnded(); },
                                  .cancelled = [this](const Touch&) { isDragging = false; }});
}

bool BattleMapTouch::onShieldTouchBegan(const Touch& touch) {
    // The end of the previous drag may have left this true, and then the new touch would be kept
    // from the listeners that take aim.
    touchShieldListener->swallows = false;
    for (BuildPnt* point : map()->buildPnts()) {
        point->hideRefreshRecipe();
        // The menus of towers go when hideRefreshRecipe() empties this layer, so their flags have
        // to be reset here as well.
        if (OriTower* tower = point->tower()) tower->isMenuOpen = false;
    }
    if (global_isDrawPathCoodinateSwither) showCoordinates(toLocal(touch.location));
    return true;
}

void BattleMapTouch::onShieldTouchMoved(const Touch& touch) {
    // The map follows even the smallest step, but a touch becomes a drag only after a step of more
    // than 5 along one axis. A step of (3, 4) still counts as a tap, (6, 0) does not. Once set,
    // the flag holds until the touch ends or is cancelled.
    if (std::abs(touch.delta.x) > kDragStep || std::abs(touch.delta.y) > kDragStep) isDragging = true;
    map()->setPosition(dragBounds(winSize).hold(map()->position() + touch.delta));
}

void BattleMapTouch::onShieldTouchEnded() {
    // Decided at the last moment: swallowing the end of a drag keeps an armed skill from going off
    // where the finger lifts. The flag must be read before it is cleared below.
    touchShieldListener->swallows = isDragging;
    if (!isDragging) map()->roleMenu->removeTowerInfo();
    isDragging = false;
}

void BattleMapTouch::showCoordinates(Vec2 point) {
    const std::string text = fmt::format("{},{}", static_cast<int>(point.x), static_cast<int>(point.y));
    debugLabel = addChild(shadowedLabel(text, 12));
    debugLabel->setGlobalZOrder(9999);
    debugLabel->setScale(2);
    debugLabel->setPosition(point);
}

// Taking aim.

void BattleMapTouch::arm(Listener& listener, Began began, Ended ended) {
    // Arming twice replaces the old listener. Otherwise both would answer the same tap.
    disarm(listener);
    listener = listen({.swallows = true,
                       .began = [this, began](const Touch& touch) { return (this->*began)(touch); },
                       .ended = [this, ended](const Touch& touch) { (this->*ended)(touch); }});
}

void BattleMapTouch::disarm(Listener& listener) {
    if (listener) listener->remove();
    listener = nullptr;
}

// Drops the aiming listeners but not the shield, which has its own removeTouchShield().
void BattleMapTouch::removeAllListener() {
    removeSkill1TouchListen();
    removeFreezeTouchShield();
    removeSkill2TouchDefend();
    removeSkill3TouchDefend();
    removeGatherFlagTouch();
}

void BattleMapTouch::addMark(std::string_view picture, Vec2 point, float seconds) {
    Sprite* mark = addChild(make<Sprite>(picture));
    mark->setPosition(point);
    // The mark removes itself once it has faded.
    mark->run(sequence(fadeOut(seconds), removeSelf()));
}

void BattleMapTouch::CallBack_skill1() {
    arm(skill1Listener, &BattleMapTouch::CallBack_onSkill1TouchBegan, &BattleMapTouch::CallBack_onSkill1TouchEnded);
}

bool BattleMapTouch::CallBack_onSkill1TouchBegan(const Touch& touch) {
    addMark("clickFlashTip.png", toLocal(touch.location), 2);
    return true;
}

void BattleMapTouch::CallBack_onSkill1TouchEnded(const Touch& touch) {
    Audio::sceneSkill1End();
    for (const Vec2 drop : kIceBallDrops) addChild(FreezeSkill::create())->attack(toLocal(touch.location) + drop);
    map()->roleMenu->startSkill1Cool();
    // Disarming ends the aim, so each arming is good for one cast.
    removeSkill1TouchListen();
}

void BattleMapTouch::CallBack_skill2() {
    arm(skill2Listener, &BattleMapTouch::onSkill2TouchBegan, &BattleMapTouch::onSkill2TouchEnded);
}

// A refused tap returns before the cool-down and the disarming. The skill stays armed, and a later
// tap is taken once isBeforeStart() is false.
void BattleMapTouch::onSkill2TouchEnded(const Touch& touch) {
    // The first wave waits for ever, so without this limit the player could raise an army before it.
    if (map()->isBeforeStart() && std::exchange(isSkill2UsedBeforeStart, true)) return;
    Audio::sceneSkill2();
    Audio::heroBuild2();
    for (const Vec2 post : kReinforcementPosts) {
        // These go on the map, not on this layer, which is emptied when the next touch begins.
        // BaseMap::loseReinforcements() also looks for them among the map's children.
        map()->addChild(MapSkillPplA::create(toLocal(touch.location) + post), kReinforcementZ);
    }
    map()->roleMenu->startSkill2Cool();
    removeSkill2TouchDefend();
}

void BattleMapTouch::CallBack_skill3() {
    arm(skill3Listener, &BattleMapTouch::onSkill3TouchBegan, &BattleMapTouch::onSkill3TouchEnded);
}

void BattleMapTouch::onSkill3TouchEnded(const Touch& /*touch*/) {
    map()->roleMenu->startSkill3Cool();
    removeSkill3TouchDefend();
}

void BattleMapTouch::setFreezeTouchShield() {
    arm(freezeListener, &BattleMapTouch::onFreezeTouchBegan, &BattleMapTouch::onFreezeTouchEnded);
}

void BattleMapTouch::onFreezeTouchEnded(const Touch& touch) {
    Audio::useItemIce();
    map()->addChild(Freeze::create())->attack(toLocal(touch.location));
    removeFreezeTouchShield();
}

// Rally points.

void BattleMapTouch::setPplGatherRing() {
    // Clears the ring and listener of an earlier aim first, so they are gone even if the tower no
    // longer stands.
    removeGatherFlagTouch();
    if (!isGatherTowerStanding()) return;
    gatherRing = addChild(RingGather::create());
    gatherRing->setPosition(gatherTower->parent()->position());
    gatherRing->setTag(kGatherRingTag);
    arm(gatherListener, &BattleMapTouch::Callback_setGather, &BattleMapTouch::Callback_setGatherRemove);
}

bool BattleMapTouch::isGatherTowerStanding() const {
    // A removed tower may still be held by someone else, so the reference alone is not enough:
    // without a parent it has no place on the map.
    return gatherTower && gatherTower->parent();
}

bool BattleMapTouch::Callback_setGather(const Touch& touch) {
    if (!isGatherTowerStanding()) {  // a second finger has sold it
        removeGatherFlagTouch();
        return false;
    }
    const Vec2 point = toLocal(touch.location);
    const float away = distance(point, gatherTower->parent()->position());
    // Both ends are excluded: a tap 179 away is accepted, one at 180 or exactly on the build point
    // is not.
    if (away > 0 && away < kGatherRange) {
        addGatherFlag(point);
        gatherTower->setGatherPoint(point);
        Audio::gatherPoint();
        isGatherSet = true;
    } else {
        addWrongPlace(point);
    }
    // True for a wrong place too, so that the touch still reaches its end handler.
    return true;
}

void BattleMapTouch::Callback_setGatherRemove(const Touch& /*touch*/) {
    // After a wrong place the flag is still false, so the ring and the listener stay and the
    // player can try again.
    if (isGatherSet) removeGatherFlagTouch();
}

void BattleMapTouch::removeGatherFlagTouch() {
    removeChildByTag(kGatherRingTag);
    disarm(gatherListener);
    isGatherSet = false;
}
