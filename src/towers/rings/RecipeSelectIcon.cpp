/*
 * Builds an icon with a check mark and a price tag, and keeps the tag's colour and the affordable
 * flag in step with the player's gold. Setting a price and the update of each frame both end in
 * the same comparison, so the two never need syncing by hand.
 */
#include "towers/rings/RecipeSelectIcon.h"

#include <fmt/format.h>

#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Text.h"

using namespace engine;

bool RecipeSelectIcon::initIcon(int iconType, int price) {
    type = iconType;
    addPictures(fmt::format("battleReciptIcon{}.png", type), "agreeBuy.png");
    priceBg = addChild(make<Sprite>("priceBg.png"));
    priceBg->setPosition({0, -iconPic->size().height / 2});
    priceLabel = priceBg->addChild(createMyFont("", global_gameFont, 20));
    priceLabel->setPosition(priceBg->size().centre() - Vec2(0, 2));
    // Has to follow the making of the label, which it writes to and colours.
    setRefreshGold(price);
    scheduleUpdate();
    return true;
}

void RecipeSelectIcon::addPictures(std::string_view icon, std::string_view selectedMark) {
    iconPic = addChild(make<Sprite>(icon));
    checkPic = iconPic->addChild(make<Sprite>(selectedMark));
    checkPic->setPosition(iconPic->size().centre());
    setNotSelected();
}

void RecipeSelectIcon::setRefreshGold(int price) {
    coin = price;
    priceLabel->setText(std::to_string(price));
    checkGold();
}

void RecipeSelectIcon::checkGold() {
    // Gold equal to the price is enough: 70 buys at 70.
    if (coin > GameData::getInstance()->gold) {
        setNotEnoughMoney();
    } else {
        setEnoughMoney();
    }
}

void RecipeSelectIcon::setEnoughMoney() {
    isGold = true;
    priceLabel->setColor({255, 153, 0});
}

void RecipeSelectIcon::setNotEnoughMoney() {
    isGold = false;
    priceLabel->setColor({102, 102, 102});
}

void RecipeSelectIcon::showSelected(bool selected) {
    isSelected = selected;
    checkPic->setVisible(selected);
}

// No price label is made and no update scheduled, so the affordable flag keeps its starting value
// of true.
bool RecipeSellBtn::init() {
    addPictures("battleReciptIconSell.png", "battleReciptIconSell.png");
    return true;
}
