#pragma once

#include <compare>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/graphics/Page.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Font;

/// Where on a page an image starts.
struct Slot {
    const Page* page = nullptr;
    Vec2 origin;
};

/// The ink of a picture or glyph, where the graphics hardware has it.
struct Residence {
    Rect area;  ///< of the ink within the picture; empty if there is none
    bool isOpaque = false;
    Slot slot{};
};

/// Puts what is drawn onto one shared page, so that nearly everything goes into one batch. A thing gets its room when
/// it is first seen, and keeps it until `clear`.
class Atlas {
public:
    /// Each level of a picture is half the size of the one before.
    static constexpr int kLevels = 4;

    struct GlyphKey {
        Font* font;
        char32_t character;
        int pixelSize;
        int spreadInHalfPixels;

        // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 that an ordering is compared with for a pointer
        auto operator<=>(const GlyphKey&) const = default;
    };

    Atlas();
    ~Atlas();

    const Residence& residenceOf(Texture& texture, int level);
    const Residence& residenceOf(const GlyphKey& glyph);
    /// A white pixel on the page that is being filled.
    const Slot& white() const { return white_; }
    void clear();

private:
    class Packer;
    struct Tenant {
        Ref<Texture> texture;  // or a new texture at the same address would pass for this one
        Residence residence;
    };

    Residence settle(Ink ink, int level);
    Slot place(Image image);
    void startFilling(Page& page);

    std::deque<Page> pages_;
    std::unique_ptr<Packer> packer_;
    Slot white_;
    std::unordered_map<const Texture*, Tenant> pictures_[kLevels];
    std::map<GlyphKey, Residence> glyphs_;
};

}  // namespace engine
