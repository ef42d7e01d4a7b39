/*
 * Runs a soldier as a cycle of walking, searching and fighting, driven by two timers.
 * moveToClickPnt() plans findMons(), which on finding a monster gives way to attackMonster(); when
 * the fight is over, the soldier walks back to `location` and searches again. targetMon links the
 * two halves and is held weakly, so it is read through livingTarget(). The walk is an action of
 * this node while the animations run on heroSprite, and setHeroAni() stops the former, so a walk
 * must be started after it.
 */
#include "towers/soldiers/Defender.h"

#include <algorithm>
#include <cmath>

#include "battle/monsters/OriMonster.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Skills.h"
#include "engine/actions/Actions.h"
#include "towers/UnitLook.h"
#include "towers/families/OriPplTower.h"

using namespace engine;

namespace {

constexpr float kWalkSpeed = 100;
constexpr int kWalkTag = 1;
constexpr float kSearchInterval = 1;
constexpr AttackLook kSwing{.frameDelay = 0.065f, .mirrored = ANI_ATTACK_2};
constexpr float kSwingSeconds = 0.49f;
constexpr int kFadeStep = 5;
constexpr int kBannerNode = 4;
constexpr int kBannerBonus = 3;

// The longer axis wins, and a tie goes to the sides: (30, -40) gives ANI_FRONT. A step of zero
// would give ANI_LEFT, so moveToClickPnt() does not ask for one.
UnitAni walkFor(Vec2 step) {
    if (std::abs(step.x) >= std::abs(step.y)) return step.x > 0 ? ANI_RIGHT : ANI_LEFT;
    return step.y > 0 ? ANI_BACK : ANI_FRONT;
}

}  // namespace

// Coming and going.

void Defender::enlist(std::string name, float health, float attackValue, Vec2 rallyPoint) {
    // The name must be set before createHpBar(), which primes the animations by it, and maxHp
    // before showHealth(), which divides by it.
    setName(std::move(name));
    maxHp = health;
    atkVal = attackValue;
    location = rallyPoint;
    heroSprite = addChild(make<Sprite>());
    createHpBar();
    showHealth(health);
}

void Defender::createHpBar() {
    hpBar = addFramedBar(*heroSprite, {222, 391});
    hpBarBg = hpBar->parent();
    fixBug_firstActionAniNotWorking();
    scheduleOnce(&Defender::setOriWalk, 0.1f);
    schedule(&Defender::setHeroZOrder, {.interval = 0.5f});
    schedule(&Defender::setLvLabel, {.interval = 0.5f});
}

// Clamps to 0 and maxHp, so callers may pass any sum: with maxHp 300, a health of 350 shows as 300
// and 100 percent. maxHp must be above zero.
void Defender::showHealth(float health) {
    nowHp = std::clamp(health, 0.0f, maxHp);
    hpPercent = nowHp / maxHp * 100;
    hpBar->setPercentage(hpPercent);
}

void Defender::rest(float health) {
    if (state == WARRIOR_IDLE) showHealth(nowHp + health);
}

int Defender::getSkillLv() {
    return skillLevel(SKILL_WARRIORS);
}

// With the banner node a soldier of level 2 gives 2 + 3 = 5, without it 2.
int Defender::bonusOfLevel(int soldierLevel) {
    return soldierLevel + (hasSkill(SKILL_WARRIOR, kBannerNode) ? kBannerBonus : 0);
}

// The stored bonus never falls, because it is replaced only when the bare level already exceeds
// it.
void Defender::setBuffByLv(int soldierLevel) {
    GameData* data = GameData::getInstance();
    if (soldierLevel > data->getIsSetWarriorAndBuff()) data->setIsSetWarriorAndBuff(bonusOfLevel(soldierLevel));
}

// Must come before any farewell animation or timer, since it stops all that are running. letGo()
// frees a monster that is still alive.
void Defender::fall() {
    aniState = state = WARRIOR_DEAD;
    letGo();
    unscheduleAll();
    stopAllActions();
    heroSprite->stopAllActions();
    hpBarBg->setVisible(false);
}

