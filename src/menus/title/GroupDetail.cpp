/*
 * Shows two centred lines over a backdrop, whose back arrow clicks and replaces the page with a
 * new title scene.
 */
#include "menus/title/GroupDetail.h"

#include "core/Audio.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/title/WelcomeLogin.h"

using namespace engine;

bool GroupDetail::init() {
    setDetail();
    return true;
}

void GroupDetail::setDetail() {
    addBackArrow(addBackdrop(this, "groupBg.png"), [this] { callBackMenu(); });
    // Made at size 64 and halved, so it shows at 32.
    put(this, shadowedLabel("IT'S MY NEW GAME", 64), size().centre() + Vec2{0, 30}, 0.5f);
    put(this, shadowedLabel("Thank you for keeping the fire.", 36), size().centre() + Vec2{0, -20}, 0.5f);
}

void GroupDetail::callBackMenu() {
    Audio::clickAfx();
    director().replaceScene(WelcomeLogin::scene());
}
