/*
 * Builds the title and moves it between two states: a start button, or the box of save cards. init
 * lays out the moving parts hidden, flat or off the screen, and onEnterFinished starts the timed
 * entrance, which ends by dropping the start button. Lifting the finger from that button runs
 * start, which brings the box down; the close button sends it back up and drops the start button
 * again. Positions derive from visibleSize and then from logoPos, so these are set before the
 * parts that use them.
 */
#include "menus/title/WelcomeLogin.h"

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Motion.h"
#include "engine/graphics/Animation.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/title/GroupDetail.h"
#include "menus/title/SaveCard.h"

using namespace engine;

namespace {

// One row of kLayouts for each screen class. backgroundDivisor lowers the background's centre: on
// a screen 600 high, 1.2 puts it at 600 / 2.4 = 250 instead of 300.
struct TitleLayout {
    float logoHeight;  // as a share of the screen's
    float backgroundDivisor;
    int vignetteOpacity;
    float cardLift;
    float boxScale;
    float closeLift;
    float startLift;
};

constexpr TitleLayout kLayouts[] = {
    {0.6f, 1.0f, 170, -28, 0.55f, 60, 35},
    {0.61f, 1.2f, 170, 7, 0.5f, 0, 18},
    {0.582f, 1.0f, 130, -60, 0.7f, 160, 46},
    {0.62f, 1.0f, 130, 0, 0.55f, 0, 0},
};

// global_phoneSizeType indexes the table directly, so it has to stay from 0 to 3.
const TitleLayout& layout() {
    return kLayouts[global_phoneSizeType];
}

constexpr float kStartScale = 0.41f;
// How far above its resting place the save box waits.
constexpr Vec2 kBoxLift{0, 1000};

}  // namespace

bool WelcomeLogin::init() {
    Audio::playBgmByName("welcomeBgm");
    visibleSize = director().visibleSize();

    background = addBackdrop(this, "loginPic.epng", -1);
    background->setPosition({visibleSize.width / 2, visibleSize.height / (2 * layout().backgroundDivisor)});
    background->setOpacity(0);
    addVignette(this, layout().vignetteOpacity);
    addLogo();
    addSaveBox();
    addStartButton();
    footer = put(this, make<Sprite>("copyright.png"), {size().width / 2, 20}, 0.3f);
    addCreditsButton();
    return true;
}

// The logo's background is the parent of the title and the flames, so moving or squashing it
// carries them along. It has no height until startAllAniOnLogo scales it up.
void WelcomeLogin::addLogo() {
    logoPos = {visibleSize.width / 2, visibleSize.height * layout().logoHeight};
    logoBg = put(this, make<Sprite>("welcomeLogoBg.epng"), logoPos, 1, 9);
    logoBg->setScale(1, 0);
    logoTitle = put(logoBg, make<Sprite>("welcomeLogo2.png"), logoBg->size().centre(), 1, 1);
    logoTitle->setVisible(false);

    // Without the animation the logo simply has no flames. The sprite below is made empty, as the
    // animation supplies its pictures.
    if (Animation* flames = animations().find("logo")) {
        flames->frameDelay = 0.07f;
        flames->restoresPicture = true;
        put(logoBg, make<Sprite>(), logoBg->size().centre(), 1.1f)->run(repeatForever(animate(*flames)));
    }
}

