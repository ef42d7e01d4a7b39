/*
 * Runs the page where stars buy the nodes of the skill tree. The store holds the truth, namely the
 * bought nodes and the star counts; refreshState() derives each icon's state from it, and the BUY
 * button follows the state of the selected icon. So whatever changes the store has to call
 * refreshState() first and then select() or showBuyBtn(). The icons are kept line by line from the
 * top row down, an order that refreshState() depends on.
 */
#include "menus/shops/GameUpgrade.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Skills.h"
#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/Purse.h"
#include "menus/shops/Icons.h"
#include "menus/shops/Others.h"
#include "menus/shops/ShopParts.h"

using namespace engine;

namespace {

constexpr float kIconScale = 0.55f;
constexpr int kStarsToReset = 8;
constexpr const char* kStarPicture = "doneStar2.png";
// The "%d" is part of the saved key: one flag serves all the slots.
constexpr const char* kInitialisedKey = "Card%d_IsInitAllSkillState";

// Changes only the store, under the active card's key; the icon keeps its old look until
// refreshState().
void storeNode(const Icons& icon, bool bought) {
    store().setInt(skillKey(activeCard(), icon.col, icon.row), bought ? 1 : 0);
}

/// Clicks when it is pressed, and acts when it is let go.
Widget::Callback clickThen(std::function<void()> action) {
    // The other phases do nothing, so a touch that is cancelled never acts.
    return [action = std::move(action)](TouchPhase phase) {
        if (phase == TouchPhase::Began) Audio::clickAfx();
        if (phase == TouchPhase::Ended) action();
    };
}

}  // namespace

bool GameUpgrade::init() {
    Audio::upgradeSayHello();
    page = put(this, make<Sprite>("bg.png"), director().visibleSize().centre());
    addBackdrop(this, "groupBg.png", -1);
    addIcons();
    addButtons();
    addResetHint();
    addDetailPanel();
    addStarCount();

    // A chosen slot's number stands in for the flag, so that bought nodes are never wiped here.
    if (store().getInt(kInitialisedKey, activeCard()) == 0) {
        // With no flag stored, slot 0 reads 0 and its nodes are cleared, while slot 2 reads 2 and
        // is left alone.
        initOriSta();
        store().setInt(kInitialisedKey, 1);
    }
    // Before select(), which reads the first icon's state to show or hide BUY.
    refreshState();
    select(icons.front());
    return true;
}

void GameUpgrade::addIcons() {
    for (int line = 0; line < kSkillLineCount; ++line) {
        for (int row = 0; row < kSkillNodesPerLine; ++row) {
            // The first icon stands at 0.08 of the width and 0.85 * 0.65 = 0.5525 of the height,
            // plus the fixed offset. Each row down is 0.15 * 0.65 = 0.0975 lower.
            const Vec2 place = Vec2{192, 70} + onPage(0.08f * static_cast<float>(line + 1),
                                                      (0.85f - 0.15f * static_cast<float>(row)) * 0.65f);
            Icons* icon = put(page, Icons::createIcons(row, line), place, kIconScale, 6 - row);
            icon->listen({.began = [this, icon](const Touch& touch) { return CallBack_iconTouchBegan(icon, touch); }});
            icons.push_back(icon);
        }
    }
}

Button* GameUpgrade::addButton(const Ref<Button>& button, float height, const char* caption, Color color) {
    // The uneven scale replaces the 1 passed to put(), and the caption is squeezed with it as the
    // button's child.
    put(page, button, onPage(0.9f, height) - Vec2{10, 0}, 1, 1)->setScale(0.5f, 0.41f);
    put(button, shadowedLabel(caption, 33, color), button->size().centre());
    return button;
}

void GameUpgrade::addButtons() {
    buyBtn = addButton(make<Button>("upgradeBuy.png"), 0.56f, "BUY", kParchmentText);
    buyBtn->setCallback(clickThen([this] { buy(); }));

    // Clears an expired mark before isDailyStarTaken() reads it; otherwise EARN would keep the
    // colour of a star already taken although a new one is due.
    renewDailyStar();
    earnBtn = addButton(make<Button>("upgradeBuy.png"), 0.47f, "EARN", isDailyStarTaken() ? kParchmentText : kMintText);
    earnBtn->setCallback([](TouchPhase phase) {
        // Unlike BUY and RST, this one acts on the press and not on the release.
        if (phase != TouchPhase::Began) return;
        Audio::clickAfx();
        director().replaceScene(Others::scene());
    });

    rstBtn = addButton(make<Button>("upgradeReset_.png", "upgradeReset.png"), 0.38f, "RST", kParchmentText);
    rstBtn->setCallback(clickThen([this] { reset(); }));

    addButton(make<Button>("upgradeDo.png"), 0.29f, "OK", kParchmentText)->onTap(finishPreparations);
}

void GameUpgrade::addResetHint() {
    resetBubble = put(rstBtn, make<Sprite>("shopTalkBubSucc.png"), {-90, 150}, 0.85f, 5);
    resetBubble->setFlippedX(true);  // so that its tail points at the button
    resetBubble->setGlobalZOrder(998);
    // Zero opacity also tells refuseReset() that the hint is not on show.
    resetBubble->setOpacity(0);
    resetHint = addSpeech(resetBubble, "Reset & Cost all.\nat least 8.", kWarmText, 0.8f);
    // One above the bubble, or the text could vanish behind it.
    resetHint->setGlobalZOrder(999);
    resetHint->setOpacity(0);
}

