#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// One node of the skill tree. Until it is bought it shows a closed box, whether or not it can be afforded.
class Icons : public engine::Sprite {
public:
    enum IconsStat { ICON_LOCKED, ICON_CAN_UPGRADE, ICON_UPGRADED };

    /// Takes its pictures, texts and cost from the skill table.
    static engine::Ref<Icons> createIcons(int row, int col) { return engine::create<Icons>(row, col); }
    bool init(int node, int line) { return initIcons(node, line); }
    bool initIcons(int node, int line);

    IconsStat getIconState() const { return state; }
    void setIcon(IconsStat newState);
    void setAllowUpgrade() { setIcon(ICON_CAN_UPGRADE); }
    void setHaveUpgraded() { setIcon(ICON_UPGRADED); }
    void setIsSelected(bool selected) { selectBack->setVisible(selected); }
    bool isUnder(const engine::Touch& touch) const { return selectBack->contains(touch); }

    int row = 0;  ///< the node within its line
    int col = 0;  ///< the `SkillLine`
    int cost = 0;
    std::string name;
    std::string desc;

private:
    IconsStat state = ICON_LOCKED;
    std::string skillPicName;
    engine::Sprite* iconPic = nullptr;
    engine::Sprite* selectBack = nullptr;
    engine::Sprite* upgradedFrame = nullptr;
};
