#pragma once

#include "towers/families/HeroTower.h"

class Bomb;

/// The gun family: bombs that hurt everything near the target. A shot needs both an attack tick and a cooled gun.
class OriHeavyTower : public HeroTower {
public:
    bool init(TowerType type);

protected:
    const HeroStyle& style() const override;
    void attack() override;
    void initTower() override;
    bool canTarget(const OriMonster& monster) const override;
    bool canBranch() const override { return level >= 3; }

private:
    /// The shot, a frame after the tick that decided on it.
    void attac01();
    Bomb* setTowerBullet();

    engine::Ref<engine::Sprite> buildSmokePic;  // kept at hand; no shot shows it
};

class HeavyTower1 final : public TowerOfType<HeavyTower1, OriHeavyTower, GUN_LV1> {};
class HeavyTower2 final : public TowerOfType<HeavyTower2, OriHeavyTower, GUN_LV2> {};
class HeavyTower3 final : public TowerOfType<HeavyTower3, OriHeavyTower, GUN_LV3> {};
class HeavyTowerUp1 final : public TowerOfType<HeavyTowerUp1, OriHeavyTower, GUN_LV4> {};
class HeavyTowerUp2 final : public TowerOfType<HeavyTowerUp2, OriHeavyTower, GUN_LV5> {};
