/*
 * Shows one save slot as a card that starts its game when tapped, or erases it after a question.
 * The slot number, num, leads through keysOf to the names of its stored values, and the stored
 * cardKey tells a used card from a blank one. One child of cardPic carries the title tag and
 * another holds the question; askToConfirm shows one and hides the other.
 */
#include "menus/title/SaveCard.h"

#include "battle/map/LevelTable.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/ShopItem.h"
#include "core/Skills.h"
#include "core/Stored.h"
#include "core/Text.h"
#include "engine/audio/SimpleAudio.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/Purse.h"
#include "menus/TranEnvFx.h"
#include "menus/world/WorldMap.h"

using namespace engine;

namespace {

// Carried by the stars on a used card and by a plain label on a blank one, so the same lookup
// serves both.
constexpr int saveCardTitleFaTag = 3001;
constexpr int doDelCardFaTag = 2001;
constexpr Color kCardText{219, 205, 139};
constexpr const char* kBlankPicture = "saveCard2.png";
constexpr const char* kUsedPicture = "saveCard4.png";

// A separate GameData, filled only to get the slot's key names, leaves the shared instance as it
// is.
GameData keysOf(int card) {
    GameData slot;
    slot.initDataByTag(card);
    return slot;
}

bool isInUse(int card) {
    // startGame stores 1 here, and deleteRecord removes the key.
    return store().getInt(keysOf(card).cardKey) != 0;
}

Ref<MenuItem> item(const char* picture, std::function<void()> action) {
    return make<MenuItem>(picture, picture, std::move(action));
}

}  // namespace

int SaveCard::getSkillStateByUv(int line, int node) {
    return skillState(line, node);
}

bool SaveCard::createWithTag(int tag) {
    // The number comes first, because isInUse and addStars read it; the picture follows, because
    // the buttons are placed by its size.
    setNum(tag);
    cardPic = addChild(make<Sprite>(kBlankPicture));
    addDeleteButton();
    addConfirmation();
    if (isInUse(num)) {
        addStars();
    } else {
        setBlankSaveCard();
        // The button exists on blank cards too, as askToConfirm uses it without a test.
        delBtn->setVisible(false);
    }
    listenForStart();
    return true;
}

void SaveCard::addDeleteButton() {
    const Size card = cardPic->size();
    // This menu hangs on the SaveCard itself and not on cardPic, so its place is measured from
    // another origin than that of the question's buttons.
    delBtn = put(addChild(make<Menu>()), item("deleCard.png", [this] { CallBack_delSaveCard(); }),
                 {card.width / 1.79f, card.height / 2 - 139}, 0.5f);
}

void SaveCard::addConfirmation() {
    const Size card = cardPic->size();
    const float y = card.height / 3;
    Node* group = cardPic->addChild(make<Node>());
    group->setTag(doDelCardFaTag);
    // Hidden until askToConfirm; listenForStart also reads this to know whether the question is
    // up.
    group->setVisible(false);
    confirmLabel = put(group, plainLabel("DELETE?", 18, kCardText), {card.width / 2 + 7, y * 0.8f});
    Menu* menu = group->addChild(make<Menu>());
    put(menu, item("doDeleCard.png", [this] { CallBack_doDelete(); }), {card.width / 10 + 3, y}, 0.6f);
    put(menu, item("deleCard.png", [this] { CallBack_cancelDelete(); }), {card.width - 2, y}, 0.6f);
}

void SaveCard::addStars() {
    const Size card = cardPic->size();
    Node* group = cardPic->addChild(make<Node>());
    group->setTag(saveCardTitleFaTag);
    put(group, plainLabel(starTally(store().getInt(keysOf(num).blinkKey)), 26, kCardText),
        {card.width / 4 * 2.1f, card.height / 3.8f}, global_isCnSys ? 0.7f : 1);
    cardPic->setPicture(kUsedPicture);
}

void SaveCard::setBlankSaveCard() {
    // The tag matters here: askToConfirm looks it up and uses the result without a null check.
    put(cardPic, plainLabel("", 42, kCardText), cardPic->size().centre())->setTag(saveCardTitleFaTag);
}

void SaveCard::listenForStart() {
    const auto press = [this](const Touch& touch) {
        // While the question is up the card takes no touch, so answering it cannot start the game.
        if (!cardPic->contains(touch) || cardPic->childByTag(doDelCardFaTag)->isVisible()) return false;
        cardPic->setPicture("saveCard5.png");
        return true;
    };
    cardPic->listen({
        .swallows = true,
        .began = press,
        .ended = [this](const Touch&) { startGame(); },
        .cancelled = [this](const Touch&) { cardPic->setPicture(isInUse(num) ? kUsedPicture : kBlankPicture); },
    });
}

void SaveCard::startGame() {
    Audio::recipeClick();
    GameData* game = GameData::getInstance();
    // The keys must be loaded before cardKey is used below, and the map is made last, when the
    // shared GameData already belongs to this card.
    game->initDataByTag(num);
    simpleAudio().stopMusic();
    store().setInt(game->cardKey, 1);
    store().setInt(kActiveCardKey, num);
    director().replaceScene(TranEnvFx::create(4, WorldMap::scene()));
}

void SaveCard::askToConfirm(bool asks) {
    Audio::clickAfx();
    cardPic->childByTag(saveCardTitleFaTag)->setVisible(!asks);
    delBtn->setVisible(!asks);
    cardPic->childByTag(doDelCardFaTag)->setVisible(asks);
}

void SaveCard::CallBack_delSaveCard() {
    askToConfirm(true);
}

void SaveCard::CallBack_cancelDelete() {
    askToConfirm(false);
}

void SaveCard::CallBack_doDelete() {
    Audio::clickAfx();
    cardPic->childByTag(doDelCardFaTag)->setVisible(false);
    // The old title goes before the new one comes, so that only one child ever has the tag. The
    // delete button stays hidden, since askToConfirm hid it and the card is now blank.
    cardPic->removeChildByTag(saveCardTitleFaTag);
    setBlankSaveCard();
    deleteRecord(num);
}

void SaveCard::deleteRecord(int card) {
    Audio::clickAfx();
    // Only names are taken from this, so it stays usable while the values behind them are being
    // removed.
    const GameData slot = keysOf(card);
    for (const std::string& key : {slot.cardKey, slot.passNumKey, slot.actiSceneKey, slot.blinkRemainKey, slot.blinkKey,
                                   slot.cryKey, formatKey("Card%d_IsInitAllSkillState", card), slot.adsBlinkKey,
                                   slot.historyTotalBlinkKey, slot.isBlinkAdsTodayKey, slot.watchAdsDateKey}) {
        store().remove(key);
    }
    // Each level has two values under this card, and each skill node below has one, so these loops
    // must cover the same ranges as the code that writes them.
    for (int level = 0; level < kLevelCount; ++level) {
        store().remove(formatKey(slot.sceneIdKeyFmt, level));
        store().remove(slot.sceneBlinkKey(level));
    }
    for (int item = 0; item < kShopItemCount; ++item) store().remove(slot.shopKey(item));
    for (int line = 0; line < kSkillLineCount; ++line) {
        for (int node = 0; node < kSkillNodesPerLine; ++node) store().remove(skillKey(card, line, node));
    }
    store().remove(kActiveCardKey);
    store().remove("succSceneId");
    // setBlankSaveCard changes only the title, so the picture is put back here.
    cardPic->setPicture(kBlankPicture);
}
