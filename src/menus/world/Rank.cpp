/*
 * Builds a leaderboard table from fixed rows and writes the player's nickname into it. On
 * entering, the table hangs a nickname box on a button found two parents up. When a name is
 * entered, the box stores it and calls showNickname, which reads it back from the store. Row 0
 * holds the headings, so a zero-based place in the network client's list is one less than its row.
 */
#include "menus/world/Rank.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Text.h"
#include "core/net/MyNet.h"
#include "engine/actions/Actions.h"
#include "engine/io/Store.h"
#include "menus/Page.h"
#include "menus/world/TextBox.h"

using namespace engine;

namespace {

struct Row {
    const char* rank;
    const char* score;
    const char* name;
};

// The number of rows must match Rank::Column, since init fills one label in every column for each
// row.
constexpr Row kRows[] = {
    {"RANK", "SCORE", "NAME"}, {"1", "10", "shadow"}, {"2", "5", "MMMMMMMM"},  {"3", "6", "OOOOOOO"},
    {"4", "7", "apple"},       {"5", "22", "haha"},   {"Self", "33", "Ather"},
};
constexpr int kTopRows = 5;
constexpr int kOwnRow = 6;
constexpr float kNameWidth = 80;
constexpr Color kWeekHighlight{255, 135, 135};

}  // namespace

// Made at the first call and held by the static reference until the program ends.
Rank* Rank::getInstance() {
    static const Ref<Rank> RankInstance = make<Rank>();
    return RankInstance;
}

bool Rank::init() {
    const auto addText = [this](const char* text, Color color, Vec2 position, float scale = 1) {
        Label* label = put(this, shadowedLabel(text, 20, color), position, scale);
        label->setAnchor({0, 0.5f});
        return label;
    };
    listTitle = addText("DAY", kMintText, {-27, 3}, 1.35f);
    for (int row = 0; row < std::ssize(kRows); ++row) {
        // Rows go down in steps of 37: the headings stand at -36 and the player's own row at -258.
        const int y = -37 * row - 36;
        rankColumn[row] = addText(kRows[row].rank, kPlateText, {-110, y});
        scoreColumn[row] = addText(kRows[row].score, kPlateText, {-35, y});
        nameColumn[row] = addText(kRows[row].name, kPlateText, {45, y});
        setLabelLen(nameColumn[row], kNameWidth);
    }
    refreshList(kDayList);
    return true;
}

// The nickname box hangs on a button of the HUD, which holds the panel that holds this table.
void Rank::onEnter() {
    Node* hud = parent()->parent();
    auto* button = hud ? hud->childByName<Button>("rankName") : nullptr;
    if (!button) return;

    TextBox* box = put(button, TextBox::create(), {140, 40}, 1, 998);
    box->setTag(18878);
    box->setName("inputTextBox");
    box->onNamed = [this] { showNickname(); };
    button->onTap([box] {
        // The box starts closed, so the first tap opens it.
        box->setOpen(!box->isVisible());
        Audio::clickAfx();
    });
}

void Rank::showNickname() {
    writeNickname(kOwnRow);
    setSelfRankHightLight(isWeekListShow());
    nameColumn[kOwnRow]->run(blink(0.35f, 5));

    Node* panel = parent();
    // A slide still running would carry the panel away from the position set next.
    panel->stopAllActions();
    panel->setPosition(byScreenClass<Vec2>({130, 193}, {130, 138}, {130, 305}, panel->position()));
    refreshList(kDayList);
}

// Takes one byte off the end at a time and measures again after each setText. The names TextBox
// stores have one byte to a character, so none of them is cut inside a character.
void Rank::setLabelLen(Label* label, float width) {
    std::string text = label->text();
    while (!text.empty() && label->size().width > width) {
        text.pop_back();
        label->setText(text);
    }
}

void Rank::setSelfRankHightLight(bool week) {
    const std::string ownId = MyNet::getInstance()->getKevaSelfUuid();
    const std::vector<std::string> topIds = MyNet::getInstance()->getKevaTop5Uuid(week);
    // Without a list, or with an id of 10 characters or fewer, the colours stay as they are.
    if (topIds.empty() || ownId.size() <= 10) return;

    setTop1To5LabelWhite();
    // Searches from the back, so the last match counts, and gives -1 when there is none. With the
    // player's id fourth of five, the match is 4 steps from rend, so the index is 3 and the row 4.
    const auto index = static_cast<int>(topIds.rend() - std::find(topIds.rbegin(), topIds.rend(), ownId)) - 1;
    if (index < 0 || index >= kTopRows) return;
    tintRow(index + 1, week ? kWeekHighlight : kMintText);
    setSelfNameToListIfInTop5(index);
}

void Rank::setTop1To5LabelWhite() {
    for (int row = 1; row <= kTopRows; ++row) tintRow(row, kPlateText);
}

void Rank::setSelfNameToListIfInTop5(int index) {
    writeNickname(index + 1);
}

void Rank::tintRow(int row, Color color) {
    for (Label* cell : {rankColumn[row], scoreColumn[row], nameColumn[row]}) cell->setColor(color);
}

void Rank::writeNickname(int row) {
    nameColumn[row]->setText(store().getString(TextBox::kNicknameKey));
    setLabelLen(nameColumn[row], kNameWidth);
}
