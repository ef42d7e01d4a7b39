/*
 * Runs a three-reel slot machine that is paid for in crystals. Lifting a touch from the spin
 * button reaches pullLever, which takes the cost and calls run. Each reel then draws its symbol at
 * once, keeps it in posIds and only afterwards animates towards it, so the pictures never decide
 * the result. The highest-numbered reel ends its animation by having the three draws compared and
 * a prize stored. Until then isRunning blocks another spin, which would overwrite the draws before
 * they are judged.
 */
#include "menus/shops/Laohuji.h"

#include <algorithm>

#include "bridge/MyAdmobCpp.h"
#include "core/GameApp.h"
#include "core/GameData.h"
#include "core/Motion.h"
#include "core/ShopItem.h"
#include "core/Stored.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "engine/audio/VoiceAudio.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/Purse.h"
#include "menus/shops/ShopParts.h"

using namespace engine;

namespace {

// Where a strip rests for a symbol, how long its final slide takes, and what three of a kind win.
// Rests lie 128 apart, and the time grows with the way down from 384: symbol 3 slides 384 units in
// 0.3 s, symbol 5 only 128 in 0.01 s.
struct Symbol {
    float stopY;
    float stopTime;  // from the top of the strip
    ShopItem prize;
};

/// Symbols 1 to 5.
constexpr Symbol kSymbols[] = {
    {-256, 0.6f, ITEM_CURE},   {-128, 0.45f, ITEM_FLASH}, {0, 0.3f, ITEM_FREEZE},
    {128, 0.15f, ITEM_SUPPER}, {256, 0.01f, ITEM_GOLD},
};
constexpr int kSymbolCount = std::ssize(kSymbols);

// These values index kSounds, so both lists must keep the same order.
enum Sound { kTick, kMiss, kPress, kWin, kSpinUp, kNoCrystals };
constexpr const char* kSounds[] = {
    "laohuji/sound/beep.mp3",    "laohuji/sound/finish.mp3", "laohuji/sound/btn.mp3",
    "laohuji/sound/perfect.mp3", "laohuji/sound/fx0.mp3",    "laohuji/sound/noneNum.mp3",
};

constexpr const char* kPictures[] = {
    "laohuji/topPic.png",       "laohuji/A.png",   "laohuji/stencil.png", "laohuji/btn.png", "laohuji/video.png",
    "laohuji/topPicShadow.png", "laohuji/red.png", "laohuji/green.png",   "crystal.png",
};

constexpr int kSpinCost = 5;
constexpr int kWelcomeGift = 10;
constexpr const char* kOffer = "+50  ( Watch Ads.)";

// Offsets from the middle reel: reels 0, 1 and 2 give -150, 0 and 150.
int reelX(int reel) {
    return 150 * (reel - 1);
}

}  // namespace

void Laohuji::loadToCache() {
    for (const char* picture : kPictures) getTxr(picture);
    for (const char* sound : kSounds) voiceAudio().preload(sound);
}

Texture* Laohuji::getTxr(std::string_view name) {
    return ::getTxr(name);
}

Ref<Label> Laohuji::createMyFont(std::string_view text, float size) {
    return shadowedLabel(text, size, kStrawText);
}

int Laohuji::randNum(int n) {
    return ::randNum(n);
}

// The machine is heard even with the game's effects switched off.
void Laohuji::playAudio(int id) {
    if (id >= 0 && id < std::ssize(kSounds)) voiceAudio().play(kSounds[id]);
}

// The machine.

bool Laohuji::init() {
    initLaohuji();
    return true;
}

void Laohuji::initLaohuji() {
    Node* root = put(this, make<Node>(), director().visibleSize().centre(), 0.55f);
    topPic = root->addChild(make<Sprite>("laohuji/topPic.png"), 10);
    redLight = root->addChild(make<Sprite>("laohuji/red.png"), 10);
    greenLight = root->addChild(make<Sprite>("laohuji/green.png"), 10);
    redLight->setVisible(false);
    greenLight->setVisible(false);
    root->addChild(make<Sprite>("laohuji/topPicShadow.png"), 9)->setOpacity(230);

    for (int reel = 0; reel < kReels; ++reel) {
        const auto strip = make<Sprite>("laohuji/A.png");
        strip->setAnchor({0.5f, 0.5625f});
        clipPic(root, make<Sprite>("laohuji/stencil.png"), strip, reelX(reel));
        reelStrips[reel] = strip;
    }
    addPrizes();
    addSpinButton();
    addVideoOffer();
    // The body swallows touches that land on it, so that they do not pass on to what lies beneath
    // the machine.
    bodyListener =
        topPic->listen({.swallows = true, .began = [this](const Touch& touch) { return topPic->contains(touch); }});
}

