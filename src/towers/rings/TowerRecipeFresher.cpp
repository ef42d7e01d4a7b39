/*
 * Builds the ring menu around a standing tower and carries out what the player picks there. The
 * family and level choose a Kind, the Kind chooses a row of kLayouts, and init() builds that row's
 * icons hidden. addIcons() later reveals them or puts locks in their place, so setBltPnt() and the
 * canUpgrade flags must be set before it runs. Picks end in act() or askForRallyPoint(), which do
 * nothing once the tower has left the stage.
 */
#include "towers/rings/TowerRecipeFresher.h"

#include <optional>

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BattleMapTouch.h"
#include "battle/map/BuildPnt.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "towers/OriTower.h"
#include "towers/TowerLevels.h"
#include "towers/rings/RecipeSelectIcon.h"
#include "towers/rings/RingAtkRange.h"
#include "towers/rings/RingGather.h"

using namespace engine;

/// A place on a ring: a share of the ring picture's size, and then some points more.
struct RingPlace {
    Vec2 share;
    Vec2 offset;

    // kHighRight on a ring of 200 by 200 gives (0.25 * 200 + 15, 0.5 * 200 - 50) = (65, 50).
    Vec2 on(const Node& ring) const { return Vec2(share.x * ring.size().width, share.y * ring.size().height) + offset; }
};

namespace {

// The slots of the ring pictures with two, three and four of them.
constexpr RingPlace kCentre{};
constexpr RingPlace kRight{{0.25, 0}, {18, 0}};
constexpr RingPlace kLeft{{-0.25, 0}, {-18, 0}};
constexpr RingPlace kHighRight{{0.25, 0.5}, {15, -50}};
constexpr RingPlace kHighLeft{{-0.25, 0.5}, {-15, -50}};
constexpr RingPlace kBottom{{0, -0.5}, {0, 46}};
constexpr RingPlace kUpperRight{{0.25, 0.25}, {10, 10}};
constexpr RingPlace kUpperLeft{{-1.0 / 3, 0.25}, {10, 10}};
// Meets kUpperLeft only on a ring 240 wide, where both have x = -70: -80 + 10 there, -60 - 10
// here.
constexpr RingPlace kUpperLeftLock{{-0.25, 0.25}, {-10, 10}};
constexpr RingPlace kLowerLeft{{-1.0 / 3, -1.0 / 3}, {10, 10}};
constexpr RingPlace kLowerRight{{0.25, -1.0 / 3}, {10, 10}};

enum class Reach { Unshown, Attack, Rally };

// A row of kLayouts, which is indexed by Kind, so the rows must keep the order of that enum. An
// empty optional means that the item is not built and its pointer stays null.
struct Layout {
    const char* ring;
    float openScale;
    Reach reach;
    bool closesTowerPanel;
    RingPlace sell;
    std::optional<RingPlace> upgrade{};
    std::optional<RingPlace> upgrade1{};
    std::optional<RingPlace> upgrade2{};
    RingPlace lock2{};
    std::optional<RingPlace> flag{};
};

// By Kind.
// clang-format off
constexpr Layout kLayouts[] = {
    {.ring = "reciptRing3.png", .openScale = 0.85f, .reach = Reach::Attack, .closesTowerPanel = true,
     .sell = kLeft, .upgrade = kRight},
    {.ring = "reciptRing2.png", .openScale = 0.85f, .reach = Reach::Rally, .closesTowerPanel = true,
     .sell = kHighLeft, .upgrade = kHighRight, .flag = kBottom},
    {.ring = "reciptRing2.png", .openScale = 0.85f, .reach = Reach::Attack, .closesTowerPanel = true,
     .sell = kBottom, .upgrade1 = kHighRight, .upgrade2 = kHighLeft, .lock2 = kHighLeft},
    {.ring = "reciptRing.png", .openScale = 0.85f, .reach = Reach::Unshown, .closesTowerPanel = false,
     .sell = kLowerLeft, .upgrade1 = kUpperRight, .upgrade2 = kUpperLeft, .lock2 = kUpperLeftLock, .flag = kLowerRight},
    {.ring = "reciptRing.png", .openScale = 0, .reach = Reach::Attack, .closesTowerPanel = false,
     .sell = kCentre},
    {.ring = "reciptRing3.png", .openScale = 0.85f, .reach = Reach::Unshown, .closesTowerPanel = false,
     .sell = kLeft, .flag = kRight},
};
// clang-format on

constexpr int kUpgradeIcon = 5;

}  // namespace

