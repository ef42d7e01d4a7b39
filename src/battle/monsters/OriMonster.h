#pragma once

#include <string_view>

#include "battle/map/Road.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"

enum MonState : int {
    MON_NONE,
    MON_WALK_UP,
    MON_WALK_DOWN,
    MON_WALK_LEFT,
    MON_WALK_RIGHT,
    MON_ATTACK_RIGHT,  ///< stands to the right of its opponent, facing left
    MON_ATTACK_LEFT,   ///< stands to the left of its opponent, facing right
    MON_DEAD,
    MON_FROZEN,
};

enum MonName : int {
    MON_001,
    MON_011,
    MON_005,
    MON_004,
    MON_010,
    MON_002,
    MON_008,
    MON_009,
    MON_006,
    MON_007,
    MON_003,
    BOSS_01,
};

/// The modes of `OriMonster::setHurtColor`.
enum HurtTint : int { TINT_HURT, TINT_ICE, TINT_CLEAR };

/// An enemy. The node itself stands still; its child `body` walks the road, plays the animations and is what attackers
/// measure against. One that reaches the end of its road takes a life.
class OriMonster : public engine::Sprite {
public:
    static constexpr int kWalkTag = 5551;
    static constexpr int kIceTag = 12277;

    /// Makes the monster fade out when it dies; without it, it vanishes at once.
    bool init();

    /// Neither killed nor gone off the end of its road. Whatever is done to any other monster has no effect.
    bool isAlive() const { return nowHp > 0 && state != MON_DEAD && !isAtPathEnd; }
    bool isFrozen() const { return state == MON_FROZEN; }

    // For attackers.

    /// Lowers the health, shows it on the bar and kills at zero. A hit never heals. Answers whether this hit killed;
    /// a kill takes the monster out of `GameData::monsterVec`.
    bool takeDamage(float damage);
    /// Killed by damage: pays a share of its coin, by difficulty.
    void death();
    /// Killed by the clear-all item: pays its full coin.
    void monKill();
    void setHurtedFx();
    void setFlash();
    /// `mode` is a HurtTint; only the red one passes by itself, after `seconds`.
    void setHurtColor(int mode, float seconds);
    /// Shows a word over the bar for two seconds, unless one is showing.
    void setShotShowStateLabel(std::string_view text, engine::Color color);
    void setLimitHurtShortTimeAvoidSecHurt();

    // Ice.

    void frozen(float seconds);
    /// Like `frozen`, but a monster that is frozen already thaws `seconds` from now.
    void frozenBySceneSkill(float seconds);
    void refrozen();
    /// Walks at `speed` for a while, though never faster than its own speed.
    void setSlowRunThanRestore(float speed, float seconds);
    void slowRunSpeed(float seconds, float speed);

    // For soldiers. All of these are safe on a monster that is frozen, dead or off the road.

    /// Stops the monster and marks it as held. It stands, through any freeze, until `letGo`.
    void hold();
    /// Turns a held monster on its holder, with one of the two attack states, unless it is frozen.
    void fightBack(MonState attack);
    /// Clears the held mark. The monster walks on, after its thaw if it is frozen.
    void letGo();
    /// Marks the monster as fought by a soldier for half a second.
    void setBePplAttacked();

    // Walking.

    void runNextPnt();
    void stopWalk();
    void reWalk();
    /// Carries a walk in progress on at the present speed.
    void refreshMove();
    engine::Vec2 nowPnt();
    engine::Vec2 nextPoint();
    /// The road five points ahead.
    engine::Vec2 getNextPnt();
    void setBirthAniStateByPos(engine::Vec2 birth);
    void setMonZ(int /*y*/) {}
    void setMonZOrder();

    // Animation.

    void updateAni();
    void setMonAni(int ani);
    void stopMonAni();
    void setOriWalk() { setMonAni(MON_WALK_DOWN); }
    void setDelayWalkLeft() { setMonAni(MON_WALK_LEFT); }
    void setDelayWalkRight() { setMonAni(MON_WALK_RIGHT); }