void Laohuji::clipPic(Node* parent, const Ref<Sprite>& stencil, const Ref<Sprite>& strip, int x) {
    Node* window = parent->addChild(make<ClippingNode>(stencil, 0.05f));
    put(window, stencil, {x, 0});
    put(window, strip, {x, 0});
}

void Laohuji::addPrizes() {
    // Every prize gets a hidden picture for each reel in advance, so a win only has to animate one
    // row of itemPics.
    for (int item = 0; item < kPrizes; ++item) {
        for (int reel = 0; reel < kReels; ++reel) {
            Sprite* prize =
                put(topPic, make<Sprite>(itemPicture(item)), topPic->size().centre() + Vec2{reelX(reel), 0});
            prize->setVisible(false);
            prize->setGlobalZOrder(999);
            itemPics[item][reel] = prize;
        }
    }
}

void Laohuji::addSpinButton() {
    const Size body = topPic->size();
    Sprite* button = put(topPic, make<Sprite>("laohuji/btn.png"), {body.width / 2, body.height * 0.1225f - 1});
    const auto [width, height] = button->size();
    put(button, createMyFont("Start", 110), {width / 2 + 3, height / 1.67f}, 0.35f);
    put(button, make<Sprite>("crystal.png"), {width / 2 - 43, height / 4.3f + 7}, 0.37f);
    spinCostLabel = put(button, createMyFont("-5  (cost)", 80), {width / 2 + 11, height / 4.3f + 5}, 0.25f);

    // Returning true claims the touch, and only a claimed touch is later ended or cancelled.
    const auto press = [this, button](const Touch& touch) {
        if (!button->contains(touch)) return false;
        playAudio(kPress);
        button->setScale(1.1f);
        return true;
    };
    const auto letGo = [button](const Touch&) { button->setScale(1); };
    // A spin starts on the lift. A cancelled touch merely restores the button's size, so no
    // crystals are spent on it.
    const auto lift = [this, letGo](const Touch& touch) {
        letGo(touch);
        pullLever();
    };
    spinListener = button->listen({.swallows = true, .began = press, .ended = lift, .cancelled = letGo});
}

void Laohuji::addVideoOffer() {
    const Size body = topPic->size();
    const Vec2 gem{body.width / 3.5f, body.height / 1.15f + 10};
    put(topPic, make<Sprite>("crystal.png"), gem, 0.53f);
    infoLabel = put(topPic, createMyFont(kOffer, 110), gem + Vec2{23, 0}, 0.3f);
    infoLabel->setAnchor({0, 0.5f});
    videoBtn = put(topPic, make<Sprite>("laohuji/video.png"), {body.width / 7 + 5, gem.y + 2}, 0.35f);

    const auto press = [this](const Touch& touch) {
        if (!videoBtn->contains(touch)) return false;
        playAudio(kPress);
        videoBtn->setScale(0.35f);
        MyAdmobCpp::getInstance()->showRewardByJava(REWARD_LAOHUJI);
        return true;
    };
    videoListener = videoBtn->listen(
        {.swallows = true, .began = press, .ended = [this](const Touch&) { videoBtn->setScale(0.335f); }});
}

void Laohuji::setOpen(bool open) {
    setVisible(open);
    // The listeners are switched along with the visibility, so all three must exist before the
    // first call; initLaohuji creates them.
    for (TouchListener* listener : {bodyListener, videoListener, spinListener}) listener->isEnabled = open;
}

// The crystals.

void Laohuji::onEnterFinished() {
    // The machine hangs on a button of the world map's HUD.
    const Node* hud = parent()->parent();
    // Without this plate hudCryLabel stays empty, which setNum and pullLever check before they use
    // it.
    if (const Node* plate = hud ? hud->childByName("container") : nullptr) {
        hudCryLabel = plate->childByName<Label>("cryTex");
    }

    if (store().getString(kWelcomeGiftKey) != "true") return;
    // The flag is cleared before the purse is looked at, so the gift is offered once: a player
    // with 0 crystals gets 10, one with 3 keeps 3 and is not asked again.
    store().setString(kWelcomeGiftKey, "false");
    if (getNum() == 0) setNum(kWelcomeGift);
}

int Laohuji::getNum() const {
    return crystals();
}

void Laohuji::setNum(int amount) {
    if (hudCryLabel) hudCryLabel->setText(std::to_string(amount));
    setCrystals(amount);
}

void Laohuji::pullLever() {
    const int held = getNum();
    // The cost is taken only when no spin is on, because run would ignore a second call and the
    // crystals would be gone for nothing. With 7 held, 2 remain and the reels start.
    if (held >= kSpinCost && !isRunning) {
        setNum(held - kSpinCost);
        run();
    } else if (held == 0) {
        if (hudCryLabel) setScaleAni(hudCryLabel, 3, 0, 1.7f, 1, 0.05f, 0.05f);
        playAudio(kNoCrystals);
    }
}

