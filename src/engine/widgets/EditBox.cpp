#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/widgets/NinePatch.h"

namespace engine {

EditBox::EditBox(Size size, const Style& style) : Widget({}, true), color_(style.color), maxLength_(style.maxLength) {
    setSize(size);
    addChild(make<NinePatch>(style.background, size))->setPosition(size.centre());
    label_ = addChild(make<Label>("", style.fontFile, style.fontSize));
    label_->setPosition(size.centre());

    onTap([this] {
        setFocused(true);
        refresh();
    });
    listenToKeys({.released = [this](Key key) { press(key); }, .typed = [this](std::string_view utf8) { type(utf8); }});
}

void EditBox::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void EditBox::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

bool EditBox::isEditing() const {
    return isFocused() && isTouchEnabled() && isShown();
}

void EditBox::type(std::string_view utf8) {
    if (!isEditing()) return;
    auto length = static_cast<std::size_t>(std::ranges::count_if(text_, startsCharacter));
    for (const char byte : utf8) {
        if (startsCharacter(byte) && ++length > maxLength_) break;
        text_ += byte;
    }
    refresh();
}

void EditBox::press(Key key) {
    if (!isEditing()) return;
    if (key == Key::Backspace) {
        while (!text_.empty() && !startsCharacter(text_.back())) text_.pop_back();
        if (!text_.empty()) text_.pop_back();
    } else {
        setFocused(false);
    }
    refresh();
    if (key == Key::Enter && onReturn_) onReturn_();
}

void EditBox::refresh() {
    const bool showsPlaceholder = text_.empty() && !isFocused();
    label_->setText(showsPlaceholder ? placeholder_ : text_ + (isFocused() ? "|" : ""));
    label_->setColor(showsPlaceholder ? kGrey : color_);
}

}  // namespace engine