// Taking the type back to level 1 tells the warrior family from the others. Below level 3 there is
// one upgrade, at level 3 a choice of two, and above it none.
Ref<TowerRecipeFresher> TowerRecipeFresher::createFor(TowerType type) {
    const int level = levelOf(type);
    const int price = kTowerLevels[type].refreshGold;
    if (withLevel(type, 1) == WARRIOR_LV1) {
        if (level < 3) return TowerRecipeFresherUp0And1Ppl::create();
        if (level == 3) return TowerRecipeFresherUp2Ppl::createRecipe(kUpgradeIcon, kUpgradeIcon, price, price);
        return TowerRecipeFresherUp3Ppl::create();
    }
    if (level < 3) return TowerRecipeFresherUp0And1NoPpl::create();
    if (level == 3) return TowerRecipeFresherUp2NoPpl::createRecipe(kUpgradeIcon, kUpgradeIcon, price, price);
    return TowerRecipeFresherUp3NoPpl::create();
}

// Tags count up from 1, so the order of the calls in initWithIcons() decides them.
template <class T>
T* TowerRecipeFresher::addItem(const Ref<T>& item, const RingPlace& place) {
    item->setPosition(place.on(*ringPic));
    item->setTag(++lastItemTag);
    item->setVisible(false);
    return addChild(item);
}

// The kind must be stored first, since initWithIcons() finds its layout by it, and the ring must
// exist before addItem() measures ringPic.
bool TowerRecipeFresher::init(Kind menuKind, int type1, int type2, int price1, int price2) {
    kind = menuKind;
    addRing(kLayouts[kind].ring, kLayouts[kind].openScale);
    initWithIcons(type1, type2, price1, price2);
    return true;
}

// The arguments count only in a layout with two upgrades. A single upgrade starts at price 0,
// which offerUpgrade() replaces before the icon shows.
void TowerRecipeFresher::initWithIcons(int type1, int type2, int price1, int price2) {
    const Layout& layout = kLayouts[kind];
    if (layout.upgrade1 && layout.upgrade2) {
        upgrade1Icon = addItem(RecipeSelectIcon::createIcon(type1, price1), *layout.upgrade1);
        upgrade2Icon = addItem(RecipeSelectIcon::createIcon(type2, price2), *layout.upgrade2);
    } else if (layout.upgrade) {
        upgradeIcon = addItem(RecipeSelectIcon::createIcon(kUpgradeIcon, 0), *layout.upgrade);
    } else {
        ++lastItemTag;  // the sell button keeps the tag that it has beside an upgrade
    }
    // Gets tag 2 beside one upgrade or none, and 3 beside two; a flag takes the next.
    sellBtn = addItem(RecipeSellBtn::create(), layout.sell);
    if (layout.flag) flagPic = addItem(make<Sprite>("battleReciptIconFlag.png"), *layout.flag);
}

void TowerRecipeFresher::setBltPnt(OriTower* tower) {
    bltPnt = tower;
}

// Covers locks as well as icons, shown or not. In the BRANCH layout lock2 equals upgrade2, so that
// place is listed twice.
std::vector<Vec2> TowerRecipeFresher::iconPlaces() const {
    const Layout& layout = kLayouts[kind];
    std::vector<Vec2> places{layout.sell.on(*ringPic)};
    for (const auto& place : {layout.upgrade, layout.upgrade1, layout.upgrade2, layout.flag}) {
        if (place) places.push_back(place->on(*ringPic));
    }
    if (layout.upgrade2) places.push_back(layout.lock2.on(*ringPic));
    return places;
}