// A spin.

void Laohuji::run() {
    infoLabel->setText(kOffer);
    infoLabel->setColor(kStrawText);
    // Tests and sets the flag in one step. No crystals are taken here, so a caller other than
    // pullLever has to charge for the spin itself.
    if (std::exchange(isRunning, true)) return;
    greenLight->setVisible(false);
    redLight->setVisible(false);
    for (int reel = 0; reel < kReels; ++reel) runLaohujiById(reel);
}

void Laohuji::runLaohujiById(int reel) {
    // The result must lie in 1 to 5, since drawn - 1 indexes kSymbols. A random 0 gives symbol 5,
    // a random 4 gives symbol 1.
    const int drawn = kSymbolCount - randNum(kSymbolCount);
    reffreshPosId(reel, drawn);

    const Symbol& symbol = kSymbols[drawn - 1];
    const Vec2 top{reelX(reel), 384};
    const Vec2 bottom{top.x, -256};
    // One turn jumps to the top and slides 640 units down, the height of five symbols at 128 each.
    const auto turn = [&](float seconds) { return sequence(place(top), moveTo(seconds, bottom)); };
    const auto sound = [this](Sound id) { return call([this, id] { playAudio(id); }); };

    Sprite* strip = reelStrips[reel];
    // Reels start a third of a second apart, and their turns take 0.2, 0.3, 0.4 and 0.5 s, so that
    // they seem to slow down. After the final slide the strip bounces up by 64, half a symbol, and
    // falls back to stopY.
    strip->run(sequence(delay(static_cast<float>(reel) / 3), moveTo(0.1f, bottom), turn(0.2f), turn(0.3f), turn(0.4f),
                        turn(0.5f), place(top), moveTo(symbol.stopTime, {top.x, symbol.stopY}), moveBy(0.07f, {0, 64}),
                        sound(kTick), moveBy(0.07f, {0, -64}), delay(0.2f),
                        call([this, reel] { Callback_grantIfSame(reel == kReels - 1); })));
    // Only one reel makes the ticking, or it would sound three times over. Its 14 ticks end at 1.5
    // s, just when this reel has done its first drop and four turns: 0.1 + 0.2 + 0.3 + 0.4 + 0.5.
    if (reel == 0) {
        strip->run(
            sequence(delay(0.1f), sound(kTick), sound(kSpinUp), repeat(sequence(delay(0.1f), sound(kTick)), 14)));
    }
}

void Laohuji::reffreshPosId(int reel, int symbol) {
    if (reel >= 0 && reel < kReels) posIds[reel] = symbol;
}

// Every reel calls this, but only the one with the highest number passes true, so a spin is judged
// once.
void Laohuji::Callback_grantIfSame(bool isLast) {
    if (!isLast) return;
    isRunning = false;
    // Counts the draws equal to the first: 2, 2, 5 gives 2 and misses, while 4, 4, 4 gives 3 and
    // wins the prize at index 3, ITEM_SUPPER.
    if (std::ranges::count(posIds, posIds.front()) < kReels) {
        playAudio(kMiss);
        redLight->setVisible(true);
        return;
    }
    playAudio(kWin);
    greenLight->setVisible(true);
    infoLabel->setText("      Amazing ! ! !");
    infoLabel->setColor(kYellow);
    const ShopItem prize = kSymbols[posIds.front() - 1].prize;
    setGrantItem(prize);
    setItemAni(prize);
}

// A prize may exceed the two of a kind that the shop sells.
void Laohuji::setGrantItem(int item) {
    addToStored(GameData::getInstance()->shopKey(item));
}

void Laohuji::setItemAni(int item) {
    // The item doubles as an index into itemPics, so values outside the five prizes are dropped.
    if (item < 0 || item >= kPrizes) return;
    for (int reel = 0; reel < kReels; ++reel) setItemAni(itemPics[item][reel], reelX(reel));
}

// The three pictures rise, meet in the middle and fly off as one.
void Laohuji::setItemAni(Node* pic, int offset) {
    const Vec2 middle = topPic->size().centre();
    // The last move happens while the picture is hidden. It brings the picture back to its own
    // reel, so that the next win starts from the same place.
    pic->run(sequence(show(), moveTo(0.125f, middle + Vec2{offset, 155}), delay(0.6f),
                      moveTo(0.07f, middle + Vec2{0, 165}), scaleTo(0.1f, 1.8f), scaleTo(0.1f, 1.3f), delay(0.5f),
                      moveBy(0.25f, {500, -150}), hide(), delay(0.6f), moveTo(0.2f, middle + Vec2{offset, 0})));
}
