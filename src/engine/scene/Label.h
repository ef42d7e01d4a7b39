#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/TextLayout.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// Text in a TrueType font, anchored at its middle. Setting what it already has costs nothing.
class Label : public Node {
public:
    Label(std::string_view text, std::string_view fontFile, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// The text wraps at the box's width. Where a side of the box is zero, the label takes the text's own.
    void setBox(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    void setWrap(Wrap wrap);
    void setShadow(Color color, Vec2 offset);
    void setOutline(Color color, float width);

    Size size() const override { return layout().size; }

    /// The letter that starts at that byte of the text, as a child to hide, move, colour, animate or remove; null where
    /// nothing is drawn, as for a space. It is as wide as its step and as high as its line, so letters at one height
    /// share a baseline. Letters go when the text or its layout changes.
    Sprite* letter(int byteIndex);

protected:
    void draw(Canvas& canvas, const Transform& toPixels) override;

private:
    class Letter;
    struct Shadow {
        Color color;
        Vec2 offset;
    };
    struct Outline {
        Color color;
        float width = 0;
    };

    const TextLayout& layout() const;
    void setStyle(const TextStyle& style);
    void forgetLayout();
    void drawGlyphs(Canvas& canvas, const Transform& toPixels, std::span<const PlacedGlyph> glyphs, Paint paint) const;

    std::string text_;
    Font* font_;  // null when the file is missing
    TextStyle style_;
    std::optional<Shadow> shadow_;
    std::optional<Outline> outline_;
    mutable std::optional<TextLayout> layout_;  // without the glyphs that have become letters
    std::vector<std::pair<int, Weak<Sprite>>> letters_;
};

}  // namespace engine
