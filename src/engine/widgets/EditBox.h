#pragma once

#include <functional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"

namespace engine {

/// One centred line of text that the player types, after tapping it, and confirms with the enter key.
class EditBox : public Widget {
public:
    struct Style {
        std::string background;  ///< drawn as a nine-patch
        std::string fontFile;
        float fontSize = 20;
        Color color{};
        std::size_t maxLength = 0;  ///< in characters
    };

    EditBox(Size size, const Style& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Shown in grey while the text is empty.
    void setPlaceholder(std::string placeholder);
    void onReturn(std::function<void()> callback) { onReturn_ = std::move(callback); }

private:
    bool isEditing() const;
    void type(std::string_view utf8);
    void press(Key key);
    void refresh();

    Label* label_;
    Color color_;
    std::size_t maxLength_;
    std::string text_;
    std::string placeholder_;
    std::function<void()> onReturn_;
};

}  // namespace engine
