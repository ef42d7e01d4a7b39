#include "towers/rings/RingMenu.h"

#include <algorithm>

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

// The map cannot be dragged far enough to bring the ring of an outermost build point wholly into view, or out from
// under the HUD.
void RingMenu::keepOnScreen() {
    constexpr float kIconReach = 105;
    // On screen: how high the ring must stay for most of a lower icon to show above the items, or the map skills.
    constexpr float kAboveItems = 40;
    constexpr float kAboveSkills = 80;
    constexpr float kSkillsLeft = 483;

    const Vec2 corner = toScreen()({kIconReach, kIconReach});
    const Rect pause = hud()->pauseBtn->boundingBox();
    const Vec2 low = parent()->toLocal({0, corner.x > kSkillsLeft ? kAboveSkills : kAboveItems});
    const float right = parent()->toLocal({corner.y > pause.y ? pause.x : director().winSize().width, 0}).x;
    setPosition(
        {std::clamp(position().x, low.x + kIconReach, right - kIconReach), std::max(position().y, low.y + kIconReach)});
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
