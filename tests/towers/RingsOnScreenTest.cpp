// Every ring menu of every build point that a player can tap shows all its icons on the screen and clear of the HUD,
// on each class of screen.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/map/LevelTable.h"
#include "engine/scene/Director.h"
#include "support/Battle.h"
#include "towers/TowerLevels.h"
#include "towers/rings/RingAtkRange.h"
#include "towers/rings/RingMenu.h"

using namespace engine;

namespace {

/// Half the width of a build point's ground: a point that sticks out by less than that can still be tapped.
constexpr float kHalfPad = 15;

/// Where the HUD covers the map: the status plate, the pause and start buttons, the items and the map skills.
std::vector<Rect> hudBoxes() {
    std::vector<Rect> boxes;
    for (const Sprite* sprite : drive::findAll<Sprite>()) {
        if (!sprite->isShown() || !sprite->texture()) continue;
        const std::string_view picture = sprite->texture()->name();
        const bool isHud = picture == "battleRedGoldBatch.png" || picture == "pause.png" || picture == "start.png" ||
                           picture == "ready.png" || picture == "ads1.png" || picture.starts_with("battleBagBg") ||
                           picture.starts_with("battleItem") ||
                           (picture.starts_with("battleSkill") && !picture.starts_with("battleSkillCool"));
        if (!isHud) continue;
        const Rect box = drive::boxOf(*sprite);
        // The start button swells to 1.1 of its size and back.
        const float swell = picture == "start.png" ? 1.1f / sprite->scale().x : 1;
        const Size size{box.width * swell, box.height * swell};
        boxes.emplace_back(box.centre() - size.centre(), size);
    }
    return boxes;
}

Vec2 ontoScreen(Vec2 point) {
    const Size screen = director().winSize();
    return {std::clamp(point.x, 1.0f, screen.width - 1), std::clamp(point.y, 1.0f, screen.height - 1)};
}

/// What keeps a point from a player's eye or finger; empty if nothing does.
std::string whatHides(Vec2 point, const std::vector<Rect>& hud) {
    const Size screen = director().winSize();
    if (point.x < 0) return "off the left edge";
    if (point.x > screen.width) return "off the right edge";
    if (point.y < 0) return "off the bottom edge";
    if (point.y > screen.height) return "off the top edge";
    const bool isUnderHud = std::ranges::any_of(hud, [point](const Rect& box) { return box.contains(point); });
    return isUnderHud ? "under the HUD" : "";
}

/// The shown icons of the open ring menu, by picture, with their middles on screen.
std::vector<std::pair<std::string, Vec2>> iconsOf(RingMenu& menu) {
    std::vector<std::pair<std::string, Vec2>> icons;
    menu.walk([&icons](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite || !sprite->isShown() || !sprite->texture()) return;
        const std::string picture(sprite->texture()->name());
        if (picture.starts_with("battleReciptIcon")) icons.emplace_back(picture, drive::boxOf(*sprite).centre());
    });
    return icons;
}

/// The menus to open on each build point: its own on the bare ground, then those of a tower of each layout.
constexpr TowerType kTowers[] = {ARCHER_LV1, ARCHER_LV3, ARCHER_LV4, WARRIOR_LV1, WARRIOR_LV3, WARRIOR_LV4};

/// Opens menus and notes each icon that a player could not see or reach.
class Inspector {
public:
    explicit Inspector(support::Battle& game) : game(game) {}

    /// Every menu of the point, from the map where it now is, if the point can be tapped there.
    void openMenusOf(BuildPnt& point, std::string_view where) {
        const Vec2 middle = point.toScreen().origin;
        const Vec2 tap = ontoScreen(middle);
        if (distance(tap, middle) > kHalfPad || !whatHides(tap, hudBoxes()).empty()) return;

        for (int menu = -1; menu < std::ssize(kTowers); ++menu) {
            const bool isTowers = menu >= 0;
            if (isTowers) {
                createTowerOfType(kTowers[menu])->standOn(&point);
                point.groundBtn->setVisible(false);
                game.wait(1.5);  // until it takes taps
            }
            game.tap(tap);
            game.wait(0.3);
            const std::string name = isTowers ? fmt::format("menu of tower type {}", +kTowers[menu]) : "build menu";
            const bool isBad = inspect(point, fmt::format("{}, point {}, {}", where, point.tag(), name));
            ++menus[isTowers];
            badMenus[isTowers] += isBad ? 1 : 0;
            point.hideAllRecipe();
            if (OriTower* tower = point.tower()) tower->sellTower();
        }
    }

    std::vector<std::string> faults;
    // Of the build menus, and of the towers' menus.
    int menus[2] = {};
    int badMenus[2] = {};

private:
    bool inspect(const BuildPnt& point, const std::string& where) {
        auto* menu = drive::find<RingMenu>();
        if (!menu) {
            faults.push_back(where + ": does not open");
            return true;
        }
        const std::vector<Rect> hud = hudBoxes();
        bool isBad = false;
        for (const auto& [picture, at] : iconsOf(*menu)) {
            const std::string hidden = whatHides(at, hud);
            if (hidden.empty()) continue;
            faults.push_back(fmt::format("{}: {} at ({:.0f}, {:.0f}) {}", where, picture, at.x, at.y, hidden));
            isBad = true;
        }
        if (const auto* ring = drive::find<RingAtkRange>()) {
            const Vec2 off = ring->toScreen().origin - point.toScreen().origin;
            if (off.length() > 0.01f) {
                faults.push_back(fmt::format("{}: the range ring is off by ({:.1f}, {:.1f})", where, off.x, off.y));
                isBad = true;
            }
        }
        return isBad;
    }

    support::Battle& game;
};

class RingsOnScreen : public testing::TestWithParam<Size> {};

TEST_P(RingsOnScreen, ShowEveryIconOfEveryMenuClearOfTheEdgesAndTheHud) {
    support::Battle game({.screen = GetParam()});
    const support::TestLevel endlessCalm{.gold = 1'000'000, .life = 5, .waves = {{1000, std::vector<int>()}}};
    Inspector inspector(game);
    for (int level = 0; level < kLevelCount; ++level) {
        game.enter(endlessCalm, level);
        game.wait(1);
        if (const Sprite* offer = drive::findPicture("loginClose.png")) game.tap(*offer);  // it hides a corner
        std::vector<BuildPnt*> points = support::Battle::map()->buildPnts();
        std::ranges::sort(points, {}, &Node::tag);
        // First as the map shows them on entry, then each with the map dragged toward it as far as it goes.
        for (BuildPnt* point : points) inspector.openMenusOf(*point, fmt::format("level {} as entered", level));
        for (BuildPnt* point : points) {
            game.lookAt(point->position());
            inspector.openMenusOf(*point, fmt::format("level {} dragged", level));
        }
    }
    EXPECT_THAT(inspector.faults, testing::IsEmpty())
        << fmt::format("{} of {} build menus and {} of {} towers' menus fall short", inspector.badMenus[0],
                       inspector.menus[0], inspector.badMenus[1], inspector.menus[1]);
    EXPECT_EQ(inspector.menus[1], inspector.menus[0] * std::ssize(kTowers));
}

INSTANTIATE_TEST_SUITE_P(Screens, RingsOnScreen,
                         testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}, Size{2560, 1080}));

}  // namespace
