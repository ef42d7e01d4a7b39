/*
 * Lays text out on demand and paints it as runs of glyphs. The layout is made when the size, a
 * drawing or a letter first asks for it, and is kept until the text or style changes. A letter
 * taken out becomes a child node and its glyph leaves the kept layout, so it is painted by the
 * child alone, through the same routine as the rest.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Font.h"

namespace engine {

/// One glyph that has left its label's text to be a node of its own. It keeps the label's font, shadow and outline.
class Label::Letter : public Sprite {
public:
    Letter(const Label& label, PlacedGlyph glyph) : label_(label), glyph_(glyph) {
        const float fontSize = label.style_.fontSize;
        setSize({glyph.advance, label.font_->lineHeight() * fontSize});
        // The baseline's height inside the letter's own box. With a line height of 1.2, an ascent
        // of 0.9 and size 20, it lies 6 above the bottom of a box 24 high.
        glyph_.pen = {0, (label.font_->lineHeight() - label.font_->ascent()) * fontSize};
        // Taking off the inner pen gives the box's lower-left corner in the label, and half the
        // size leads to its middle, where a sprite is anchored. The glyph thus stays where the
        // text had it.
        setPosition(glyph.pen - glyph_.pen + size().centre());
        setColor(label.color());
        setOpacity(label.opacity());
    }

protected:
    void draw(Canvas& canvas, const Transform& toPixels) override {
        label_.drawGlyphs(canvas, toPixels, {&glyph_, 1}, paint());
    }

private:
    const Label& label_;
    PlacedGlyph glyph_;
};

Label::Label(std::string_view text, std::string_view fontFile, float fontSize)
    : text_(text), font_(fonts().load(fontFile)), style_{.fontSize = fontSize} {
    setAnchor({0.5f, 0.5f});
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    forgetLayout();
}

void Label::setBox(Size box) {
    TextStyle style = style_;
    style.box = box;
    setStyle(style);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    TextStyle style = style_;
    style.horizontal = horizontal;
    style.vertical = vertical;
    setStyle(style);
}

void Label::setWrap(Wrap wrap) {
    TextStyle style = style_;
    style.wrap = wrap;
    setStyle(style);
}

void Label::setShadow(Color color, Vec2 offset) {
    shadow_ = Shadow{color, offset};
}

void Label::setOutline(Color color, float width) {
    outline_ = Outline{color, width};
}

void Label::setStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) forgetLayout();
}

void Label::forgetLayout() {
    layout_.reset();
    // The list is emptied before the walk, since a letter's exit steps may ask this label for
    // letters and so add to it.
    for (const auto& [byteIndex, letter] : std::exchange(letters_, {})) {
        if (letter) letter->removeFromParent();
    }
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = font_ ? layOutText(text_, *font_, style_) : TextLayout{};
    return *layout_;
}

Sprite* Label::letter(int byteIndex) {
    for (const auto& [index, letter] : letters_) {
        // A letter that was taken out and then removed stays gone: its glyph is no longer in the
        // layout, so the answer is null until the layout is forgotten.
        if (index == byteIndex) return letter && letter->parent() ? letter.get() : nullptr;
    }
    layout();
    std::vector<PlacedGlyph>& glyphs = layout_->glyphs;
    const auto glyph = std::ranges::find(glyphs, byteIndex, &PlacedGlyph::byteIndex);
    if (glyph == glyphs.end()) return nullptr;
    Sprite* letter = addChild(make<Letter>(*this, *glyph));
    glyphs.erase(glyph);
    letters_.emplace_back(byteIndex, letter);
    return letter;
}

void Label::draw(Canvas& canvas, const Transform& toPixels) {
    drawGlyphs(canvas, toPixels, layout().glyphs, paint());
}

void Label::drawGlyphs(Canvas& canvas, const Transform& toPixels, std::span<const PlacedGlyph> glyphs,
                       Paint paint) const {
    if (glyphs.empty()) return;
    const Lettering plain{font_, style_.fontSize, 0};
    const Lettering widest{font_, style_.fontSize, outline_ ? outline_->width : 0};
    // Shadow, outline and fill are written from back to front. The shadow takes the outline's
    // width, and all three take the label's opacity, so they fade together.
    if (shadow_) {
        canvas.write(glyphs, widest, toPixels * Transform{.origin = shadow_->offset}, {shadow_->color, paint.opacity});
    }
    if (outline_) canvas.write(glyphs, widest, toPixels, {outline_->color, paint.opacity});
    canvas.write(glyphs, plain, toPixels, paint);
}

}  // namespace engine
