#pragma once

#include <vector>

#include "towers/OriTower.h"

class Defender;

/// The barracks. It keeps a squad of soldiers as its children, heals them and replaces the fallen, and is upgraded in
/// place.
class OriPplTower : public OriTower {
public:
    static engine::Ref<OriPplTower> create() { return engine::create<OriPplTower>(); }
    bool init();
    void buildAni();

    void upgradeTower() override;
    void upgrade1() override;
    void upgrade2() override;
    void sellTower() override;
    /// The soldiers let go of their monsters. The ground stays on the map.
    void removeTower() override;
    void setGatherPoint(engine::Vec2 point) override;
    void removeGround();
    engine::Sprite* flashPic() const { return flashSprite; }
    /// Sorts the build point, and with it the barracks and its whole squad, among the map's children.
    void setSquadZOrder(int z);

    std::vector<engine::Ref<Defender>> soldiers;  ///< the fallen stay here until they are replaced
    engine::Weak<engine::Sprite> groundPic;       ///< a child of the map
    engine::Sprite* towerPic = nullptr;

private:
    void buildSmokeFx() override;
    engine::Sprite* figure() const override { return towerPic; }
    void initTower();
    void addGround();
    int groundZOrder() const;
    void cureSoldiers();
    engine::Ref<Defender> recruit(engine::Vec2 rallyPoint);
    void replaceFallen(engine::Ref<Defender>& soldier);
    void branchTo(int newLevel, int squadSize);
};