void WelcomeLogin::addSaveBox() {
    saveBoxPos = logoPos + Vec2{0, -123};
    saveBox = put(this, make<Sprite>("saveCardBox.png"), saveBoxPos + kBoxLift, layout().boxScale);
    saveBox->setOpacity(0);
    const Size box = saveBox->size();
    const double y = box.height / 2.41 + layout().cardLift;
    // The outer cards sit at the quarter points of the box, drawn 80 inward: in a box 800 wide the
    // centres are at 280, 400 and 520.
    put(saveBox, SaveCard::createMenu(2), {box.width / 2, y});
    put(saveBox, SaveCard::createMenu(1), {box.width / 4 + 80, y});
    put(saveBox, SaveCard::createMenu(3), {box.width / 4 * 3 - 80, y});

    // The close button hangs on a menu of the layer and not on the box, so it does not travel with
    // the box and is shown and hidden separately.
    closePos = logoPos + Vec2{550, 195 + layout().closeLift};
    Menu* menu = put(this, make<Menu>(), {}, 0.5f);
    closeItem =
        put(menu, make<MenuItem>("loginClose.png", "loginClose.png", [this] { Callback_saveClose(); }), closePos);
    closeItem->setVisible(false);
}

void WelcomeLogin::addStartButton() {
    startBtn = put(this, make<Sprite>("startBtn1.png"), aboveScreen(), kStartScale, 99);
    startBtn->setVisible(false);

    const auto press = [this](const Touch& touch) {
        const Size button = startBtn->size();
        // Reaches 10 beyond the picture on either side. Hiding the button does not take its
        // listener away, so the test below has to refuse touches on a hidden one.
        const Rect reach{-10, -20, button.width + 20, button.height / 3 + 115};
        if (!startBtn->isVisible() || !startBtn->contains(touch, reach)) return false;
        Audio::login();
        startBtn->setPicture("startBtn1_.png");
        startBtn->setScale(0.615f);
        return true;
    };
    const auto letGo = [this](const Touch&) {
        startBtn->setPicture("startBtn1.png");
        startBtn->setScale(kStartScale);
    };
    // The look is restored first, whether or not the tap counts, so the button is back to normal
    // before start hides it.
    const auto lift = [this, letGo](const Touch& touch) {
        letGo(touch);
        if (startBtn->isVisible()) start();  // another finger may have been quicker
    };
    startBtn->listen({.began = press, .ended = lift, .cancelled = letGo});
}

void WelcomeLogin::addCreditsButton() {
    groupBtn = put(this, make<Sprite>("startBtn1.png"), {visibleSize.width / 2, visibleSize.height * 0.2f}, 0.5f);
    groupBtn->setVisible(false);

    const auto press = [this](const Touch& touch) {
        const Size button = groupBtn->size();
        const Rect reach{40, 30, button.width - 80, button.height / 3 + 15};
        if (!groupBtn->isVisible() || !groupBtn->contains(touch, reach)) return false;
        Audio::clickAfx();
        return true;
    };
    groupBtn->listen(
        {.began = press, .ended = [](const Touch&) { director().replaceScene(GroupDetail::createScene()); }});
}

void WelcomeLogin::onEnterFinished() {
    background->run(fadeIn(2));
    startAllAniOnLogo();
}

// Three timelines start together. The background pops through 0.882 by 0.315 and the reverse to
// 0.63, sounds at 0.625 seconds and breathes from then on. The title appears at 0.8 at five times
// its size and slams down. The start button follows at 1.5, when the breathing that startBtnAni
// interrupts is under way.
void WelcomeLogin::startAllAniOnLogo() {
    const float wide = 1.4f * logoScale;
    const float thin = 0.5f * logoScale;
    logoBg->run(sequence(delay(0.3f), scaleTo(0.085f, wide, thin), scaleTo(0.085f, thin, wide),
                         scaleTo(0.085f, logoScale), delay(0.07f), sound(0), breathing()));
    logoTitle->run(sequence(delay(0.8f), show(), scaleTo(0, 5), spawn(scaleTo(0.15f, 0.8f), quake(0.15f, 13)),
                            scaleTo(0.07f, 1), sound(1)));
    run(sequence(delay(1.5f), call([this] { startBtnAni(); }), call([this] { startGroupAni(); })));
}

