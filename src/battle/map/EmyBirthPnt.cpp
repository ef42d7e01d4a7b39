/*
 * Runs the marker of a birth point: an arrow turned by its place on the map, and a hidden bar that
 * holds the countdown. The marker starts put away, reBatchPnt() shows it and starts the ticks, and
 * the map's wave clock reads the percentage and starts a wave at 100.
 */
#include "battle/map/EmyBirthPnt.h"

#include "battle/map/BaseMap.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animation.h"

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.4f;
constexpr float kStepPercent = 2.5f;
// Indexed by Side, so the order must match the enumerators.
constexpr float kArrowRotations[] = {90, 0, 180};  // by side

}  // namespace

Ref<EmyBirthPnt> EmyBirthPnt::createBatch() {
    Ref<EmyBirthPnt> point = make<EmyBirthPnt>();
    return point->BatchPntInit() ? point : nullptr;
}

bool EmyBirthPnt::BatchPntInit() {
    readyBar = addChild(make<ProgressBar>("monHpBarBg.png"));
    readyBar->setVisible(false);
    readyBarFill = readyBar->addChild(make<Sprite>("monHpBar.png"));
    readyBarFill->setPosition(readyBar->size().centre());
    setScale(0.8f);
    putAway();
    return true;
}

void EmyBirthPnt::setArrowAni() {
    arrow = addChild(make<Sprite>());
    arrow->setRotation(kArrowRotations[getBirthPntDirection()]);
    if (Animation* animation = animations().find("arrowA")) {
        animation->frameDelay = 0.12f;
        animation->restoresPicture = true;
        arrow->run(repeatForever(animate(*animation)));
    }
}

// On a map of 1000 by 600 the centre is (500, 300). A point at (950, 450) is offset by (450, 150),
// and 450 * 300 is more than 150 * 500, so it lies on the right.
EmyBirthPnt::Side EmyBirthPnt::getBirthPntDirection() const {
    const Vec2 centre = static_cast<BaseMap*>(parent())->mapBg->size().centre();
    const Vec2 offset = position() - centre;
    // Compares the offsets as shares of the map's width and height.
    if (std::abs(offset.x * centre.y) <= std::abs(offset.y * centre.x)) return SIDE_TOP_OR_BOTTOM;
    return offset.x < 0 ? SIDE_LEFT : SIDE_RIGHT;
}

void EmyBirthPnt::reBatchPnt() {
    isActive = true;
    setVisible(true);
    setReadyBirthPercent(0);
    readyCounter = 0;
    schedule(&EmyBirthPnt::readyBirthAni, {.interval = kStepSeconds});
}

void EmyBirthPnt::readyBirthAni() {
    setReadyBirthPercent(readyCounter);
    run(sequence(scaleTo(0.26f, 0.58f, 0.6f), scaleTo(0.26f, 0.77f)));
    readyCounter += kStepPercent;
    // The 41st tick sets 100 and raises the counter to 102.5, which stops the ticks. Stopping at
    // 100 already would leave the bar at 97.5, and no wave would start.
    if (readyCounter > 100) unschedule(&EmyBirthPnt::readyBirthAni);
}

void EmyBirthPnt::stopBirthAni() {
    setReadyBirthPercent(100);
    putAway();
    unschedule(&EmyBirthPnt::readyBirthAni);
}

void EmyBirthPnt::putAway() {
    isActive = false;
    setVisible(false);
}

bool EmyBirthPnt::takes(const Touch& touch) const {
    return isActive && contains(touch, {-readyBar->size().centre(), readyBar->size()});
}
