#pragma once

#include "towers/projectiles/Effect.h"

/// An ice ball of the freeze skill. It falls unseen and freezes the monsters around the place where it lands.
class FreezeSkill final : public Effect {
public:
    static engine::Ref<FreezeSkill> create() { return engine::create<FreezeSkill>(); }
    bool init();

    using Effect::attack;
    using Effect::removeAtk;
    /// Drops the ball from that point of its parent.
    void attack(engine::Vec2 point);
    void removeAtk() override;

private:
    static int getSkillLv();
    static void setFreezeBySkillLv(OriMonster* monster, int skillLv);
};

/// An ice ball that hops and spins on the spot, and then freezes the monsters around it.
class Freeze final : public Effect {
public:
    static engine::Ref<Freeze> create() { return engine::create<Freeze>(); }
    bool init();

    using Effect::attack;
    using Effect::removeAtk;
    /// At that point of the map.
    void attack(engine::Vec2 point);
    void removeAtk() override;
};
