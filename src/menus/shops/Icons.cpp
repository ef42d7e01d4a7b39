/*
 * Dresses one skill tree node from the skill table and swaps its picture as its state changes. The
 * sprites are made before the first setIcon and setIsSelected, which both use them.
 */
#include "menus/shops/Icons.h"

#include <fmt/format.h>

#include "menus/shops/SkillTable.h"

using namespace engine;

bool Icons::initIcons(int node, int line) {
    row = node;
    col = line;
    cost = kSkillCosts[row];
    name = kSkillTexts[col].title;
    desc = kSkillTexts[col].descriptions[row];
    // Picture numbers count from 1, line first: col 2, row 0 gives "upgradeBottonSkill3_1.png".
    skillPicName = fmt::format("upgradeBottonSkill{}_{}.png", col + 1, row + 1);

    const bool isLast = row == kSkillNodesPerLine - 1;
    selectBack = addChild(make<Sprite>(isLast ? "upgradeOkBack2.png" : "upgradeOkBack.png"), 1);
    iconPic = addChild(make<Sprite>());
    upgradedFrame = addChild(make<Sprite>(isLast ? "upgradeSelected2.png" : "upgradeSelected.png"));
    setIsSelected(false);
    setIcon(ICON_LOCKED);
    return true;
}

void Icons::setIcon(IconsStat newState) {
    state = newState;
    iconPic->setPicture(state == ICON_UPGRADED ? skillPicName : "shopItemBox32.png");
    upgradedFrame->setVisible(state == ICON_UPGRADED);
}