// The button falls to its place, rebounds by 33 and settles, while the logo is squashed as if by
// the blow. It falls from above the screen, where addStartButton and setSaveMenuVisible park it.
void WelcomeLogin::startBtnAni() {
    startBtn->setVisible(true);
    startBtn->run(sequence(moveTo(0.2f, {visibleSize.width / 2, visibleSize.height / 5.5 + layout().startLift}),
                           spawn(moveBy(0.07f, {0, 33}), quake(0, 10)), moveBy(0.07f, {0, -33}), sound(2)));

    // The squash starts from the scale of the moment: from 0.63 it goes to 0.63 * 0.63 * 0.7,
    // about 0.278, and back. Stopping the actions ends the breathing too, so it is started anew at
    // the end.
    const Vec2 before = logoBg->scale();
    const Vec2 squashed = before * (logoScale * 0.7f);
    logoBg->stopAllActions();
    logoBg->setPosition(logoPos);  // it may have been stopped halfway through a dip
    logoBg->run(sequence(delay(0.15f), scaleTo(0.07f, squashed.x, squashed.y), scaleTo(0.15f, before.x, before.y),
                         breathing()));
}

void WelcomeLogin::start() {
    footer->setVisible(false);
    startBtn->setVisible(false);
    setSaveMenuVisible();
    shakeScreen(10, 0.75f);
}

void WelcomeLogin::setSaveMenuVisible() {
    // Parks the button above the screen again, so that startBtnAni can drop it the next time.
    startBtn->stopAllActions();
    startBtn->setPosition(aboveScreen());
    closeItem->setVisible(true);
    saveBox->stopAllActions();
    // moveTo aims at a fixed place, so a box caught on its way up still lands correctly. The two
    // moves by 50 cancel out.
    saveBox->run(sequence(moveTo(0.3f, saveBoxPos), moveBy(0.07f, {0, 50}), moveBy(0.07f, {0, -50}), sound(3)));
    logoTitle->run(sequence(delay(0.3f), moveBy(0.07f, {0, 80}), delay(0.035f), moveBy(0.07f, {0, -80})));
    // This runs beside the breathing without disturbing it, since one changes the position and the
    // other the scale.
    logoBg->run(sequence(delay(0.239f), spawn(moveBy(0.07f, {0, -50}), quake(0.07f, 25)), moveBy(0.07f, {0, 50})));
}

void WelcomeLogin::setSaveMenuDisable() {
    saveBox->stopAllActions();
    // Counted from wherever the box is: closed before it has landed, it ends higher than it first
    // waited, which the next moveTo makes good.
    saveBox->run(moveBy(0.3f, kBoxLift));
    closeItem->setVisible(false);
}

void WelcomeLogin::Callback_saveClose() {
    Audio::clickAfx();
    setSaveMenuDisable();
    startBtnAni();
    startGroupAni();
    footer->setVisible(true);
}

// The parameter hides engine::delay, hence the qualified call. The whole running scene goes down
// and up by the same amount, so it ends where it began.
void WelcomeLogin::shakeScreenY(float delay, int amount) {
    director().runningScene()->run(
        sequence(engine::delay(delay), moveBy(0.07f, {0, -amount}), moveBy(0.07f, {0, amount})));
}

void WelcomeLogin::loginAudionById(int id) {
    if (id == 0) Audio::arrowFly2();
    if (id == 1) Audio::reborn();
    if (id == 2 || id == 3) Audio::heroBuild2();
}

// Swings between 0.63 and 0.5985 without end, so it has to come last in a sequence.
Action WelcomeLogin::breathing() const {
    return repeatForever(
        sequence(delay(0.07f), scaleTo(0.35f, 0.95f * logoScale), delay(0.07f), scaleTo(0.35f, logoScale)));
}

Action WelcomeLogin::sound(int id) {
    return call([this, id] { loginAudionById(id); });
}

// The action itself finishes at once, because the delay is handed on to the shake. The 0.15 in
// startAllAniOnLogo therefore makes the jolt begin just as the title has finished shrinking.
Action WelcomeLogin::quake(float delay, int amount) {
    return call([this, delay, amount] { shakeScreenY(delay, amount); });
}
