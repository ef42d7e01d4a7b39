#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

class Icons;

/// The skill tree, where stars buy lasting upgrades: six lines of five nodes, each line from the top down.
class GameUpgrade : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene() { return engine::sceneWith(create()); }
    static engine::Ref<GameUpgrade> create() { return engine::create<GameUpgrade>(); }
    bool init();

    /// Stores every node as not bought.
    void initOriSta();
    /// Works out from the store which nodes are bought and which can be.
    void refreshState();
    void showBuyBtn(const Icons* icon);
    bool CallBack_iconTouchBegan(Icons* icon, const engine::Touch& touch);
    void CallBack_iconTouchEnded(const engine::Touch&) {}

private:
    void onEnter() override;
    engine::Vec2 onPage(float x, float y) const { return {page->size().width * x, page->size().height * y}; }
    void addIcons();
    void addButtons();
    engine::Button* addButton(const engine::Ref<engine::Button>& button, float height, const char* caption,
                              engine::Color color);
    void addResetHint();
    void addDetailPanel();
    void addStarCount();
    void select(Icons* icon);
    void buy();
    void reset();
    void refuseReset();

    engine::Sprite* page = nullptr;
    std::vector<Icons*> icons;  ///< line by line, each from its first node
    Icons* selectedIcon = nullptr;
    int remainBlink = 0;
    engine::Button* buyBtn = nullptr;
    engine::Button* earnBtn = nullptr;
    engine::Button* rstBtn = nullptr;
    engine::Sprite* resetBubble = nullptr;
    engine::Node* resetHint = nullptr;
    engine::Label* remainLabel = nullptr;
    engine::Label* costLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* descLabel = nullptr;
};
