/*
 * Plays the transition as action sequences that all start in onEnter(). The visible size is read
 * first, since the logo and the panels are placed by it. One panel leads: its sequence also swaps
 * the scenes, removes the logo and ends the transition, while the other three only move in step
 * with it.
 */
#include "menus/TranEnvFx.h"

#include "core/Audio.h"
#include "core/Put.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

void TranEnvFx::onEnter() {
    visibleSize = director().visibleSize();
    addLogo();
    initAll();
}

void TranEnvFx::addLogo() {
    const Vec2 centre = visibleSize.centre();
    logoPic1 = put(this, make<Sprite>("HelloWorld.png"), centre + Vec2{0, -29}, 1, 99999);
    logoPic1->setAnchor({0.5f, 0});
    // Each part starts invisible in its own way: this one has no height, the second no width and
    // the third no opacity.
    logoPic1->setScale(0.3f, 0);
    logoPic2 = put(this, make<Sprite>("HelloWorld2.png"), centre + Vec2{0, -30}, 1, 99998);
    logoPic2->setScale(0, 1);
    logoPic3 = put(this, make<Sprite>("HelloWorld3.png"), centre + Vec2{30, -42}, 0.35f, 99997);
    logoPic3->setOpacity(0);
}

void TranEnvFx::removeLogo() {
    // The pointers are cleared as the parts go, so none is left pointing at a removed sprite.
    for (Sprite** part : {&logoPic1, &logoPic3, &logoPic2}) std::exchange(*part, nullptr)->removeFromParent();
}

// A panel waits outside its corner of the screen, which it touches with its anchor, and closes on the centre.
Sprite* TranEnvFx::addPanel(const char* name, Vec2 corner) {
    // For the corner {0, 1}, the upper left, the anchor becomes {1, 0}: the panel's lower right
    // corner touches the screen's corner, and later the centre.
    const Vec2 outside{corner.x * visibleSize.width, corner.y * visibleSize.height};
    Sprite* panel = put(this, make<Sprite>("door.png"), outside, 0.38f, 1);
    panel->setName(name);
    panel->setAnchor(Vec2{1, 1} - corner);
    panel->setFlippedX(corner.x > 0);
    return panel;
}

void TranEnvFx::initAll() {
    Audio::stopAllMon("");
    // Hidden until actionHalfFini(), or the new scene would show before the doors have met.
    incoming()->setVisible(false);
    Audio::transEnv();

    // About a twenty-fourth of the duration: 1.2 seconds give slides of 0.05.
    const auto slide = static_cast<float>(duration() * 0.333 * 0.5 * 0.25);
    const float shut = holdTime + 0.5f;
    const Vec2 centre = visibleSize.centre();
    Sprite* leader = addPanel("pageLT", {0, 1});
    leader->run(sequence(moveTo(slide, centre), call([this] { actionHalfFini(); }),
                         call([this] { showInstitialAds(); }), delay(shut), call([this] { removeLogo(); }),
                         moveTo(slide, leader->position()), delay(1), call([this] { pageAniFinish(); })));
    for (Sprite* panel : {addPanel("pageRT", {1, 1}), addPanel("pageLB", {0, 0}), addPanel("pageRB", {1, 0})}) {
        panel->run(sequence(moveTo(slide, centre), delay(shut), moveTo(slide, panel->position())));
    }
}

void TranEnvFx::actionHalfFini() {
    incoming()->setVisible(true);
    if (outgoing()) outgoing()->setVisible(false);
    Audio::transEnv2();
    // This part has settled after 0.35 + 0.1 + 0.1 + 0.1 = 0.65 seconds, just when the other two
    // begin.
    logoPic1->run(sequence(delay(0.35f), scaleTo(0.1f, 0.15f, 0.45f), scaleTo(0.1f, 0.36f, 0.15f),
                           call([this] { loginAudionById(0); }), scaleTo(0.1f, 0.3f)));
    logoPic2->run(sequence(delay(0.65f), scaleTo(0.6f, 0.7f, 1)));
    logoPic3->run(sequence(delay(0.65f), fadeIn(2)));
}

void TranEnvFx::loginAudionById(int /*id*/) {
    Audio::arrowFly();
}
