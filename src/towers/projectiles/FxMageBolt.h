#pragma once

#include "engine/scene/DrawNode.h"
#include "towers/projectiles/Effect.h"

/// A mage's bolt of ice. Where its flight ends it slows or freezes every monster that it touches, and hurts them
/// whatever their armour.
class FxMageBolt final : public Effect {
public:
    static engine::Ref<FxMageBolt> createWhithHeroLevel(int level) { return engine::create<FxMageBolt>(level); }
    bool init(int level);

    using Effect::attack;
    using Effect::removeAtk;
    void attack() override { fly(); }
    void removeAtk() override;
    /// Runs only while the hit area is being shown.
    void update(float seconds) override;

private:
    void onEnter() override;
    engine::Rect hitArea() const;
    void chill(OriMonster* monster, int skillLv) const;
    static int getSkillLv();
    static void setFreezeBySkillLv(OriMonster* monster, int skillLv);
    void setSlowBySkillLv(OriMonster* monster, int skillLv) const;

    int boltLevel = 1;
    engine::Weak<engine::DrawNode> collisionDrawNode;  // a child of the map
};
