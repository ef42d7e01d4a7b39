/*
 * Every label here starts in the first function, which fixes the font; the others add a box, a
 * colour or a shadow to what it returns.
 */
#include "core/Text.h"

#include "core/Globals.h"

using namespace engine;

Ref<Label> createMyFont(std::string_view text, std::string_view /*font*/, float size) {
    return make<Label>(text, global_gameFont, size);
}

Ref<Label> createMyFont(std::string_view text, std::string_view font, float size, Size box, HAlign horizontal,
                        VAlign vertical) {
    auto label = createMyFont(text, font, size);
    label->setBox(box);
    label->setAlignment(horizontal, vertical);
    return label;
}

Ref<Label> plainLabel(std::string_view text, float size, Color color) {
    // The font passed here has no effect, since the function called names its own.
    auto label = createMyFont(text, global_gameFont, size);
    label->setColor(color);
    return label;
}

void addTextShadow(Label* label) {
    label->setShadow(kBlack, {2, -2});
}

Ref<Label> shadowedLabel(std::string_view text, float size, Color color) {
    auto label = plainLabel(text, size, color);
    addTextShadow(label);
    return label;
}
