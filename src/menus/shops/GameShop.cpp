/*
 * Builds the shop page and sells its wares. Tapping a ware on the shelf gives its button the focus
 * and shows its text; BUY then looks for the focused button and passes its tag to buyItm(), which
 * checks the purse and the bag, takes the price and stores the new counts. The item number ties it
 * all together: it is the button's tag and the index into the wares and the three bag arrays.
 * Crystals can also arrive from a video after the page has gone, so that path is static and
 * reaches the label through a weak reference.
 */
#include "menus/shops/GameShop.h"

#include "bridge/FirebaseDataTrace.h"
#include "bridge/MyAdmobCpp.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Motion.h"
#include "core/Text.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "menus/Page.h"
#include "menus/Purse.h"
#include "menus/shops/ShopParts.h"

using namespace engine;

namespace {

struct Ware {
    const char* nodeName;
    const char* name;
    int price;
    const char* detail;
};

// Indexed by ShopItem, so the rows have to keep the order of that enum.
constexpr Ware kWares[kShopItemCount] = {
    {"supper", "SUPPER", 990, "The supper weapon.\nClear all monsters.\nIt's expensive."},
    {"freeze", "FREEZE", 350, "Freeze all monsters.\nOnly for a while.\nStop moving."},
    {"flash", "FLASH", 250, "Attack all around:\nHp 1/5 - 1/2,\nIt's some effect."},
    {"gold", "GOLD", 250, "Lucky gold:\nRandom: 0 - 600."},
    {"cure", "CURE", 200, "+2 Life.\nIn danger.\nUse it."},
    {"slow", "SLOW", 99999, "Slow down monsters.\nOnly for a while.\nYou can try."},
};

struct ShelfPlace {
    ShopItem item;
    int z;
    Vec2 share;  // of half the shop's picture
    // Lowers the ware by this much after its share has been worked out.
    float sink;
    // Seconds until the fall begins. The fall takes 0.07 more, so the first ware lands after 0.42.
    float landsAfter;
};

// The slowing item is not for sale.
// clang-format off
constexpr ShelfPlace kShelf[] = {
    {ITEM_FLASH,  1, {0.86,  0.755}, 0, 0.35f},
    {ITEM_FREEZE, 2, {1.05,  0.755}, 0, 0.525f},
    {ITEM_SUPPER, 3, {1.19,  0.755}, 0, 0.9f},
    {ITEM_CURE,   5, {0.97,  0.915}, 4, 1.075f},
    {ITEM_GOLD,   6, {1.145, 0.915}, 0, 1.45f},
};
// clang-format on

constexpr int kBagLimit = 2;
constexpr int kShareBonus = 20;
constexpr const char* kShelfPicture = "shopItem1.png";

}  // namespace

bool GameShop::init() {
    visibleSize = director().visibleSize();
    Audio::shopSayHello();
    bgPic = addBackdrop(this, "shopPic.epng");
    // onPicture() multiplies by this size, so it has to be known before anything below is placed.
    bgSize = bgPic->size();
    addVignette(this, byScreenClass(200, 200, 160, 130));
    addDetailLabels();
    addBag();
    cryLabel = put(bgPic, plainLabel(std::to_string(crystals()), 30, kParchmentText), onPicture(0.755f, 0.739f), 1, 1);
    setAllPicAndBtn();
    setAllItemsEnable();

    // The exchange marks the bonus as paid and tells whether it already was, so it is paid once
    // for as long as that mark stays set. If nothing was shared, the mark is not touched. The
    // label must exist by now to show the new amount.
    if (global_isShareGame && !std::exchange(global_isShareGameLimitOnce, true)) changeCrystals(kShareBonus);
    return true;
}

void GameShop::addDetailLabels() {
    const Vec2 lower{0, -25};
    nameLabel = put(bgPic, shadowedLabel("", 24, kStrawText), onPicture(0.18f, 0.68f) + lower, 2, 1);
    detailLabel = put(bgPic, shadowedLabel("", 25, kSandText), onPicture(0.17f, 0.57f) + lower, 1.3f, 1);
    detailLabel->setAlignment(HAlign::Centre, VAlign::Centre);
    priceLabel = put(bgPic, shadowedLabel("", 40, kParchmentText), onPicture(0.19f, 0.41f), 1, 1);
}

