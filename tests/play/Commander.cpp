/*
 * Turns a player's wishes into timed taps on the battle that is on screen. The constructor looks
 * up the map, the build points and the skill buttons and keeps pointers to them, so a Commander
 * has to be made after its battle has opened and serves that battle alone. fight then hands out
 * turns, in which the player calls pursue, sell or cast; these go through touch, which moves the
 * game's clock forward. The clock is also how fight tells a turn that acted from an idle one. What
 * pursue has paid is summed in spent, from which gold works out how much the player may still use.
 */
#include "play/Commander.h"

#include <algorithm>
#include <stdexcept>

#include "core/Globals.h"
#include "engine/scene/Director.h"
#include "support/Battle.h"
#include "towers/TowerLevels.h"
#include "towers/rings/RecipeSelectIcon.h"

using namespace engine;

namespace play {
namespace {

// Until the battle is over, each touch takes this long, even one that misses the screen, so a
// player makes at most 150 a minute.
constexpr double kSecondsPerTouch = 0.4;
constexpr double kLongestBattle = 30 * 60;
constexpr int kUpgradeIcon = 5;

/// The build menu's icon for each family, in the order of TowerType.
constexpr support::Build kBuildIcons[] = {support::Build::Archer, support::Build::Gun, support::Build::Barracks,
                                          support::Build::Mage};
/// The first map that allows each tower level.
constexpr int kOpeningMaps[kLevelsPerFamily] = {0, 1, 2, 4, 3};

std::vector<BuildPnt*> pointsByTag() {
    std::vector<BuildPnt*> points = drive::findAll<BuildPnt>();
    std::ranges::sort(points, {}, &Node::tag);
    return points;
}

/// The open ring's icons of that type, from left to right.
std::vector<RecipeSelectIcon*> iconsOfType(int type) {
    // Hidden icons are dropped because they cannot be tapped. The order from left to right matters
    // to pursue, which tells the two branches of a level-3 tower apart by it.
    std::vector<RecipeSelectIcon*> icons = drive::findAll<RecipeSelectIcon>();
    std::erase_if(icons, [type](const RecipeSelectIcon* icon) { return icon->getType() != type || !icon->isShown(); });
    std::ranges::sort(icons, {}, [](const Node* icon) { return icon->position().x; });
    return icons;
}

}  // namespace

Commander::Commander(drive::Driver& driver)
    : points(pointsByTag()),
      roads(readRoads(PropertyList::read(roadsFileName(GameData::getInstance()->sceneId))).value),
      game(driver),
      map(*drive::find<BaseMap>()),
      skillButtons{drive::findPicture("battleSkill1.png"), drive::findPicture("battleSkill2.png")} {
    game.wait(1);
    touch(*drive::findPicture("loginClose.png"));  // the speed offer hides a corner of the map
}

Outcome Commander::fight(const std::function<void()>& takeTurn) {
    double start = game.now();
    while (!isOver()) {
        if (game.now() > start + kLongestBattle) throw std::runtime_error("the battle does not end");
        const double turnBegan = game.now();
        takeTurn();
        // A turn that touched something has moved the clock and is followed by the next at once.
        // An idle turn gets a wait instead, so that time goes on, and only then is the start
        // button looked for: the player can finish building before the first wave.
        if (game.now() > turnBegan) continue;

        game.wait(kSecondsPerTouch);
        if (const Node* button = map.isBeforeStart() ? drive::findPicture("start.png") : nullptr) {
            // Time spent building beforehand counts neither in the outcome's seconds nor toward
            // the longest battle.
            start = game.now();
            touch(*button);
        }
    }
    if (std::ranges::count(game.heard().java, "xxxxA2") > 0) throw std::runtime_error("a touch began a video");
    return {std::max(0, GameData::getInstance()->life), game.now() - start};
}

void Commander::pursue(Order order) {
    const OriTower* tower = points[order.point]->tower();
    // This is the price of the next step, not of the whole order: ARCHER_LV4 on an empty point
    // needs only the gold for level 1 now.
    const int price = tower ? tower->getRefreshGold() : kTowerLevels[withLevel(order.type, 1)].buildGold;
    if (costOf(order) == 0 || price > gold()) return;

    const int icon = tower ? kUpgradeIcon : static_cast<int>(kBuildIcons[order.type / kLevelsPerFamily]);
    openRing(order.point);
    // The ring may have gone with its tower, or the tower may not be ready for it yet.
    const std::vector<RecipeSelectIcon*> icons = iconsOfType(icon);
    if (icons.empty()) return;
    const int cost = costOf(order);
    // When a level-3 tower offers both branches, level 5 is the icon on the right and level 4 the
    // one on the left. With a single icon, front and back are the same.
    touch(levelOf(order.type) == 5 ? *icons.back() : *icons.front());
    // The tap may have missed, so the price counts as spent only if the order has become cheaper.
    // The cost is read after the ring was opened, since the tower may have changed in the
    // meantime.
    if (costOf(order) < cost) spent += price;
}

void Commander::sell(int point) {
    openRing(point);
    if (const Node* button = drive::find<RecipeSellBtn>()) touch(*button);
}

bool Commander::isReady(MapSkill skill) const {
    if (map.isBeforeStart()) return false;  // the game grants only one call for reinforcements until then
    const Node& button = *skillButtons[static_cast<int>(skill)];
    return std::ranges::any_of(button.children(), [](const Ref<Node>& child) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        return label && label->text() == "100%";
    });
}

