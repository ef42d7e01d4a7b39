#pragma once

#include "engine/scene/Label.h"

/// A priced icon of a ring menu, centred on its origin. Its price turns grey while the gold falls short of it.
class RecipeSelectIcon : public engine::Sprite {
public:
    /// Types 1 to 4 are the build choices, and 5 an upgrade.
    static engine::Ref<RecipeSelectIcon> createIcon(int type, int price) {
        return engine::create<RecipeSelectIcon>(type, price);
    }
    bool init(int iconType, int price) { return initIcon(iconType, price); }
    bool initIcon(int iconType, int price);

    bool isUnder(const engine::Touch& touch) const { return iconPic->contains(touch); }
    /// Compares the price with the gold as it is now. It also runs every frame.
    virtual void checkGold();
    void update(float /*seconds*/) override { checkGold(); }
    void setRefreshGold(int price);
    void setEnoughMoney();
    void setNotEnoughMoney();
    void setHaveSelect() { showSelected(true); }
    void setNotSelected() { showSelected(false); }

    bool getIsGold() const { return isGold; }
    void setIsGold(bool affordable) { isGold = affordable; }
    int getType() const { return type; }
    void setType(int value) { type = value; }
    bool getIsSelected() const { return isSelected; }
    void setIsSelected(bool selected) { isSelected = selected; }
    int getCoin() const { return coin; }
    void setCoin(int price) { coin = price; }

    engine::Label* priceLabel = nullptr;

protected:
    void addPictures(std::string_view icon, std::string_view selectedMark);

private:
    void showSelected(bool selected);

    engine::Sprite* iconPic = nullptr;
    engine::Sprite* checkPic = nullptr;
    engine::Sprite* priceBg = nullptr;
    int type = 0;
    int coin = 0;
    bool isGold = true;
    bool isSelected = false;
};

/// The sell button: an icon with no price.
class RecipeSellBtn final : public RecipeSelectIcon {
public:
    static engine::Ref<RecipeSellBtn> create() { return engine::create<RecipeSellBtn>(); }
    bool init();
    void checkGold() override {}
};
