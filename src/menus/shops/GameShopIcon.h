/*
 * Stacks a plain picture and a larger bright one as children, and glows by showing or hiding the
 * second.
 */
#pragma once

#include "engine/scene/Sprite.h"

/// A shelf icon that can glow. No page uses it at present.
class GameShopIcon : public engine::Sprite {
public:
    static engine::Ref<GameShopIcon> createIcon(int type) { return engine::create<GameShopIcon>(type); }
    bool init(int iconType) { return initIcon(iconType); }
    bool initIcon(int iconType) {
        type = iconType;
        addChild(engine::make<Sprite>("shopItem1.png"));
        glow = addChild(engine::make<Sprite>("shopItem1_1.png"));
        glow->setScale(2);
        setNotGlowing();
        return true;
    }

    void setGlowing() { glow->setVisible(true); }
    void setNotGlowing() { glow->setVisible(false); }

    // Only kept here: both pictures are the same for every type.
    int type = 0;

private:
    // Owned as a child. It is null until initIcon() has run, so the glow setters must wait for
    // that.
    engine::Sprite* glow = nullptr;
};
