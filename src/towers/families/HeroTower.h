#pragma once

#include "engine/scene/Label.h"
#include "towers/OriTower.h"

/// What tells one shooting family's hero unit from another's, and how the family's first level is built.
struct HeroStyle {
    float attackFrameDelay;
    bool attackFacesLeft;  ///< as the frames are drawn
    float idleDelay;       ///< from a shot until the hero is at ease again
    bool shotPostponesIdle;
    float labelHeight;
    float buildBarSeconds;
    float readySeconds;
    float buildSmokeDelay;
    void (*traceBuild)();
    void (*readySound)();
    void (*upgradeSound)();
};

/// A tower that shoots: a hero unit who turns to the target on every attack tick. An upgrade replaces it by a tower
/// of the next level's class.
class HeroTower : public OriTower {
public:
    bool init(TowerType type);

    void upgradeTower() override;
    void upgrade1() override;
    void upgrade2() override;

    /// Plays one of the UnitAni codes; any other code only stops the hero.
    void setHeroAni(int code);

    engine::Sprite* heroSprite = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* zOrderLabel = nullptr;

protected:
    virtual const HeroStyle& style() const = 0;
    /// The attack tick.
    virtual void attack() = 0;
    virtual float attackInterval() const;
    /// Creates the hero.
    virtual void initTower();
    virtual void playUpgradeSound() const { style().upgradeSound(); }
    virtual bool canBranch() const { return level == 3; }

    /// The monster that `getNearestMon` chose, if it is still alive.
    OriMonster* livingTarget() const;
    /// Where the monster is, in the build point's coordinates.
    engine::Vec2 offsetTo(const OriMonster& monster) const;
    /// Turns the hero to the target and plays the attack.
    void setLRAni();
    /// Clears `isReadyToFire` until the seconds have passed.
    void startCoolDown(float seconds);
    void coolDown() { isReadyToFire = true; }

    bool isReadyToFire = true;

private:
    void buildAni() { playBuildAni(style().buildBarSeconds, style().readySeconds); }
    void buildSmokeFx() override;
    engine::Sprite* figure() const override { return heroSprite; }
    void takePost(float smokeDelay);
    void replaceByLevel(int newLevel);
    void fixBug_firstActionAniNotWorking();
    void setOriWalk();
    void setHeroZOrder();
};

/// One level of a family. The levels differ only in their row of the level table.
template <class Self, class Family, TowerType kType>
class TowerOfType : public Family {
public:
    static engine::Ref<Self> create() { return engine::create<Self>(kType); }
};
