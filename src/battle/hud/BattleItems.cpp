// The HUD's item bar, and what each item does.
#include <algorithm>

#include "battle/Flourishes.h"
#include "battle/hud/BattleMainBtns.h"
#include "battle/hud/Placing.h"
#include "battle/monsters/OriMonster.h"
#include "bridge/FirebaseDataTrace.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/ShopItem.h"
#include "core/Stored.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// Indexed by the same item number as itemBtns and the button tags, so the order here must match
// ShopItem.
constexpr std::string_view kItemPictures[kShopItemCount] = {
    "battleItem5_1.png", "battleItem4_1.png", "battleItem3_1.png",
    "battleItem2_1.png", "battleItem1_1.png", "battleItem6_1.png",
};
constexpr std::string_view kEmptySlot = "battleItem1.png";
constexpr int kCountLabelTag = 101;

constexpr float kFreezeSeconds = 8;
constexpr int kFirstFrostTag = 301;
constexpr Vec2 kFrostCorners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};  // the picture is of the upper right one
constexpr int kCuredLives = 2;
constexpr int kMostLivesAfterCure = 5;

// Swaps the picture in one direction only: a slot that has run empty does not get its item picture
// back here, even if a later call shows a larger stock.
void showStock(Button& button, int stock) {
    button.childByTag<Label>(kCountLabelTag)->setText(std::to_string(stock));
    if (stock < 1) button.setPictures(kEmptySlot);
}

/// A copy, since those that die leave the list.
std::vector<Ref<OriMonster>> livingMonsters() {
    return GameData::getInstance()->monsterVec;
}

}  // namespace

// The bar.

void BattleMainBtns::addBag() {
    Sprite* bag =
        addPicture(this, "battleBag.png", {.at = {size().width + 80, 0}, .scale = 0.5f, .anchor = {1, 0}, .z = 1});
    bag->setName("inActi");
    bag->setOpacity(0);
}

void BattleMainBtns::addItemBar() {
    itemBar = addPicture(this, "battleBagBg.png",
                         {.at = {size().width - 8, 30}, .scale = 0.42f, .anchor = {1, 0.5f}, .z = -1});
    // The bar swallows touches on its whole area, so a press between two buttons does not reach
    // the map below.
    itemBar->listen({.swallows = true, .began = [this](const Touch& touch) { return itemBar->contains(touch); }});
    for (int item = 0; item < kShopItemCount; ++item) addItemButton(item);
    // The slow item keeps its button, so itemBtns has no gap for loops to trip over, but shopSkill
    // has no case for it.
    itemBtns[ITEM_SLOW]->setVisible(false);
}

// The button carries its own identity: its name is the store key and its tag is the item number.
// useItem reads the stock through the name and picks the effect through the tag, so neither may be
// changed later.
void BattleMainBtns::addItemButton(int item) {
    const std::string key = GameData::getInstance()->shopKey(item);
    const int stock = store().getInt(key);
    // Slots run leftwards from the bar's origin, 115 apart: item 0 is at -468 and item 2 at -698.
    Button* button =
        addPlaced(itemBar, make<Button>(stock >= 1 ? kItemPictures[item] : kEmptySlot),
                  {.at = {-468 - 115 * item, itemBar->size().height / 2 + 10}, .scale = 1.4f, .anchor = {1, 0.5f}});
    button->setTag(item);
    button->setName(key);
    button->setCallback([this, button](TouchPhase phase) { onItemTouch(*button, phase); });
    itemBtns[item] = button;

    const Vec2 corner{3 * button->size().width / 4 + 12, button->size().height / 4 - 2};
    addPlaced(button, shadowedLabel(std::to_string(stock), 25, kWarmText), {.at = corner, .anchor = {1, 0.5f}})
        ->setTag(kCountLabelTag);
}

// Changes the look and the touch handling but not the stored stock, which is still there for the
// next battle.
void BattleMainBtns::lockItems() {
    for (Button* button : itemBtns) {
        button->setPictures(kEmptySlot);
        button->setTouchEnabled(false);
    }
}

// An item goes off at the first movement of a press, and only once however long the press lasts.
void BattleMainBtns::onItemTouch(Button& button, TouchPhase phase) {
    // Began arms the press and clears the used flag; useItem sets that flag and disarms, so the
    // next Began can arm again. A press that ends without moving stays armed, which does no harm
    // since its used flag is still false.
    if (phase == TouchPhase::Began && !isPressArmed) {
        isPressArmed = true;
        isUsedInPress = false;
    }
    if (phase == TouchPhase::Moved && !isBattleOver) useItem(button);
    if (phase == TouchPhase::Ended) Audio::clickAfx();
}

