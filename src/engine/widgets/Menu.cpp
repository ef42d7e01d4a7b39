#include "engine/widgets/Menu.h"

#include "engine/graphics/TextureCache.h"

namespace engine {

MenuItem::MenuItem(std::string_view normal, std::string_view selected, std::function<void()> callback)
    : Sprite(normal), selectedPicture_(textures().load(selected)), callback_(std::move(callback)) {}

void MenuItem::activate() {
    if (callback_) callback_();
}

void MenuItem::draw(Canvas& canvas, const Transform& toPixels) {
    drawPicture(canvas, toPixels, isSelected_ && selectedPicture_ ? selectedPicture_.get() : texture());
}

MenuToggle::MenuToggle(std::vector<std::string> pictures, std::function<void()> callback)
    : MenuItem(pictures.at(0), {}, std::move(callback)), pictures_(std::move(pictures)) {}

void MenuToggle::setIndex(int index) {
    setPicture(pictures_.at(index));
    index_ = index;
}

void MenuToggle::activate() {
    setIndex((index_ + 1) % static_cast<int>(pictures_.size()));
    MenuItem::activate();
}

Menu::Menu() {
    listen({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                if (isTracking_) return false;
                select(itemAt(touch));
                isTracking_ = selected_ != nullptr;
                return isTracking_;
            },
        .moved = [this](const Touch& touch) { select(itemAt(touch)); },
        .ended =
            [this](const Touch& touch) {
                letGo();
                if (MenuItem* item = itemAt(touch)) item->activate();
            },
        .cancelled = [this](const Touch&) { letGo(); },
    });
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    MenuItem* topmost = nullptr;
    for (const Ref<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isShown() && item->contains(touch)) topmost = item;
    }
    return topmost;
}

void Menu::letGo() {
    select(nullptr);
    isTracking_ = false;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->isSelected_ = false;
    selected_ = item;
    if (item) item->isSelected_ = true;
}

}  // namespace engine
