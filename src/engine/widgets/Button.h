#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that reports presses, by one finger at a time, and swallows them. It takes no touch while it is hidden,
/// itself or through an ancestor. A press that is let go outside it, or after it was hidden, ends as cancelled.
class Widget : public Sprite {
public:
    using Callback = std::function<void(TouchPhase)>;

    /// Replaces the callback that was set before.
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Sets a callback that hears only of completed presses.
    void onTap(std::function<void()> action);

    bool isTouchEnabled() const { return isTouchEnabled_; }
    void setTouchEnabled(bool enabled) { isTouchEnabled_ = enabled; }
    /// A mark for the game's own use; touches leave it alone.
    bool isFocused() const { return isFocused_; }
    void setFocused(bool focused) { isFocused_ = focused; }

protected:
    Widget(std::string_view picture, bool touchEnabled);
    bool isPressed() const { return isPressed_; }
    void onExit() final;

private:
    bool takes(const Touch& touch) const;
    void report(const Touch& touch, TouchPhase phase);

    Callback callback_;
    std::optional<int> finger_;
    bool isTouchEnabled_;
    bool isPressed_ = false;
    bool isFocused_ = false;
};

/// A widget that takes no touches until they are enabled.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view picture) : Widget(picture, false) {}
};

/// A widget that shows when it is pressed: by its pressed picture or, with none, by swelling a little.
class Button : public Widget {
public:
    explicit Button(std::string_view normal, std::string_view pressed = {});

    void setPictures(std::string_view normal, std::string_view pressed = {});

protected:
    void draw(Canvas& canvas, const Transform& toPixels) override;

private:
    Ref<Texture> pressed_;
};

}  // namespace engine