void GameShop::addBag() {
    for (int item = 0; item < kShopItemCount; ++item) {
        // A negative count is taken as none, and the next purchase writes the corrected number
        // back.
        const int count = std::max(0, store().getInt(GameData::getInstance()->shopKey(item)));
        const auto column = static_cast<float>(item);
        // Item 0 stands at 0.6479 / 1.998 = 0.324 of the picture's width, and each further one
        // 0.038 more to the left. The labels below use the same step.
        Sprite* picture = put(this, make<Sprite>(count > 0 ? itemPicture(item) : "shopItemBox2.png"),
                              onPicture((0.6479f - 0.0759f * column) / 1.998f, 0.15f / 3.5f), 1, 32);
        picture->setName(kWares[item].nodeName);
        picture->setScale(0.7f, 0.67f);
        // Built but hidden, so that no entry of bagPics or bagLabels stays null.
        picture->setVisible(item != ITEM_SLOW);
        Label* label = put(this, shadowedLabel(std::to_string(count), 24, kGreen),
                           onPicture((0.675f - 0.076f * column) / 2, 0.15f / 4.69f), 0.7f, 33);
        label->setVisible(item != ITEM_SLOW);

        bagCounts[item] = count;
        bagPics[item] = picture;
        bagLabels[item] = label;
    }
}

void GameShop::setAllPicAndBtn() {
    put(this, make<Sprite>("shopItemBox.png"), onPicture(0.23f, 0.15f / 3.5f), 0.6f, 1);
    addShelf();
    // The page opens with the cure's text, but no button has the focus yet, so BUY only clicks
    // until a ware is tapped.
    setItemDetailText(ITEM_CURE + 1);
    addMenus();
}

// The wares drop onto the shelf one after another.
void GameShop::addShelf() {
    constexpr Vec2 kDrop{0, 1000};
    for (const ShelfPlace& place : kShelf) {
        // Shares are halved first: {0.86, 0.755} becomes 0.43 of the picture's width and 0.3775 of
        // its height.
        const Vec2 position = onPicture(place.share.x / 2, place.share.y / 2) - Vec2{0, place.sink};
        Button* button = put(bgPic, make<Button>(kShelfPicture), position + kDrop, 1, place.z);
        button->setTag(place.item);
        button->setName(kWares[place.item].nodeName);
        button->onTap([this, button] {
            setAllItemsEnableButOne(button);
            Audio::clickAfx();
            // Tags count from 0, setItemDetailText() from 1.
            setItemDetailText(button->tag() + 1);
        });
        button->run(sequence(delay(place.landsAfter), moveBy(0.07f, -kDrop), call([this] { setboxSound(); })));
        shelfButtons.push_back(button);
    }
}

void GameShop::addMenus() {
    const auto agreeItem = [](auto action) { return make<MenuItem>("shopAgree.png", "shopAgree2.png", action); };
    // Captures nothing of the page, since the reward comes later through CallBack_watchAds(),
    // perhaps when the page is gone.
    const auto askForVideo = [] {
        MyAdmobCpp::getInstance()->showRewardByJava(REWARD_SHOP);
        Audio::clickAfx();
    };
    // A child of the crystal label, so the offset counts from the label and not from the picture.
    Node* video = put(cryLabel->addChild(make<Menu>(), 1), agreeItem(askForVideo), {195, 15}, 1.05f);

    Menu* menu = addChild(make<Menu>(), 1);
    Node* ok = put(menu, agreeItem(finishPreparations), onPicture(0.425f, 0.04f), 0.6f);
    Node* buy = put(menu, make<MenuItem>("shopBuy.png", "shopBuy2.png", [this] { buyChosenItem(); }),
                    onPicture(0.425f, 0.09f), 0.6f);

    // The middle of the buy picture serves all three captions, so the two button pictures should
    // stay alike in size.
    const Vec2 middle = buy->size().centre();
    // The 50 is written out here and has to change together with kVideoCrystals.
    put(video, shadowedLabel("+50 Crystals \n( watch ads.)", 20, kGreen), middle);
    put(ok, shadowedLabel("OK", 33, kParchmentText), middle);
    put(buy, shadowedLabel("BUY", 33, kParchmentText), middle);
}

