// A monster's walk, wounds, ice and death. Its looks are in OriMonsterLook.cpp.
#include "battle/monsters/OriMonster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Motion.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

/// The share of its coin that a monster pays when it dies of its wounds, by difficulty.
constexpr double kBountyShares[] = {0.3, 0.2, 0.1};

// Rounded up, so a small coin still pays something: 22 coins at difficulty 0 give 6.6, paid as 7.
// A difficulty outside the table pays the whole coin.
int bounty(int coin, int difficulty) {
    if (difficulty < 0 || difficulty >= std::ssize(kBountyShares)) return coin;
    return static_cast<int>(std::ceil(coin * kBountyShares[difficulty]));
}

}  // namespace

// Walking.

Vec2 OriMonster::nowPnt() {
    // Holds the index at the last point. The road must not be empty, or size() - 1 would wrap
    // around.
    pathIndex = std::min(pathIndex, pntsVec.size() - 1);
    return pntsVec[pathIndex];
}

// At the end of the road this returns the last point again, which is how runNextPnt notices that
// the walk is over.
Vec2 OriMonster::nextPoint() {
    ++pathIndex;
    return nowPnt();
}

// Near the end it falls back to the current target. On a road of 20 points, index 14 looks ahead
// to point 19, and index 15 stays at 15.
Vec2 OriMonster::getNextPnt() {
    constexpr std::size_t kLookAhead = 5;
    return pathIndex + kLookAhead < pntsVec.size() ? pntsVec[pathIndex + kLookAhead] : nowPnt();
}

// An exact diagonal counts as sideways, and a zero step keeps the present state.
MonState OriMonster::heading(Vec2 step) const {
    if (step == Vec2{}) return state;
    if (std::abs(step.x) >= std::abs(step.y)) return step.x > 0 ? MON_WALK_RIGHT : MON_WALK_LEFT;
    return step.y > 0 ? MON_WALK_UP : MON_WALK_DOWN;
}

// A birth at (1253, 550) faces left and one at (477, 960) faces down. A point that fits neither
// case, such as one on the left edge, leaves the state alone.
void OriMonster::setBirthAniStateByPos(Vec2 birth) {
    constexpr Vec2 kCorner{1200, 900};
    if (birth.x > kCorner.x && birth.y < kCorner.y) state = MON_WALK_LEFT;
    if (birth.x < kCorner.x && birth.y > kCorner.y) state = MON_WALK_DOWN;
}

// Each arrival calls this again through walkOn. With three points the index goes 0 to 1, 1 to 2,
// then stays at 2, and the monster leaves. Two equal points in a row would therefore count as the
// end of the road.
void OriMonster::runNextPnt() {
    if (!isAlive()) return;
    const Vec2 here = nowPnt();
    body->setPosition(here);
    nextPnt = nextPoint();
    setMonZ(static_cast<int>(nextPnt.y));
    state = heading(nextPnt - here);
    if (nextPnt == here) {
        leaveRoad();
    } else {
        walkOn();
    }
}

// The time follows from the speed at the start: 325 points at speed 65 take 5 seconds. The arrival
// call is part of the tagged sequence, so stopWalk cancels it along with the movement.
void OriMonster::walkTo(Vec2 target, std::function<void()> arrive) {
    stopWalk();
    const float seconds = distance(body->position(), target) / runSpeed;
    body->run(sequence(moveTo(seconds, target), call(std::move(arrive))), kWalkTag);
}

void OriMonster::walkOn() {
    walkTo(nextPnt, [this] { runNextPnt(); });
}

void OriMonster::stopWalk() {
    body->stopAction(kWalkTag);
}

// A running walk has its duration fixed, so a change of speed takes effect only by starting the
// walk anew. A monster that stands still is left standing.
void OriMonster::refreshMove() {
    if (isAlive() && body->hasAction(kWalkTag)) walkOn();
}

void OriMonster::resumeSavedState() {
    endSlow();
    body->stopAllActions();
    shownState = MON_FROZEN;  // whatever comes next differs from this, so its animation starts afresh
    state = savedState;
    updateAni();
}

void OriMonster::reWalk() {
    if (!isAlive()) return;
    resumeSavedState();
    walkOn();
}

// The flag keeps die from paying gold for a monster that got through. The release is scheduled
// after unscheduleAll, which would otherwise cancel it.
void OriMonster::leaveRoad() {
    isAtPathEnd = true;
    leaveBattle();
    GameData::getInstance()->life -= 1;
    unscheduleAll();
    scheduleOnce(&OriMonster::releaseMon, 0.5f);
    thumpScreen();
}

// Soldiers.

