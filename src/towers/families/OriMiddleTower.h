#pragma once

#include "towers/families/HeroTower.h"

class FxMageBolt;

/// The mage family: ice bolts that slow and freeze. Levels 1 to 3 throw a fan of three, level 4 one big bolt and
/// level 5 a ring of twelve.
class OriMiddleTower : public HeroTower {
protected:
    const HeroStyle& style() const override;
    void attack() override;
    void initTower() override;

private:
    FxMageBolt* MageTowerBullet(float rotation);
    void throwBolt(float rotation, float scale, float seconds, engine::Vec2 destination);
    void throwFan(engine::Vec2 target);
    void throwBigBolt(engine::Vec2 target);
    void throwRing();
    float flightTime(engine::Vec2 target) const;

    engine::Sprite* boltPic = nullptr;
};

class MiddleTower1 final : public TowerOfType<MiddleTower1, OriMiddleTower, MAGE_LV1> {};
class MiddleTower2 final : public TowerOfType<MiddleTower2, OriMiddleTower, MAGE_LV2> {};
class MiddleTower3 final : public TowerOfType<MiddleTower3, OriMiddleTower, MAGE_LV3> {};
class MiddleTowerUp1 final : public TowerOfType<MiddleTowerUp1, OriMiddleTower, MAGE_LV4> {
public:
    /// Leaves the HUD's tower panel showing.
    void sellTower() override;
};
class MiddleTowerUp2 final : public TowerOfType<MiddleTowerUp2, OriMiddleTower, MAGE_LV5> {};