void Defender::setDead() {
    fall();
    setDeathFade();
}

void Defender::setDeathFade() {
    setHeroAni(ANI_FRONT);
    schedule(&Defender::_setDeathFade, {.interval = 0.01f, .repeats = 51});
}

// 255 / 5 = 51 steps reach zero, and the clamp keeps a further call there. The body darkens as it
// turns transparent.
void Defender::_setDeathFade() {
    fadeValue = std::max(fadeValue - kFadeStep, 0);
    heroSprite->setColor(Color::shade(fadeValue));
    heroSprite->setOpacity(fadeValue);
}

// The look.

void Defender::fixBug_firstActionAniNotWorking() {
    primeUnit(*heroSprite, name());
}

// A swing does not end in a stance by itself, so a timer brings the standing animation back. The
// test relies on the attack codes being the highest of those played here.
void Defender::setHeroAni(int code) {
    stopAllActions();
    if (playUnitAni(*heroSprite, name(), code, kSwing) && code >= ANI_ATTACK_1) {
        scheduleOnce(&Defender::setOriWalk, kSwingSeconds);
    }
}

void Defender::setOriWalk() {
    // Standing at ease would end a walk that has begun since this was planned.
    if (!hasAction(kWalkTag)) setHeroAni(ANI_FRONT);
}

void Defender::setDelayWalkLeft() {
    setHeroAni(ANI_LEFT);
}

void Defender::setDelayWalkRight() {
    setHeroAni(ANI_RIGHT);
}

void Defender::setListener() {
    heroSprite->listen({.began = [this](const Touch& touch) { return isVisible() && heroSprite->contains(touch); }});
}

// The whole squad is layered by height on the map: y = 300 gives 900 - 200 = 700, and y = 100
// gives the highest, 900. The cast requires the parent to be an OriPplTower.
void Defender::setHeroZOrder() {
    const int z = 900 - std::abs(static_cast<int>(placeOnMap().y - 100));
    static_cast<OriPplTower*>(parent())->setSquadZOrder(z);
    setZOrder(-static_cast<int>(position().y));  // behind the tent, or before it
    if (global_isZOrderTipOnSwither) showZOrder(*this, zOrderLabel, z);
}

void Defender::setLvLabel() {
    const int shown = shownLevel();
    if (!lvLabel) {
        lvLabel = addLevelLabel(*this, 133, shown);
    } else if (shown != labelledLevel) {
        showLevel(*lvLabel, shown);
    }
    labelledLevel = shown;
}

// Walking and searching.

Vec2 Defender::placeOnMap() const {
    return position() + parent()->parent()->position();
}

Vec2 Defender::lookout() const {
    return placeOnMap() + Vec2(5, -80);
}

float Defender::getTimeByDistance(Vec2 point) const {
    return distance(position(), point) / kWalkSpeed;
}

// Does not change `location`: a new rally point must also be stored there, or the soldier returns
// to the old one after its next fight. The search starts only when the walk is due to end, so
// monsters passed on the way are ignored.
void Defender::moveToClickPnt(Vec2 point) {
    letGo();
    stopAction(kWalkTag);
    if (point != position()) setHeroAni(walkFor(point - position()));
    state = WARRIOR_MOVE;
    Audio::pplMove();

    const float seconds = getTimeByDistance(point);
    const auto arrive = [this] {
        state = WARRIOR_IDLE;
        setHeroAni(ANI_FRONT);
    };
    run(sequence(moveTo(seconds, point), call(arrive)), kWalkTag);
    startSearching(seconds);
}

void Defender::startSearching(float delay) {
    schedule(&Defender::findMons, {.interval = kSearchInterval, .delay = delay});
}

void Defender::findMons() {
    // Set here too, because a walk cut short by stopDenfenderAni() never reaches its own arrival
    // call.
    state = WARRIOR_IDLE;
    getNearestMon();
    attack();
}

