#include "engine/widgets/Button.h"

#include "engine/graphics/TextureCache.h"

namespace engine {

Widget::Widget(std::string_view picture, bool touchEnabled) : Sprite(picture), isTouchEnabled_(touchEnabled) {
    listen({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                if (!takes(touch)) return false;
                if (!finger_) finger_ = touch.id;
                report(touch, TouchPhase::Began);
                return true;
            },
        .moved = [this](const Touch& touch) { report(touch, TouchPhase::Moved); },
        .ended =
            [this](const Touch& touch) { report(touch, takes(touch) ? TouchPhase::Ended : TouchPhase::Cancelled); },
        .cancelled = [this](const Touch& touch) { report(touch, TouchPhase::Cancelled); },
    });
}

void Widget::onTap(std::function<void()> action) {
    setCallback([action = std::move(action)](TouchPhase phase) {
        if (phase == TouchPhase::Ended) action();
    });
}

// Off stage it will never hear the end of a press.
void Widget::onExit() {
    finger_.reset();
    isPressed_ = false;
}

bool Widget::takes(const Touch& touch) const {
    return isTouchEnabled_ && isShown() && contains(touch);
}

void Widget::report(const Touch& touch, TouchPhase phase) {
    if (finger_ != touch.id) return;
    const bool isOver = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (isOver) finger_.reset();
    isPressed_ = !isOver && contains(touch);
    // A copy, since the callback may replace itself.
    if (const Callback callback = callback_) callback(phase);
}

Button::Button(std::string_view normal, std::string_view pressed)
    : Widget(normal, true), pressed_(textures().load(pressed)) {}

void Button::setPictures(std::string_view normal, std::string_view pressed) {
    setPicture(normal);
    pressed_ = textures().load(pressed);
}

void Button::draw(Canvas& canvas, const Transform& toPixels) {
    constexpr float kSwelling = 1.06f;
    if (isPressed() && pressed_) return drawPicture(canvas, toPixels, pressed_);
    drawPicture(canvas, toPixels, texture(), isPressed() ? kSwelling : 1);
}

}  // namespace engine
