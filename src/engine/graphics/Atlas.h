#pragma once

#include <array>
#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Image.h"

namespace engine {

class Font;
class Texture;

/// A rectangle of pixels on a GL texture, counted from its first row.
struct Slot {
    unsigned page = 0;
    Size pageSize;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The ink of a picture or glyph, where the graphics hardware has it.
struct Residence {
    /// Each level is half the size of the one before, and is made when it is first needed.
    static constexpr int kLevels = 4;

    Rect area;  ///< of the ink within the picture; empty if there is none
    bool isOpaque = false;
    std::array<std::optional<Slot>, kLevels> levels{};
};

/// Puts what is drawn onto a few shared GL textures, so that nearly everything goes into one batch. Only what has been
/// seen takes room, and it keeps that room.
class Atlas {
public:
    struct GlyphKey {
        Font* font;
        char32_t character;
        int pixelSize;
        int spreadInHalfPixels;

        auto operator<=>(const GlyphKey&) const = default;
    };

    Atlas();
    ~Atlas();

    Residence& residenceOf(Texture& texture);
    Residence& residenceOf(const GlyphKey& glyph);
    const Slot& slotOf(Residence& residence, int level);
    /// A white pixel on the page that is being filled.
    const Slot& white() const { return white_; }

private:
    class Packer;

    Residence settle(const Ink& ink);
    Slot place(const Image& image);
    Slot openPage(int width, int height);
    void openSharedPage();

    std::vector<unsigned> pages_;
    std::unique_ptr<Packer> packer_;
    Slot white_;
    std::map<GlyphKey, Residence> glyphs_;
};

}  // namespace engine