void OriMonster::hold() {
    if (!isAlive()) return;
    // Set even on a frozen monster, so that refrozen leaves it standing to fight when the ice
    // ends.
    isAtking = true;
    if (isFrozen()) return;
    stopWalk();
    savedState = shownState = state;
}

void OriMonster::fightBack(MonState attack) {
    if (!isAtking || !isAlive() || isFrozen()) return;
    state = attack;
    stopWalk();
}

void OriMonster::letGo() {
    // The flag is cleared even if the monster has died, and a call without a preceding hold does
    // nothing more.
    if (!std::exchange(isAtking, false) || !isAlive()) return;
    // A freeze during the fight has saved an attack, which is no way to walk.
    savedState = heading(nextPnt - pntsVec[pathIndex - 1]);
    // A frozen monster is left to refrozen, which sees the cleared flag and starts the walk
    // itself.
    if (!isFrozen()) reWalk();
}

void OriMonster::setBePplAttacked() {
    bePplAttacked = true;
    scheduleOnce(&OriMonster::_setBePplAttacked, 0.5f);
}

// Ice.

void OriMonster::frozen(float seconds) {
    if (!isAlive()) return;
    // Ending the slow clears the tint, so it has to come before the ice tint is set.
    endSlow();
    setHurtColor(TINT_ICE, 0);
    // A second freeze renews the tint but not the duration; frozenBySceneSkill is the way to
    // extend it.
    if (isFrozen()) return;

    body->stopAllActions();
    savedState = shownState = std::exchange(state, MON_FROZEN);
    addIce();
    Audio::freeze();
    scheduleOnce(&OriMonster::refrozen, seconds);
}

void OriMonster::frozenBySceneSkill(float seconds) {
    if (isAlive() && isFrozen()) {
        scheduleOnce(&OriMonster::refrozen, seconds);
        Audio::freeze();
    }
    frozen(seconds);
}

void OriMonster::refrozen() {
    _setHurtColor();
    body->removeChildByTag(kIceTag);
    if (!isFrozen()) return;  // it has died, or it is the boss and has shaken the ice off
    resumeSavedState();
    if (!isAtking) walkOn();
}

void OriMonster::setSlowRunThanRestore(float speed, float seconds) {
    if (!isAlive() || isFrozen() || isSlowed) return;
    // The new speed has to be set before refreshMove, which works out the walk's duration from it.
    slowRunSpeed(seconds, speed);
    refreshMove();
    setHurtColor(TINT_ICE, 0);
}

void OriMonster::slowRunSpeed(float seconds, float speed) {
    if (isSlowed) return;
    isSlowed = true;
    // The smaller speed wins, so a slow to 60 leaves a monster that walks at 50 unchanged.
    savedRunSpeed = std::exchange(runSpeed, std::min(speed, runSpeed));
    body->run(sequence(delay(seconds), call([this] { _setSlowRunThanRestore(); })));
}

void OriMonster::_setSlowRunThanRestore() {
    isSlowed = false;
    runSpeed = savedRunSpeed;
    refreshMove();
    setHurtColor(TINT_CLEAR, 0);
}

// A slow ends by an action of the body, so whoever stops the body's actions must end it first.
void OriMonster::endSlow() {
    if (isSlowed) _setSlowRunThanRestore();
}

// Wounds and death.

bool OriMonster::takeDamage(float damage) {
    if (!isAlive()) return false;
    // The upper bound is the present health, so negative damage cannot heal. With 20 health, a hit
    // of 25 ends at 0. True is returned for the killing blow alone.
    nowHp = std::clamp(nowHp - damage, 0.0f, nowHp);
    if (hpBar) hpBar->setPercentage(nowHp / maxHp * 100);
    if (nowHp > 0) return false;
    death();
    return true;
}

void OriMonster::setLimitHurtShortTimeAvoidSecHurt() {
    isLimitHurt = true;
    body->run(sequence(delay(0.2f), call([this] { isLimitHurt = false; })));
}

void OriMonster::death() {
    die(bounty(coin, GameData::getInstance()->difficulty));
}

// Pays the full coin, where death by wounds pays only a share.
void OriMonster::monKill() {
    if (die(coin)) hpBarBg->setVisible(false);
}

bool OriMonster::die(int gold) {
    // Makes sure a monster is paid for once at most, whichever way it is killed.
    if (state == MON_DEAD || isAtPathEnd) return false;
    state = MON_DEAD;
    leaveBattle();
    GameData::getInstance()->gold += gold;
    body->stopAllActions();
    setDeathFade();
    return true;
}

void OriMonster::leaveBattle() {
    nowHp = 0;
    Audio::stopAllMon(name());
    // Only the shared list drops the monster. The object has to live on, because both callers go
    // on using it.
    std::erase(GameData::getInstance()->monsterVec, this);
}