// Prices and locks are settled here and not in init(), so they follow the tower and the flags as
// they are when the menu opens.
void TowerRecipeFresher::addIcons() {
    if (!hasTower()) return;
    const Layout& layout = kLayouts[kind];
    if (layout.reach != Reach::Unshown) addRangeRing();
    sellBtn->setVisible(true);
    offer(sellBtn);
    if (layout.upgrade) lockPic = offerUpgrade(upgradeIcon, canUpgrade, *layout.upgrade);
    if (layout.upgrade1) lock1Pic = offerUpgrade(upgrade1Icon, canUpgrade1, *layout.upgrade1);
    if (layout.upgrade2) lock2Pic = offerUpgrade(upgrade2Icon, canUpgrade2, layout.lock2);
    if (layout.flag) offerFlag();
}

bool TowerRecipeFresher::hasTower() const {
    return bltPnt && bltPnt->isOnStage();
}

// The ring is a child of the menu, so the menu's position is taken off the build point's. An
// attack ring is scaled by range over kRadius: a range of twice kRadius gives scale 2.
void TowerRecipeFresher::addRangeRing() {
    const bool showsRally = kLayouts[kind].reach == Reach::Rally;
    auto* rangeRing = addChild(RingAtkRange::create(), -1);
    rangeRing->setPosition(bltPnt->getBuildPnt()->position() - position());
    rangeRing->setScale(showsRally ? RingGather::kScale : bltPnt->getRange() / RingAtkRange::kRadius);
}

// A locked upgrade is never passed to offer(), and its icon stays hidden under the lock.
Sprite* TowerRecipeFresher::offerUpgrade(RecipeSelectIcon* icon, bool isAllowed, const RingPlace& lockPlace) {
    if (!isAllowed) {
        auto* lock = addChild(make<Sprite>("battleReciptIconLock.png"));
        lock->setPosition(lockPlace.on(*ringPic));
        return lock;
    }
    icon->setVisible(true);
    icon->setRefreshGold(bltPnt->getRefreshGold());
    offer(icon);
    return nullptr;
}

// Only the start of a touch is tested against the flag; where the finger lifts makes no
// difference.
void TowerRecipeFresher::offerFlag() {
    flagPic->setVisible(true);
    flagPic->listen({
        .swallows = true,
        .began = [this](const Touch& touch) { return flagPic->contains(touch); },
        .ended = [this](const Touch&) { askForRallyPoint(); },
    });
}

// isDone keeps a second touch from asking again. The touch layer must know the tower before it
// sets the gather ring, and the menu removes itself last because nothing may use its members
// afterwards.
void TowerRecipeFresher::askForRallyPoint() {
    if (isDone || !hasTower()) return;
    isDone = true;
    bltPnt->isMenuOpen = false;
    touchLayer()->gatherTower = bltPnt;
    touchLayer()->setPplGatherRing();
    removeFromParent();
}

// The icon is recognised by its address, and one that is neither the sale nor a branch counts as
// the plain upgrade.
void TowerRecipeFresher::act(RecipeSelectIcon& icon) {
    if (!hasTower()) return;
    OriTower* tower = bltPnt;
    // The menu outlasts its tower until the finger lifts, and swallows the rest of the touch.
    tower->isMenuOpen = false;
    if (kLayouts[kind].closesTowerPanel) hud()->removeTowerInfo();

    int& gold = GameData::getInstance()->gold;
    if (&icon == sellBtn) {
        Audio::heroSell();
        // Half of the build price comes back, rounded down: 75 returns 37. It is read before
        // sellTower(), while the tower still stands.
        gold += tower->getBuildGold() / 2;
        tower->sellTower();
        return;
    }
    Audio::heroLvUp();
    gold -= icon.getCoin();
    if (&icon == upgrade1Icon) {
        tower->upgrade1();
    } else if (&icon == upgrade2Icon) {
        tower->upgrade2();
    } else {
        tower->upgradeTower();
    }
}

void TowerRecipeFresher::showTowerDetail() {
    if (hasTower() && bltPnt->getLevel() < kLevelsPerFamily) showPanelOfLevel(bltPnt->getLevel() + 1);
}

void TowerRecipeFresher::showPanelOfLevel(int level) {
    if (hasTower()) hud()->showTowerDetail(withLevel(bltPnt->getTowerType(), level));
}