void GameShop::setboxSound() {
    joltScreen(0, 15, false);
    Audio::heroBuild2();
}

void GameShop::setAllItemsEnable() {
    for (Button* button : shelfButtons) {
        button->setPictures(kShelfPicture);
        button->setFocused(false);
        button->setScale(1.1f);
    }
}

void GameShop::setAllItemsEnableButOne(Button* button) {
    // Clearing all the buttons first keeps the focus on one at most, which buyChosenItem() relies
    // on to sell a single ware.
    setAllItemsEnable();
    button->setPictures("shopItem1_1.png");
    button->setFocused(true);
    button->setScale(1.2f);
    ::setScaleAni(nameLabel, 1, 0, 2.35f, 2, 0, 0.2f);
    ::setScaleAni(detailLabel, 1, 0, 1.4f, 1.3f, 0, 0.2f);
    ::setScaleAni(priceLabel, 1, 0, 1.35f, 1, 0, 0.2f);
}

// n runs from 1 to kShopItemCount; 0 would read in front of the table.
void GameShop::setItemDetailText(int n) {
    const Ware& ware = kWares[n - 1];
    nameLabel->setText(ware.name);
    detailLabel->setText(ware.detail);
    priceLabel->setText(std::to_string(ware.price));
}

void GameShop::buyChosenItem() {
    for (const Button* button : shelfButtons) {
        if (button->isFocused()) buyItm(button->tag());
    }
    Audio::clickAfx();
}

// The purse is checked before the bag, so a player who is short of crystals and already has two of
// the item hears about the crystals. With 300 crystals and one FLASH in the bag, a second FLASH
// leaves 50; a third try is then refused for want of crystals.
void GameShop::buyItm(int item) {
    const int price = kWares[item].price;
    if (crystals() < price) {
        say("Not Enough..", "shopTalkBubFail.png", kParchmentText);
        Audio::shopSayFail();
    } else if (bagCounts[item] >= kBagLimit) {
        say("Oh, Only x2.", "shopTalkBubSucc.png", kRed);
        Audio::shopSayFail();
    } else {
        changeCrystals(-price);
        setBagItemNum(item);
        // Comes after setBagItemNum(), which raises the count in memory; only this line makes it
        // last.
        for (int i = 0; i < kShopItemCount; ++i) store().setInt(GameData::getInstance()->shopKey(i), bagCounts[i]);
        say("Completed.", "shopTalkBubSucc.png", kWarmText);
        // The first purchase replaces the empty box that addBag() put there.
        bagPics[item]->setPicture(itemPicture(item));
        setScaleAni(bagPics[item]);
        Audio::useItemCoin();
        Audio::heroBuild2();
        Audio::shop();
    }
}

void GameShop::setBagItemNum(int item) {
    bagLabels[item]->setText(std::to_string(++bagCounts[item]));
    bagPics[item]->setVisible(true);
}

// This member hides the free function of the same name, so setAllItemsEnableButOne() has to call
// that one with a leading "::".
void GameShop::setScaleAni(Sprite* pic) {
    pic->run(sequence(scaleTo(0.05f, 1.4f), scaleTo(0.15f, 0.52f)));
}

void GameShop::say(const char* text, const char* bubblePicture, Color color) {
    Sprite* bubble =
        put(this, make<Sprite>(bubblePicture), {visibleSize.width * 0.577f, visibleSize.height * 0.75f}, 0.4f, 5);
    // Bubble and text each run their own copy of the sequence and remove themselves after 0.7 + 3
    // + 0.7 = 4.4 seconds.
    for (Node* part : std::initializer_list<Node*>{bubble, addSpeech(bubble, text, color, 0.9f)}) {
        part->run(sequence(fadeIn(0.7f), delay(3), fadeOut(0.7f), removeSelf()));
    }
}

void GameShop::changeCrystals(int amount) {
    const int cry = addCrystals(amount);
    // The label is gone once the shop is left; the store has the new amount by then.
    if (cryLabel) cryLabel->setText(std::to_string(cry));
}

void GameShop::CallBack_watchAds() {
    changeCrystals(kVideoCrystals);
    Audio::resumeAll();
    FirebaseDataTrace::traceRewardFini();
}
