#include "engine/graphics/TextLayout.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/graphics/Font.h"

namespace engine {
namespace {

long layoutCount = 0;

/// Characters side by side from x = 0, spaces included.
using Line = std::vector<PlacedGlyph>;

float widthOf(const Line& line) {
    return line.empty() ? 0 : line.back().pen.x + line.back().advance;
}

bool isSpace(const PlacedGlyph& glyph) {
    return glyph.character == U' ';
}

/// Cuts off the end of a line that has grown too long, and returns it: its last word, or else its last character.
Line wrap(Line& line, bool& cutsWord) {
    auto cut = std::find_if(line.rbegin(), line.rend(), isSpace).base();
    cutsWord = cut == line.begin();
    if (cutsWord) cut = line.end() - 1;
    Line rest(cut, line.end());
    line.erase(cut, line.end());
    while (!line.empty() && isSpace(line.back())) line.pop_back();

    const float start = rest.front().pen.x;
    for (PlacedGlyph& glyph : rest) glyph.pen.x -= start;
    return rest;
}

struct Lines {
    std::vector<Line> lines;
    int wraps = 0;     ///< lines begun because the one before had grown too long
    int cutWords = 0;  ///< of those, the lines that begin inside a word
};

/// Each line as long as fits into `width`; any length where that is zero.
Lines breakIntoLines(std::string_view utf8, Font& font, float fontSize, float width) {
    Lines result{std::vector<Line>(1)};
    std::vector<Line>& lines = result.lines;
    for (std::size_t next = 0; next < utf8.size();) {
        const auto byteIndex = static_cast<int>(next);
        const char32_t character = readCharacter(utf8, next);
        if (character == U'\n') {
            lines.emplace_back();
        } else if (font.has(character)) {
            Line& line = lines.back();
            const float kerning = line.empty() ? 0 : font.kerning(line.back().character, character) * fontSize;
            line.push_back({character, byteIndex, {widthOf(line) + kerning, 0}, font.advance(character) * fontSize});
            const bool isTooLong = width > 0 && widthOf(line) > width && line.size() > 1;
            if (isTooLong && !isSpace(line.back())) {
                bool cutsWord = false;
                lines.push_back(wrap(line, cutsWord));
                ++result.wraps;
                result.cutWords += cutsWord ? 1 : 0;
            }
        }
    }
    return result;
}

std::vector<Line> breakIntoLines(std::string_view utf8, Font& font, const TextStyle& style) {
    Lines best = breakIntoLines(utf8, font, style.fontSize, style.box.width);
    if (style.wrap != Wrap::Even || best.wraps == 0) return std::move(best.lines);

    // The lines are most even at the narrowest width that needs no more of them and cuts no more words, which halving
    // the range of widths finds closely enough.
    const std::size_t count = best.lines.size();
    const int cutWords = best.cutWords;
    float wide = style.box.width;
    float narrow = 0;
    for (int step = 0; step < 16; ++step) {
        const float width = (wide + narrow) / 2;
        Lines tried = breakIntoLines(utf8, font, style.fontSize, width);
        if (tried.lines.size() == count && tried.cutWords <= cutWords) {
            wide = width;
            best = std::move(tried);
        } else {
            narrow = width;
        }
    }
    return std::move(best.lines);
}

/// The share of the spare room that lies before the text. Both enums run from start over centre to end.
template <class Align>
float roomBefore(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

long textLayoutCount() {
    return layoutCount;
}

TextLayout layOutText(std::string_view utf8, Font& font, const TextStyle& style) {
    ++layoutCount;
    if (utf8.empty()) return {style.box, {}};
    const std::vector<Line> lines = breakIntoLines(utf8, font, style);
    const float lineHeight = font.lineHeight() * style.fontSize;

    Size text{0, lineHeight * static_cast<float>(lines.size())};
    for (const Line& line : lines) text.width = std::max(text.width, widthOf(line));
    TextLayout layout{
        {style.box.width > 0 ? style.box.width : text.width, style.box.height > 0 ? style.box.height : text.height},
        {}};

    const float top = layout.size.height - (layout.size.height - text.height) * roomBefore(style.vertical);
    float baseline = top - font.ascent() * style.fontSize;
    for (const Line& line : lines) {
        const Vec2 start{(layout.size.width - widthOf(line)) * roomBefore(style.horizontal), baseline};
        for (PlacedGlyph glyph : line) {
            glyph.pen += start;
            if (!isSpace(glyph)) layout.glyphs.push_back(glyph);
        }
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace engine
