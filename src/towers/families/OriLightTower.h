#pragma once

#include "towers/families/HeroTower.h"

class Arrow;

/// The arrow family: single arrows on a high arc, and at level 5 a ring of twelve every few seconds.
class OriLightTower : public HeroTower {
protected:
    const HeroStyle& style() const override;
    void attack() override;
    float attackInterval() const override;
    void initTower() override;
    void playUpgradeSound() const override;

private:
    Arrow* ArrowTowerBullet(float rotation, float keepTime, float removeTime);
    void shootAt(engine::Vec2 target);
    void shootRing(engine::Vec2 target);

    int archerSlot = 1;  // which of two places the next arrow starts from
};

class LightTower1 final : public TowerOfType<LightTower1, OriLightTower, ARCHER_LV1> {};
class LightTower2 final : public TowerOfType<LightTower2, OriLightTower, ARCHER_LV2> {};
class LightTower3 final : public TowerOfType<LightTower3, OriLightTower, ARCHER_LV3> {};
class LightTowerUp1 final : public TowerOfType<LightTowerUp1, OriLightTower, ARCHER_LV4> {};
class LightTowerUp2 final : public TowerOfType<LightTowerUp2, OriLightTower, ARCHER_LV5> {};
