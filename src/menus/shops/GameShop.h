#pragma once

#include <array>
#include <vector>

#include "core/ShopItem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

/// The shop, where crystals buy battle items, up to two of each.
class GameShop : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene() { return engine::sceneWith(create()); }
    static engine::Ref<GameShop> create() { return engine::create<GameShop>(); }
    bool init();

    /// The reward of the shop's video. It is kept even if the shop has been left meanwhile.
    static void CallBack_watchAds();

    void setAllPicAndBtn();
    void setAllItemsEnable();
    void setAllItemsEnableButOne(engine::Button* button);
    /// Describes item n - 1.
    void setItemDetailText(int n);
    void buyItm(int item);
    void setBagItemNum(int item);
    void setScaleAni(engine::Sprite* pic);
    void setboxSound();

private:
    static void changeCrystals(int amount);
    engine::Vec2 onPicture(float x, float y) const { return {bgSize.width * x, bgSize.height * y}; }
    void addDetailLabels();
    void addBag();
    void addShelf();
    void addMenus();
    void buyChosenItem();
    void say(const char* text, const char* bubblePicture, engine::Color color);

    static inline engine::Weak<engine::Label> cryLabel;

    std::array<int, kShopItemCount> bagCounts{};
    std::array<engine::Sprite*, kShopItemCount> bagPics{};
    std::array<engine::Label*, kShopItemCount> bagLabels{};
    std::vector<engine::Button*> shelfButtons;  ///< tagged with their items; the chosen one has the focus
    engine::Sprite* bgPic = nullptr;
    engine::Size visibleSize;
    engine::Size bgSize;
    engine::Label* nameLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Label* detailLabel = nullptr;
};
