#pragma once

#include "towers/soldiers/Defender.h"

/// A reinforcement: a soldier of no tower, a child of the map, who guards the place where it appeared and is never
/// replaced.
class MapSkillPpl : public Defender {
protected:
    void birth(engine::Vec2 point);
    void update(float /*seconds*/) override { aniState = state; }

    engine::Vec2 placeOnMap() const override { return position(); }
    engine::Vec2 lookout() const override { return position(); }
    engine::Vec2 placeBeside(const OriMonster& monster, bool isOnLeft) const override;
    float meleeInterval() const override { return 1; }
    void playApproachSound() const override {}
    void dieFighting() override;
    void setHeroZOrder() override;
};

/// The soldier that the second map skill calls, as strong as that skill's column of the skill tree makes it.
class MapSkillPplA final : public MapSkillPpl {
public:
    /// At a point of the map, to which the caller adds it.
    static engine::Ref<MapSkillPplA> create(engine::Vec2 point) { return engine::create<MapSkillPplA>(point); }
    bool init(engine::Vec2 point);

private:
    void attackAni(const OriMonster& monster) override;
    void attackAni_skillPpl(const OriMonster& monster);
    int shownLevel() const override { return skillLv; }

    int skillLv = 0;
};

/// A weaker, short-sighted reinforcement whose blows do not show. No skill calls it.
class MapSkillPplB final : public MapSkillPpl {
public:
    static engine::Ref<MapSkillPplB> create(engine::Vec2 point) { return engine::create<MapSkillPplB>(point); }
    bool init(engine::Vec2 point);

private:
    float searchRadius() const override { return 120; }
    void attackAni(const OriMonster& /*monster*/) override {}
};
