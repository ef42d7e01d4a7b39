#pragma once

#include "towers/projectiles/Effect.h"

/// A gun's shell. It never flies: it flashes at the muzzle and bursts on every monster near its target.
class Bomb final : public Effect {
public:
    /// The type is the gun's level.
    static engine::Ref<Bomb> createWithType(int type) { return engine::create<Bomb>(type); }
    bool init(int type) { return initWithType(type); }
    bool initWithType(int type);

    using Effect::attack;
    using Effect::removeAtk;
    void attack(OriMonster* target) override;
    void removeAtk(OriMonster* target) override;

private:
    /// The blast at the muzzle.
    void setBombFxAni();
    /// The burst on a monster that is hit.
    void setBombFxAni2(OriMonster* monster) const;
    static void setFxScaleAndPosIfBossOrMon(const OriMonster* monster, engine::Sprite* burst, float monScale,
                                            float bossScale, engine::Vec2 monPos, engine::Vec2 bossPos);

    int bombType = 1;
    bool isBombFxShown = false;
};
