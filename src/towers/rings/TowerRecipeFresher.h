#pragma once

#include "battle/TowerType.h"
#include "towers/rings/RingMenu.h"

class OriTower;
struct RingPlace;

/// The ring menu of a standing tower: its upgrades, its sale and, for a barracks, the rally flag. The six classes
/// below differ only in their layout.
class TowerRecipeFresher : public RingMenu {
public:
    enum Kind { PLAIN, PLAIN_PPL, BRANCH, BRANCH_PPL, TOP, TOP_PPL };

    /// The menu of that level of tower.
    static engine::Ref<TowerRecipeFresher> createFor(TowerType type);
    /// The types and prices are those of the two upgrades of level 3. The opening puts the tower's price on both.
    bool init(Kind menuKind, int type1 = 5, int type2 = 5, int price1 = 0, int price2 = 0);

    OriTower* getBltPnt() const { return bltPnt.get(); }
    void setBltPnt(OriTower* tower);

    /// Show the HUD's panel of the level that an upgrade leads to: the next, the fourth and the fifth.
    void showTowerDetail();
    void showTowerInfo_1() { showPanelOfLevel(4); }
    void showTowerInfo_2() { showPanelOfLevel(5); }

    /// Cleared before the opening ends, each puts a lock in the place of its upgrade.
    bool canUpgrade = true;
    bool canUpgrade1 = true;
    bool canUpgrade2 = true;

    // Those that the layout has; a locked upgrade's icon stays hidden.
    RecipeSelectIcon* upgradeIcon = nullptr;
    RecipeSelectIcon* upgrade1Icon = nullptr;
    RecipeSelectIcon* upgrade2Icon = nullptr;
    RecipeSelectIcon* sellBtn = nullptr;
    engine::Sprite* flagPic = nullptr;
    // Those of the locked upgrades, once the menu is open.
    engine::Sprite* lockPic = nullptr;
    engine::Sprite* lock1Pic = nullptr;
    engine::Sprite* lock2Pic = nullptr;

private:
    std::vector<engine::Vec2> iconPlaces() const override;
    void addIcons() override;
    void act(RecipeSelectIcon& icon) override;

    template <class T>
    T* addItem(const engine::Ref<T>& item, const RingPlace& place);
    void initWithIcons(int type1, int type2, int price1, int price2);
    bool hasTower() const;
    void addRangeRing();
    /// Answers the lock, if that is what shows.
    engine::Sprite* offerUpgrade(RecipeSelectIcon* icon, bool isAllowed, const RingPlace& lockPlace);
    void offerFlag();
    void askForRallyPoint();
    void showPanelOfLevel(int level);

    Kind kind = PLAIN;
    engine::Weak<OriTower> bltPnt;
    int lastItemTag = 0;
};

template <class Self, TowerRecipeFresher::Kind kKind>
class FresherOfKind : public TowerRecipeFresher {
public:
    static engine::Ref<Self> create() { return engine::create<Self>(kKind); }
};

template <class Self, TowerRecipeFresher::Kind kKind>
class BranchFresher : public TowerRecipeFresher {
public:
    static engine::Ref<Self> createRecipe(int type1, int type2, int price1, int price2) {
        return engine::create<Self>(kKind, type1, type2, price1, price2);
    }
};

class TowerRecipeFresherUp0And1NoPpl final
    : public FresherOfKind<TowerRecipeFresherUp0And1NoPpl, TowerRecipeFresher::PLAIN> {};
class TowerRecipeFresherUp0And1Ppl final
    : public FresherOfKind<TowerRecipeFresherUp0And1Ppl, TowerRecipeFresher::PLAIN_PPL> {};
class TowerRecipeFresherUp2NoPpl final : public BranchFresher<TowerRecipeFresherUp2NoPpl, TowerRecipeFresher::BRANCH> {
};
class TowerRecipeFresherUp2Ppl final : public BranchFresher<TowerRecipeFresherUp2Ppl, TowerRecipeFresher::BRANCH_PPL> {
};
class TowerRecipeFresherUp3NoPpl final : public FresherOfKind<TowerRecipeFresherUp3NoPpl, TowerRecipeFresher::TOP> {};
class TowerRecipeFresherUp3Ppl final : public FresherOfKind<TowerRecipeFresherUp3Ppl, TowerRecipeFresher::TOP_PPL> {};