void Commander::cast(MapSkill skill, Vec2 place) {
    const Vec2 onScreen = support::lookAt(game, place);
    // Near the edges the aim would land on the HUD.
    const Size window = director().winSize();
    // Returning before the button is touched keeps the skill ready for a better place.
    if (!Rect(150, 90, window.width - 200, window.height - 170).contains(onScreen)) return;
    touch(*skillButtons[static_cast<int>(skill)]);
    touch(onScreen);
}

int Commander::gold() const {
    // Adding spent back gives all the gold the battle has offered, and the share applies to that.
    // With 300 in hand, 200 spent and a share of 0.75, the player may use 500 * 0.75 - 200 = 175.
    return static_cast<int>((GameData::getInstance()->gold + spent) * spendingShare) - spent;
}

int Commander::wave() const {
    return std::max(0, std::stoi(map.roleMenu->batchLabel->text()) - 1);
}

bool Commander::isOpen(TowerType type) const {
    // Level 5 opens before level 4: on map 3 a tower can take the fifth level but not yet the
    // fourth.
    return map.getLevel() >= kOpeningMaps[levelOf(type) - 1];
}

int Commander::costOf(Order order) const {
    const int whole = kTowerLevels[order.type].buildGold;
    const OriTower* tower = points[order.point]->tower();
    if (!tower) return whole;
    // The subtraction below treats buildGold as the sum of all steps up to a level. A tower of
    // another family gives 0, the same as a finished order, so callers pass over both.
    const bool isOfFamily = withLevel(tower->getTowerType(), 1) == withLevel(order.type, 1);
    return isOfFamily ? std::max(0, whole - tower->getBuildGold()) : 0;
}

bool Commander::isOver() const {
    return !map.isBeforeStart() && !global_isStartBattle;
}

void Commander::touch(Vec2 onScreen) {
    // Once the battle has ended, a late tap would land on whatever the game shows next.
    if (isOver()) return;
    if (Rect({}, director().winSize()).contains(onScreen)) game.tap(onScreen);
    game.wait(kSecondsPerTouch);
}

void Commander::touch(const Node& node) {
    touch(drive::boxOf(node).centre());
}

void Commander::openRing(int point) {
    // Only the inner half of the outermost build points comes into view.
    constexpr float kHalfPad = 15;
    const Vec2 middle = support::lookAt(game, points[point]->position());
    // On a screen 1280 wide, a point centred at 1290 is touched at 1279, just inside the edge. One
    // at 1300 would need 1285, which is off the screen, so touch misses it.
    touch({std::min(middle.x, std::max(middle.x - kHalfPad, director().winSize().width - 1)), middle.y});
}

}  // namespace play