    const Lane& getPntsVec() const { return pntsVec; }
    void setPntsVec(Lane road) { pntsVec = std::move(road); }
    bool getPhyImmune() const { return phyImmune; }
    void setPhyImmune(bool value) { phyImmune = value; }
    bool getPhyHurtReduce() const { return phyHurtReduce; }
    void setPhyHurtReduce(bool value) { phyHurtReduce = value; }
    bool getMagHurtReduce() const { return magHurtReduce; }
    void setMagHurtReduce(bool value) { magHurtReduce = value; }
    bool getGunImmune() const { return gunImmune; }
    void setGunImmune(bool value) { gunImmune = value; }
    bool getArrowImmune() const { return arrowImmune; }
    void setArrowImmune(bool value) { arrowImmune = value; }
    bool getMagImmune() const { return magImmune; }
    void setMagImmune(bool value) { magImmune = value; }
    bool getIceImmune() const { return iceImmune; }
    void setIceImmune(bool value) { iceImmune = value; }
    MonName getMonType() const { return monType; }
    void setMonType(MonName value) { monType = value; }
    bool getAllowAtkMon() const { return allowAtkMon; }
    void setAllowAtkMon(bool value) { allowAtkMon = value; }
    bool getIsAtking() const { return isAtking; }
    void setIsAtking(bool value) { isAtking = value; }
    float getRunSpeed() const { return runSpeed; }
    void setRunSpeed(float value) { runSpeed = value; }
    float getMaxHp() const { return maxHp; }
    void setMaxHp(float value) { maxHp = value; }
    float getNowHp() const { return nowHp; }
    void setNowHp(float value) { nowHp = value; }
    float getAtkVal() const { return atkVal; }
    void setAtkVal(float value) { atkVal = value; }
    float getArmor() const { return armor; }
    void setArmor(float value) { armor = value; }
    float getHpPercent() const { return hpPercent; }
    void setHpPercent(float value) { hpPercent = value; }
    MonState getState() const { return state; }
    void setState(MonState value) { state = value; }
    int getCoin() const { return coin; }
    void setCoin(int value) { coin = value; }
    engine::ProgressBar* getHpBar() const { return hpBar; }
    bool getIsDead() const { return isDead; }
    void setIsDead(bool value) { isDead = value; }
    bool getBeGunAtkAccuracy() const { return beGunAtkAccuracy; }
    void setBeGunAtkAccuracy(bool value) { beGunAtkAccuracy = value; }
    bool getBeArrowAtkAccuracy() const { return beArrowAtkAccuracy; }
    void setBeArrowAtkAccuracy(bool value) { beArrowAtkAccuracy = value; }
    bool getBeMagAtkAccuracy() const { return beMagAtkAccuracy; }
    void setBeMagAtkAccuracy(bool value) { beMagAtkAccuracy = value; }
    bool getBePplAttacked() const { return bePplAttacked; }
    void setBePplAttacked(bool value) { bePplAttacked = value; }
    bool getIsSlowed() const { return isSlowed; }
    void setIsSlowed(bool value) { isSlowed = value; }
    float getOriScale() const { return oriScale; }
    void setOriScale(float value) { oriScale = value; }
    bool getIsLimitHurt() const { return isLimitHurt; }
    void setIsLimitHurt(bool value) { isLimitHurt = value; }

    /// Never null; it lives as long as the monster. Its position is the monster's place on the map.
    engine::Sprite* body = nullptr;

protected:
    /// Gives the monster its name, which chooses its pictures, and builds the body with all that hangs on it.
    void buildBody(MonName type, std::string_view nodeName, std::string_view pictureFolder);
    void createHpBar();
    /// Makes `hpBar`, in the middle of `frame`.
    void addHpBar(engine::Node* frame, std::string_view picture);
    void setHpBarBias(int dx, int dy);
    void fixBug_firstActionAniNotWorking();
    void setListener();
    /// Replaces the body's walk by one to `target` that ends in `arrive`.
    void walkTo(engine::Vec2 target, std::function<void()> arrive);
    /// The walk state for a step in that direction; the present state for no step.
    MonState heading(engine::Vec2 step) const;

    engine::Sprite* hpBarBg = nullptr;
    engine::Weak<engine::ProgressBar> hpBar;  // the boss's belongs to the HUD
    MonState shownState = MON_NONE;

private:
    bool onTouchBegan(const engine::Touch& touch) const { return isVisible() && body->contains(touch); }
    void onTouchEnded();
    void addStateLabel();
    void addIce();
    void resumeSavedState();
    void walkOn();
    void leaveRoad();
    void leaveBattle();
    bool die(int gold);
    void endSlow();
    void _setSlowRunThanRestore();
    void _setHurtColor();
    void _setBePplAttacked() { bePplAttacked = false; }
    void setDeathFade();
    void _setDeathFade();
    void releaseMon() { removeFromParent(); }

    Lane pntsVec;
    std::size_t pathIndex = 0;
    engine::Vec2 nextPnt;
    bool isAtPathEnd = false;

    MonName monType = MON_001;
    MonState state = MON_NONE;
    MonState savedState = MON_NONE;
    float runSpeed = 0;
    float savedRunSpeed = 0;
    float maxHp = 0;
    float nowHp = 10;
    float hpPercent = 100;
    float atkVal = 0;
    float armor = 0;
    float oriScale = 0;
    int coin = 0;
    int fadeOpacity = 0;

    bool phyImmune = false;
    bool phyHurtReduce = false;
    bool magHurtReduce = false;
    bool gunImmune = false;
    bool arrowImmune = false;
    bool magImmune = false;
    bool iceImmune = false;
    bool allowAtkMon = true;
    bool beGunAtkAccuracy = true;
    bool beArrowAtkAccuracy = true;
    bool beMagAtkAccuracy = true;

    bool isAtking = false;
    bool isDead = false;
    bool isSlowed = false;
    bool isLimitHurt = false;
    bool isHurtTintOn = false;
    bool bePplAttacked = false;

    engine::Sprite* bloodSprite = nullptr;
    engine::Weak<engine::Sprite> flashSprite;
    engine::Label* stateLabel = nullptr;
    engine::Label* zOrderLabel = nullptr;
};
