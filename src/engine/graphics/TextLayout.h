#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Font;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// How a text that is wider than its box goes on to further lines. Either way a line ends at a space, and a word only
/// where it alone is wider than the box.
enum class Wrap {
    Greedy,  ///< each line takes all the words that fit
    Even,    ///< the lines are as many as Greedy makes but as even as they can be, so no short word is left alone
};

struct TextStyle {
    float fontSize = 0;
    Size box{};
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    Wrap wrap = Wrap::Greedy;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    int byteIndex = 0;
    Vec2 pen;  ///< on the baseline, from the lower-left corner of the text
    float advance = 0;
};

/// Where each visible character of a text stands. It does not depend on how large the text ends up on screen.
struct TextLayout {
    Size size;
    std::vector<PlacedGlyph> glyphs;
};

TextLayout layOutText(std::string_view utf8, Font& font, const TextStyle& style);
/// How often that has been called: a frame whose texts are as they were should add nothing.
long textLayoutCount();

}  // namespace engine
