#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture to choose, as a child of a Menu.
class MenuItem : public Sprite {
public:
    MenuItem(std::string_view normal, std::string_view selected, std::function<void()> callback);

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

protected:
    virtual void activate();
    void draw(Canvas& canvas, const Transform& toPixels) override;

private:
    friend class Menu;

    Ref<Texture> selectedPicture_;
    std::function<void()> callback_;
    bool isEnabled_ = true;
    bool isSelected_ = false;
};

/// An item with several looks, one picture each (the empty name is none). Choosing it steps to the next look and then
/// calls back.
class MenuToggle : public MenuItem {
public:
    MenuToggle(std::vector<std::string> pictures, std::function<void()> callback);

    int index() const { return index_; }
    void setIndex(int index);

protected:
    void activate() override;

private:
    std::vector<std::string> pictures_;
    int index_ = 0;
};

/// A layer, at the origin until it is moved, whose MenuItem children are chosen by lifting a finger from them. It
/// follows one finger, which it swallows, and takes none while it is hidden, itself or through an ancestor.
class Menu : public Layer {
public:
    Menu();

protected:
    void onExit() final { letGo(); }

private:
    MenuItem* itemAt(const Touch& touch) const;
    void letGo();
    void select(MenuItem* item);

    Weak<MenuItem> selected_;
    bool isTracking_ = false;
};

}  // namespace engine