void BattleMainBtns::useItem(Button& button) {
    const int stock = store().getInt(button.name());
    // An empty slot is settled before the press counts as used, and the store is brought back to
    // exactly 0 in case it held a negative number.
    if (stock < 1) {
        store().setInt(button.name(), 0);
        showStock(button, 0);
        return;
    }
    if (isUsedInPress) return;
    // Both flags change before the effect runs, so further Moved events of this press stop at the
    // check above.
    isUsedInPress = true;
    isPressArmed = false;
    Audio::reborn();
    // addToStored hands back the new stock, so the label shows what was really stored.
    showStock(button, addToStored(button.name(), -1));
    shopSkill(button.tag());
}

// The items.

void BattleMainBtns::shopSkill(int item) {
    GameData& data = *GameData::getInstance();
    switch (item) {
        case ITEM_SUPPER:
            startClearAll();
            FirebaseDataTrace::traceUseItemA();
            Audio::gunRangeAtk2();
            break;
        case ITEM_FREEZE:
            frozenMonsters();
            Audio::useItemIce();
            FirebaseDataTrace::traceUseItemB();
            break;
        case ITEM_FLASH:
            Audio::gunNormalAtk();
            attackAllMons();
            FirebaseDataTrace::traceUseItemC();
            break;
        case ITEM_GOLD:
            Audio::useItemCoin();
            // randNum(7) yields 0 to 6, so this adds between 0 and 600 gold in steps of 100.
            data.gold += 100 * randNum(7);
            FirebaseDataTrace::traceUseItemD();
            break;
        case ITEM_CURE:
            Audio::useItemHp();
            data.life = std::min(data.life + kCuredLives, kMostLivesAfterCure);
            FirebaseDataTrace::traceUseItemE();
            break;
        default: break;
    }
}

void BattleMainBtns::startClearAll() {
    Sprite* flash = playEffect(*this, "flash", 0.07f);
    // Without the animation the function stops here, so the monsters are not cleared either.
    if (!flash) return;
    flash->setPosition(size().centre());
    flash->setScale(3);
    flash->setZOrder(2);
    // The monsters die 0.38 seconds in, while the screen is still dark. As long as the layer is
    // visible, onPauseReleased ignores the pause button.
    dimLayer->run(sequence(show(), delay(0.38f), call([this] { clearMonsters(); }), hide()));
}

void BattleMainBtns::clearMonsters() {
    for (const Ref<OriMonster>& monster : livingMonsters()) monster->monKill();
}

void BattleMainBtns::frozenMonsters() {
    // Clears the frost of an earlier freeze first, so that a second use does not stack pictures
    // under the same tags.
    reFrozenMonsters();
    int tag = kFirstFrostTag;
    // The corner is both the place on the screen and the picture's anchor, which keeps the picture
    // inside the screen. For {0, 1}, the upper left, it is flipped only sideways; for {0, 0} it is
    // flipped both ways.
    for (const Vec2 corner : kFrostCorners) {
        const Vec2 place{corner.x * size().width, corner.y * size().height};
        Sprite* frost = addPicture(this, "frozenScreen.png", {.at = place, .anchor = corner});
        frost->setFlippedX(corner.x == 0);
        frost->setFlippedY(corner.y == 0);
        frost->setTag(tag++);
    }
    for (const Ref<OriMonster>& monster : livingMonsters()) monster->frozen(kFreezeSeconds);
    scheduleOnce(&BattleMainBtns::reFrozenMonsters, kFreezeSeconds);
}

// Removes tags 301 to 304. It also runs at the start of a freeze, when there may be no frost to
// remove.
void BattleMainBtns::reFrozenMonsters() {
    for (int corner = 0; corner < std::ssize(kFrostCorners); ++corner) removeChildByTag(kFirstFrostTag + corner);
}

// Each monster loses between a half and a fifth of its health, and any fraction that this leaves.
void BattleMainBtns::attackAllMons() {
    for (const Ref<OriMonster>& monster : livingMonsters()) {
        monster->setFlash();
        monster->setHurtedFx();
        const float health = monster->getNowHp();
        // With 100 health and a divisor of 3, 66.67 is cut to 66 and the damage is 34. A monster
        // with 1 health is left with 0 whatever the divisor.
        const float left = std::trunc(health - health / static_cast<float>(randNum(4) + 2));
        monster->takeDamage(health - left);
    }
}
