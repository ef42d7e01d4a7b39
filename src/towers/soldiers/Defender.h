#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"

class OriMonster;

enum WarriorState { WARRIOR_NEW, WARRIOR_MOVE, WARRIOR_FIGHT, WARRIOR_DEAD, WARRIOR_IDLE };

/// A soldier. It walks to its rally point, looks once a second for a monster to hold, and trades blows with it until
/// one of them falls. The geometry here is that of a barracks soldier, a child of its tower; reinforcements override
/// it.
class Defender : public engine::Sprite {
public:
    /// Walks to a point in the parent's coordinates and searches from there. A fight in progress ends.
    void moveToClickPnt(engine::Vec2 point);
    /// Ends the fight, if there is one; a living monster walks on and can be held again.
    void letGo();
    /// Kills the soldier at once. It fades, and stays in the tree for its owner to remove.
    void setDead();
    /// An idle soldier regains up to that much health.
    void rest(float health);
    virtual void upgradeSoldier(int /*newLevel*/) {}

    /// Stops the walk and plays one of the UnitAni codes; any other code only stops the soldier.
    void setHeroAni(int code);
    void setDelayWalkLeft();
    void setDelayWalkRight();
    void setHeroAniStop() { heroSprite->stopAllActions(); }
    void stopDenfenderAni() { stopAllActions(); }
    void runToFiniPos(engine::Vec2 /*point*/, bool /*facesLeft*/) {}
    virtual void upgradeSoldierAniFix() {}
    void setListener();

    float getTimeByDistance(engine::Vec2 point) const;
    /// How far the reinforcements' column of the skill tree is bought.
    static int getSkillLv();
    /// What a barracks soldier of that level adds to every hit in the battle.
    static int bonusOfLevel(int soldierLevel);

    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    float getMaxHp() const { return maxHp; }
    void setMaxHp(float hp) { maxHp = hp; }
    float getNowHp() const { return nowHp; }
    void setNowHp(float hp) { nowHp = hp; }
    float getAtkVal() const { return atkVal; }
    void setAtkVal(float value) { atkVal = value; }
    float getArmor() const { return armor; }
    void setArmor(float value) { armor = value; }
    float getHpPercent() const { return hpPercent; }
    void setHpPercent(float percent) { hpPercent = percent; }
    WarriorState getState() const { return state; }
    void setState(WarriorState value) { state = value; }
    engine::ProgressBar* getHpBar() const { return hpBar; }
    engine::Vec2 getLocation() const { return location; }
    void setLocation(engine::Vec2 point) { location = point; }

    engine::Sprite* heroSprite = nullptr;
    engine::Weak<OriMonster> targetMon;  ///< may die or leave while we walk up to it
    engine::Label* lvLabel = nullptr;

protected:
    /// Creates the body and its health bar. The name chooses the animations.
    void enlist(std::string name, float health, float attackValue, engine::Vec2 rallyPoint);
    /// Sets the health and shows it on the bar.
    void showHealth(float health);
    /// Starts the search ticks, the first after `delay`.
    void startSearching(float delay);
    /// Raises the bonus that every hit in the battle adds.
    static void setBuffByLv(int soldierLevel);
    /// Stops everything that the soldier does.
    void fall();
    OriMonster* livingTarget() const;
    /// Turns to the monster; true when it is on the left.
    bool isFaceMon(const OriMonster& monster);

    /// Where the soldier is on the map, and from where it looks for monsters.
    virtual engine::Vec2 placeOnMap() const;
    virtual engine::Vec2 lookout() const;
    virtual float searchRadius() const { return 240; }
    /// Where to stand to fight the monster, in the parent's coordinates.
    virtual engine::Vec2 placeBeside(const OriMonster& monster, bool isOnLeft) const;
    virtual float meleeInterval() const { return 2; }
    virtual void playApproachSound() const;
    /// What is seen and heard of one blow, once the damage is done.
    virtual void attackAni(const OriMonster& monster);
    virtual void dieFighting() { setDead(); }
    virtual void setHeroZOrder();
    virtual int shownLevel() const { return level; }

    int level = 0;
    float maxHp = 0;
    float nowHp = 0;
    float atkVal = 0;
    float armor = 0;
    float hpPercent = 100;
    WarriorState state = WARRIOR_NEW;
    WarriorState aniState = WARRIOR_NEW;  // the state as `update` last saw it
    float moveTime = 0;                   // of the last walk up to a monster
    engine::Vec2 location;                // the rally point, in the parent's coordinates

private:
    void createHpBar();
    void fixBug_firstActionAniNotWorking();
    void setOriWalk();
    void setLvLabel();

    void findMons();
    void getNearestMon();
    void attack();
    /// Answers how long the walk takes.
    float moveToMon(const OriMonster& monster);
    void attackMonster();

    void setDeathFade();
    void _setDeathFade();

    engine::Node* hpBarBg = nullptr;
    engine::ProgressBar* hpBar = nullptr;
    engine::Label* zOrderLabel = nullptr;
    int labelledLevel = 0;
    int fadeValue = 255;
};
