/*
 * Offers one star a day for watching a video, and leads back to the skill tree or the world map. A
 * tap passes the checks in askForVideo before a video is requested, and CallBack_watchAds grants
 * the star. That callback is static and finds the label through a weak reference, so it needs no
 * living page.
 */
#include "menus/shops/Others.h"

#include "bridge/FirebaseDataTrace.h"
#include "bridge/MyAdmobCpp.h"
#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Motion.h"
#include "core/Text.h"
#include "core/Time.h"
#include "core/Tools.h"
#include "core/net/MyNet.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "menus/Page.h"
#include "menus/Purse.h"
#include "menus/shops/GameUpgrade.h"
#include "menus/world/Rank.h"
#include "menus/world/WorldMap.h"

using namespace engine;

namespace {

void showOffer(Label& label, bool isDue) {
    label.setText(isDue ? "+1 Star,Tap video button to watch ad,once a day.(Tap)"
                        : "+1 Star,Tap video button to watch ad,once a day.(Done)");
    label.setColor(isDue ? kGreen : kParchmentText);
}

}  // namespace

bool Others::init() {
    setDetail();
    Audio::rankSayHello();
    return true;
}

void Others::setDetail() {
    Audio::clickAfx();
    Sprite* backdrop = addBackdrop(this, "groupBg4.png");
    addOffer();
    addBackArrow(backdrop, [this] { callBackMenu(); });

    const Size picture = backdrop->size();
    Button* video = put(backdrop, make<Button>("ads.png"), {picture.width * 0.885f, picture.height * 0.3f}, 1, 991);
    video->onTap([this] { askForVideo(); });
    setScaleAni(video);

    Tools::setFunGames(this);
}

void Others::addOffer() {
    const Vec2 position{size().width * 0.53f - 15, size().height / 2 + 100 + byScreenClass(0, 0, 77, 0)};
    offer = put(this, shadowedLabel("+1 Star,Tap video button to watch ad.(Once a day)", 36), position, 0.625f, 1);
    showOffer(*offer, renewDailyStar());
    global_othersSceneAdslabel = offer;
    schedule(&Others::checkAdsBtnColor, {.interval = 4});
}

void Others::checkAdsBtnColor() {
    // Runs every 4 seconds until a video is loaded and today's star is still open, then turns the
    // offer green and stops the timer.
    const bool isOnOffer = !isDailyStarTaken() && global_isAVideoLoadFinish;
    offer->setColor(isOnOffer ? kGreen : kParchmentText);
    if (isOnOffer) unschedule(&Others::checkAdsBtnColor);
}

void Others::askForVideo() {
    // Further taps are ignored for 3 seconds, until limitMultiClick opens the lock again.
    if (std::exchange(clickGuard, true)) return;
    scheduleOnce(&Others::limitMultiClick, 3);
    Audio::clickAfx();
    Rank::getInstance()->getServData();

    // Without a working network, or with no star due, the page shakes and the offer blinks red
    // instead.
    if (!MyNet::getInstance()->isSysNetRight() || !isDailyStarDue()) {
        shakeScreen(5, 1);
        offer->setColor(kRed);
        // A time of 0 or less starts no video and shows no refusal.
        offer->run(blink(2, 10));
    } else if (getSysUnixGmt() > 0) {
        MyAdmobCpp::getInstance()->showRewardByJava(REWARD_OTHERS);
    }
}

void Others::CallBack_watchAds() {
    Rank::getInstance()->getServData();
    grantDailyStar();
    if (global_othersSceneAdslabel) showOffer(*global_othersSceneAdslabel, false);
    Audio::resumeAll();
    FirebaseDataTrace::traceRewardFini();
}

void Others::callBackMenu() {
    Audio::clickAfx();
    director().replaceScene(global_isEnterShopOrUpgradeFromStory ? GameUpgrade::scene() : WorldMap::scene());
}

void Others::showTipCircle(Node* parent, float delay, int times, Vec2 position, float scale) {
    if (!hints) hints = addChild(Tools::create());
    hints->showTipCircle(parent, delay, times, position, scale);
}

void Others::showTipCircle_() {
    // The pointer is emptied as the node is removed, so the next showTipCircle makes a fresh one
    // rather than using a node that is gone.
    if (hints) std::exchange(hints, nullptr)->removeFromParent();
}
