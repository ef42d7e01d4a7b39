#pragma once

#include "towers/soldiers/Defender.h"

/// A soldier of a barracks. It appears in a puff of dust at its tower and walks out.
class WarriorPpl : public Defender {
protected:
    /// The soldier of level 4 or 5, whose first walk overshoots its rally point.
    bool initElite(std::string name, int soldierLevel, float attackValue, engine::Vec2 rallyPoint);
    void initSoldier(int soldierLevel);
    /// Plans an extra swing when a fight begins. No soldier schedules it.
    void update(float seconds) override;
};

/// The soldier of levels 1 to 3. Only an upgrade raises its attack: a replacement starts with that of level 1.
class WarriorPpl01 final : public WarriorPpl {
public:
    static engine::Ref<WarriorPpl01> createWarrior(engine::Vec2 rallyPoint, int level) {
        return engine::create<WarriorPpl01>(rallyPoint, level);
    }
    bool init(engine::Vec2 rallyPoint, int soldierLevel);
    void upgradeSoldier(int newLevel) override;
    /// Hides the body for a moment.
    void upgradeSoldierAniFix() override;
};

/// The soldier of level 4.
class WarriorPpl02 final : public WarriorPpl {
public:
    static engine::Ref<WarriorPpl02> createWarrior(engine::Vec2 rallyPoint, int /*level*/) {
        return engine::create<WarriorPpl02>(rallyPoint);
    }
    bool init(engine::Vec2 rallyPoint);
};

/// The soldier of level 5.
class WarriorPpl03 final : public WarriorPpl {
public:
    static engine::Ref<WarriorPpl03> createWarrior(engine::Vec2 rallyPoint, int /*level*/) {
        return engine::create<WarriorPpl03>(rallyPoint);
    }
    bool init(engine::Vec2 rallyPoint);
};
