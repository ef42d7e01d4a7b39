#include "towers/rings/RingMenu.h"

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BattleMapTouch.h"
#include "core/Audio.h"
#include "core/Motion.h"
#include "towers/rings/RecipeSelectIcon.h"

using namespace engine;

void RingMenu::addRing(std::string_view picture, float openScale) {
    ringPic = addChild(make<Sprite>(picture));
    ringPic->setScale(0.5f);
    openRingScale = openScale;
}

void RingMenu::setFadeinAni() {
    Audio::recipeClick();
    ringPic->run(sequence(scaleTo(0.1f, openRingScale), call([this] { addIcons(); })));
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
