#include "towers/rings/RingMenu.h"

#include <algorithm>
#include <optional>

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BattleMapTouch.h"
#include "core/Audio.h"
#include "core/Motion.h"
#include "engine/scene/Director.h"
#include "towers/rings/RecipeSelectIcon.h"

using namespace engine;

void RingMenu::addRing(std::string_view picture, float openScale) {
    ringPic = addChild(make<Sprite>(picture));
    ringPic->setScale(0.5f);
    openRingScale = openScale;
}

void RingMenu::setFadeinAni() {
    Audio::recipeClick();
    keepOnScreen();
    ringPic->run(sequence(scaleTo(0.1f, openRingScale), call([this] { addIcons(); })));
}

namespace {

/// Half an icon picture, in the menu's space.
constexpr float kIconHalf = 42;
/// How far a place is put inside the bounds that it has to keep, so that rounding leaves it there.
constexpr float kNudge = 0.5f;

Rect grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

/// The shortest move that brings every point inside `screen` and out of every `covered` area; none if no move does.
/// The nearest clear place lies on the edges of those areas, so the moves tried are those that bring a point onto one.
std::optional<Vec2> shortestClearMove(const std::vector<Vec2>& points, const Rect& screen,
                                      const std::vector<Rect>& covered) {
    const Rect inside = grown(screen, -kNudge);
    std::vector<float> moveXs{0};
    std::vector<float> moveYs{0};
    for (const Vec2 point : points) {
        for (const float edge : {inside.x, inside.right()}) moveXs.push_back(edge - point.x);
        for (const float edge : {inside.y, inside.top()}) moveYs.push_back(edge - point.y);
        for (const Rect& area : covered) {
            for (const float edge : {area.x - kNudge, area.right() + kNudge}) moveXs.push_back(edge - point.x);
            for (const float edge : {area.y - kNudge, area.top() + kNudge}) moveYs.push_back(edge - point.y);
        }
    }
    const auto isClear = [&](Vec2 move) {
        return std::ranges::all_of(points, [&](Vec2 point) {
            const Vec2 moved = point + move;
            const auto covers = [moved](const Rect& area) { return area.contains(moved); };
            return inside.contains(moved) && std::ranges::none_of(covered, covers);
        });
    };

    std::optional<Vec2> best;
    for (const float x : moveXs) {
        for (const float y : moveYs) {
            const Vec2 move{x, y};
            if ((!best || move.length() < best->length()) && isClear(move)) best = move;
        }
    }
    return best;
}

}  // namespace

// The map cannot be dragged far enough to bring the ring of an outermost build point wholly into view, or out from
// under the HUD, so the icons come in, all together, to the nearest place where each shows whole; should the screen
// have no such place, to one where the middle of each shows. The range ring stays on the tower.
void RingMenu::keepOnScreen() {
    const Transform toScreen = this->toScreen();
    std::vector<Vec2> places;
    for (const Vec2 place : iconPlaces()) places.push_back(toScreen(place));
    const Rect screen({}, director().winSize());
    const std::vector<Rect> hudAreas = hud()->coveredAreas();

    for (const float margin : {kIconHalf * toScreen.magnification(), 0.0f}) {
        std::vector<Rect> covered(hudAreas.size());
        std::ranges::transform(hudAreas, covered.begin(), [margin](const Rect& area) { return grown(area, margin); });
        if (const std::optional<Vec2> move = shortestClearMove(places, grown(screen, -margin), covered)) {
            setPosition(parent()->toLocal(toScreen.origin + *move));
            return;
        }
    }
}

BattleMapTouch* RingMenu::touchLayer() const {
    return static_cast<BattleMapTouch*>(parent());
}

BattleMainBtns* RingMenu::hud() const {
    return touchLayer()->map()->roleMenu;
}

void RingMenu::offer(RecipeSelectIcon* icon) {
    icon->listen({
        .swallows = true,
        .began = [this, icon](const Touch& touch) { return onTouchBegan(*icon, touch); },
        .ended = [this](const Touch&) { onTouchEnded(); },
        .cancelled = [this](const Touch&) { onTouchEnded(); },
    });
}

bool RingMenu::onTouchBegan(RecipeSelectIcon& icon, const Touch& touch) {
    if (!icon.isUnder(touch)) return false;
    // A second finger is swallowed, so that it does not act on whatever the first has put under it.
    if (isDone) return true;

    onIconTouched(icon);
    icon.checkGold();
    if (icon.getIsGold()) {
        isDone = true;
        setVisible(false);
        act(icon);
    } else {
        setScaleAni(hud()->goldLabel, 1);
        setScaleAni(&icon, 1);
    }
    return true;
}

void RingMenu::onTouchEnded() {
    if (isDone) removeFromParent();
}
