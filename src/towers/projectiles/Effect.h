#pragma once

#include "engine/scene/Sprite.h"

class OriMonster;

/// Anything launched onto the map. The launcher gives it a damage and a flight and calls `attack`; when the flight is
/// over, `removeAtk` resolves the hit.
class Effect : public engine::Sprite {
public:
    virtual void attack() {}
    virtual void removeAtk() {}
    /// The same pair for what is aimed at one monster.
    virtual void attack(OriMonster* /*target*/) {}
    virtual void removeAtk(OriMonster* /*target*/) {}

    int getMaxAtk() const { return maxAtk; }
    void setMaxAtk(int damage) { maxAtk = damage; }
    int getAtkRange() const { return atkRange; }
    void setAtkRange(int radius) { atkRange = radius; }
    int getAtkType() const { return atkType; }
    void setAtkType(int type) { atkType = type; }
    const engine::Motion* getAtkAct() const { return atkAct.get(); }
    void setAtkAct(engine::Action flight) { atkAct = std::move(flight); }

protected:
    /// Runs the flight, and then `removeAtk`.
    void fly();
    /// Its parent is a build point or the touch layer, whose positions are the map's.
    engine::Vec2 placeOnMap() const { return position() + parent()->position(); }
    /// Takes the damage and the barracks' bonus, less the armour, from the monster's health.
    void wound(OriMonster& monster, float armor) const;

    int maxAtk = 0;
    int atkRange = 0;
    int atkType = 0;
    engine::Action atkAct;
    engine::Sprite* effectPic = nullptr;
};