void GameUpgrade::addDetailPanel() {
    put(page, make<Sprite>("upgradeSkillDetail.png"), onPage(0.195f, 0.503f), 0.53f, 1);
    nameLabel = put(page, shadowedLabel("", 27, kMintText), onPage(0.195f, 0.625f), 0.65f, 999);
    // The description has the card's wood between the name and the cost to itself, and stands in its middle, so that
    // four lines still keep clear of both.
    descLabel = put(page, shadowedLabel("", 28, kSandText), onPage(0.195f, 0.497f), 0.6f, 999);
    descLabel->setBox({page->size().width * 0.35f, page->size().height * 0.3f});
    descLabel->setAlignment(HAlign::Centre, VAlign::Centre);
    descLabel->setWrap(Wrap::Even);

    put(page, make<Sprite>(kStarPicture), onPage(0.124f, 0.38f) + Vec2{0, 3}, 0.8f, 2);
    put(page, shadowedLabel("COST :", 50, kSandText), onPage(0.185f, 0.38f), 0.3f, 2);
    costLabel = put(page, shadowedLabel("", 50, kSandText), onPage(0.265f, 0.38f), 0.3f, 2);
}

void GameUpgrade::addStarCount() {
    put(page, plainLabel("TOTAL :", 50, kSandText), onPage(0.885f, 0.72f), 0.3f, 2);
    put(page, make<Sprite>(kStarPicture), onPage(0.845f, 0.66f) + Vec2{0, 3}, 1.05f, 2);
    remainLabel = put(page, plainLabel("", 50, kSandText), onPage(0.9f, 0.66f), 0.3f, 2);
}

// The icons unfold, line by line.
void GameUpgrade::onEnter() {
    for (Icons* icon : icons) {
        icon->run(sequence(delay(0.1f * static_cast<float>(icon->col + 1)), scaleTo(0, 0, kIconScale),
                           scaleTo(0.15f, kIconScale)));
    }
}

// Marks every node of the active card as not bought. Stars are not given back here; reset() sees
// to that.
void GameUpgrade::initOriSta() {
    for (const Icons* icon : icons) storeNode(*icon, false);
}

// Walks down each line until the first node that is not bought. That one can be bought if the
// stars suffice, and all below it are locked. With 3 stars left and only the top node bought, a
// second node costing 2 is open, and the third is locked even if it costs 1.
void GameUpgrade::refreshState() {
    remainBlink = starsLeft();
    remainLabel->setText(std::to_string(remainBlink));

    bool isReached = true;  // all the nodes above are bought
    for (Icons* icon : icons) {
        // A new line begins, so what was missing in the line before no longer counts.
        if (icon->row == 0) isReached = true;
        if (isReached && skillState(icon->col, icon->row) == 1) {
            icon->setIcon(Icons::ICON_UPGRADED);
        } else {
            icon->setIcon(isReached && remainBlink >= icon->cost ? Icons::ICON_CAN_UPGRADE : Icons::ICON_LOCKED);
            isReached = false;
        }
    }
}

bool GameUpgrade::CallBack_iconTouchBegan(Icons* icon, const Touch& touch) {
    // Every icon listens for itself, so those not under the finger have to decline the touch.
    if (!icon->isUnder(touch)) return false;
    Audio::clickAfx();
    select(icon);
    return true;
}

void GameUpgrade::select(Icons* icon) {
    // Nothing is selected at the first call, from init(). Deselecting comes first, so that tapping
    // the selected icon again leaves it selected.
    if (selectedIcon) selectedIcon->setIsSelected(false);
    selectedIcon = icon;
    icon->setIsSelected(true);
    costLabel->setText(std::to_string(icon->cost));
    nameLabel->setText(icon->name);
    descLabel->setText(icon->desc);
    showBuyBtn(icon);
}

void GameUpgrade::showBuyBtn(const Icons* icon) {
    buyBtn->setVisible(icon->getIconState() == Icons::ICON_CAN_UPGRADE);
}

void GameUpgrade::buy() {
    // Keeps a locked or already bought node from being paid for, whatever the button shows.
    if (selectedIcon->getIconState() != Icons::ICON_CAN_UPGRADE) return;
    storeNode(*selectedIcon, true);
    // From the store, since the star of a video may have arrived after the page opened.
    store().setInt(GameData::getInstance()->blinkRemainKey, starsLeft() - selectedIcon->cost);
    // The node now counts as bought, which may open the one below it, while fewer stars may lock
    // nodes in other lines. BUY then disappears, as the selected node is no longer for sale.
    refreshState();
    showBuyBtn(selectedIcon);
    Audio::successStar();
}

// Every spent star comes back, at the price of those that videos gave.
void GameUpgrade::reset() {
    // Judged by the stars left, not by those owned: with 7 left the reset is refused however many
    // were spent.
    if (starsLeft() < kStarsToReset) return refuseReset();

    const GameData& slot = *GameData::getInstance();
    const int owned = starsOwned();
    // With 20 stars owned, 3 of them from videos, 17 are kept, and all 17 are free to spend again.
    // The clamp keeps the result between 0 and the number owned, even if the stored video count is
    // out of range.
    const int kept = owned - std::clamp(store().getInt(slot.adsBlinkKey), 0, owned);
    store().setInt(slot.adsBlinkKey, 0);
    store().setInt(slot.blinkKey, kept);
    store().setInt(slot.blinkRemainKey, kept);
    Audio::useItemIce();
    initOriSta();
    refreshState();
    select(icons.front());
}

void GameUpgrade::refuseReset() {
    Audio::shopSayFail();
    // While the hint is still on show, another refusal only repeats the sound. Otherwise a second
    // sequence would run against the first. The hint lasts 0.35 + 3 + 0.3 = 3.65 seconds.
    if (resetBubble->opacity() != 0) return;
    for (Node* part : std::initializer_list<Node*>{resetBubble, resetHint})
        part->run(sequence(fadeIn(0.35f), delay(3), fadeOut(0.3f)));
}
