/*
 * Places the parts that menu pages share, centred on the screen or measured from the backdrop's
 * own picture.
 */
#include "menus/Page.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

using namespace engine;

Sprite* addBackdrop(Node* page, std::string_view picture, int z) {
    return put(page, make<Sprite>(picture), director().visibleSize().centre(), 0.5f, z);
}

void addVignette(Node* page, int opacity, int z) {
    put(page, make<Sprite>("uiMask.png"), director().winSize().centre(), 1, z)->setOpacity(opacity);
}

void addBackArrow(Node* backdrop, std::function<void()> action) {
    // Measured on the picture itself, as the menu becomes its child and so moves and scales with
    // the backdrop.
    const Size picture = backdrop->size();
    Menu* menu = put(backdrop, make<Menu>(), {picture.width * 0.1f, picture.height * 0.29f}, 1, 1);
    put(menu, make<MenuItem>("arrow.png", "arrow_.png", std::move(action)), {}, 1.3f);
}