void Defender::getNearestMon() {
    const Vec2 from = lookout();
    const float radius = searchRadius();
    // The first to have spawned is taken, however much nearer a later one is.
    for (const Ref<OriMonster>& monster : GameData::getInstance()->monsterVec) {
        if (distance(from, monster->body->position()) >= radius) continue;
        if (monster->getPhyImmune() || monster->getIsAtking() || !monster->isAlive()) continue;
        targetMon = monster;
        // Held from the moment of choice, before the walk; letGo() undoes it.
        monster->hold();
        return;
    }
}

OriMonster* Defender::livingTarget() const {
    OriMonster* monster = targetMon;
    return monster && monster->isAlive() ? monster : nullptr;
}

// The fight.

void Defender::attack() {
    const OriMonster* monster = livingTarget();
    if (!monster) return;
    // Another search tick would set the state to idle and could change the target in mid-fight.
    unschedule(&Defender::findMons);
    moveTime = moveToMon(*monster);
}

bool Defender::isFaceMon(const OriMonster& monster) {
    const bool isOnLeft = monster.body->position().x <= placeOnMap().x;
    heroSprite->setFlippedX(isOnLeft);
    return isOnLeft;
}

Vec2 Defender::placeBeside(const OriMonster& monster, bool isOnLeft) const {
    const Vec2 foe = monster.body->position();
    const Vec2 base = parent()->parent()->position();
    const Size own = heroSprite->size();
    // Half the difference in width plus 30: a monster 120 wide and a soldier 60 wide give 60.
    const float reach = (monster.body->size().width - own.width) / 2 + 30;
    return {foe.x - base.x + (isOnLeft ? -reach : reach), foe.y - base.y / 2 - own.height / 2};
}

void Defender::playApproachSound() const {
    Audio::pplMove();
}

float Defender::moveToMon(const OriMonster& monster) {
    const bool isOnLeft = isFaceMon(monster);
    const Vec2 place = placeBeside(monster, isOnLeft);
    const float seconds = getTimeByDistance(place);
    setHeroAni(isOnLeft ? ANI_LEFT : ANI_RIGHT);
    state = WARRIOR_MOVE;
    playApproachSound();
    run(moveTo(seconds, place), kWalkTag);
    // The first blow falls on arrival, and later ones follow at meleeInterval().
    schedule(&Defender::attackMonster, {.interval = meleeInterval(), .delay = seconds});
    return seconds;
}

void Defender::attackMonster() {
    // A strong reference keeps the monster valid through the blow, even if the damage removes it
    // from the battle.
    const Ref<OriMonster> monster = livingTarget();
    if (!monster) {
        moveToClickPnt(location);
        return;
    }
    state = WARRIOR_FIGHT;
    monster->fightBack(isFaceMon(*monster) ? MON_ATTACK_LEFT : MON_ATTACK_RIGHT);

    // Both blows land at once, so a monster still strikes as it dies.
    if (!monster->isFrozen()) showHealth(nowHp - monster->getAtkVal());
    monster->setBePplAttacked();
    monster->setHurtColor(TINT_HURT, 0.2f);
    monster->takeDamage(atkVal + static_cast<float>(GameData::getInstance()->getIsSetWarriorAndBuff()));

    // Tested first, so that a soldier who falls together with its monster does not set off for
    // home.
    if (nowHp <= 0) {
        dieFighting();
    } else if (!monster->isAlive()) {
        moveToClickPnt(location);
    }
    attackAni(*monster);
}

void Defender::attackAni(const OriMonster& monster) {
    // After a kill the walk home has already begun, and a swing would stop it; only the sound is
    // played.
    if (monster.isAlive()) {
        // The dividing line comes out within a body's width of the soldier, wherever the map is dragged.
        const Node* map = parent()->parent()->parent();
        const bool isOnLeft = monster.body->position().x < std::abs(toLocal(map->position()).x + 224);
        setHeroAni(isOnLeft ? ANI_ATTACK_2 : ANI_ATTACK_1);
    }
    Audio::pplAtk();
}

void Defender::letGo() {
    unschedule(&Defender::attackMonster);
    // Must precede the clearing of targetMon, or the monster would stay held.
    if (OriMonster* monster = livingTarget()) monster->letGo();
    targetMon = nullptr;
}
