/*
 * Reads fonts with FreeType and gives their measures as fractions of the em and their characters
 * as white ink. `Font::open` checks the bytes and builds the `Face` that the other methods work
 * on, and `FontCache` keeps one font for each file name.
 */
#include "engine/graphics/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/io/Files.h"

namespace engine {
namespace {

/// With an empty pixel all round, for the filter to fade into.
Ink inkOf(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // The origin is the lower-left corner from the pen, border included: a bitmap with top 10 and
    // 12 rows ends at -2, so the ink starts at -3.
    Ink ink{Image(width + 2, height + 2), {glyph.left - 1, glyph.top - height - 1}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are `pitch` bytes apart, which may be more than the width.
            const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            // White with premultiplied alpha has the coverage in all four channels.
            ink.image.at(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return ink;
}

}  // namespace

struct Font::Face {
    // FreeType does not copy these, so they must stay in place as long as the face is in use.
    std::vector<std::uint8_t> bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closes the face along with the library, and runs before `bytes` is freed.
    ~Face() { FT_Done_FreeType(library); }

    // With 2048 units to the em, 1024 gives 0.5.
    float toEms(long fontUnits) const { return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM); }
    FT_UInt glyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

    void spread(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) != 0) return;
        // The radius is in 64ths of a pixel: 1.5 pixels is 96.
        FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border alone, which is filled when rendered and so
        // gives a thicker letter. If no stroker can be made, the glyph stays as it was.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
};

std::unique_ptr<Font> Font::open(std::vector<std::uint8_t> bytes) {
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    const auto size = static_cast<FT_Long>(face->bytes.size());
    if (size == 0 || FT_Init_FreeType(&face->library) != 0) return nullptr;
    if (FT_New_Memory_Face(face->library, face->bytes.data(), size, 0, &face->face) != 0) return nullptr;
    // Fonts of fixed bitmaps have no em size to measure by, which `toEms` divides by.
    if (!FT_IS_SCALABLE(face->face)) return nullptr;
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

float Font::ascent() const {
    return face_->toEms(face_->face->ascender);
}

float Font::lineHeight() const {
    return face_->toEms(face_->face->height);
}

bool Font::has(char32_t character) const {
    // Glyph 0 is what FreeType returns for a character that the font lacks.
    return face_->glyphOf(character) != 0;
}

float Font::advance(char32_t character) {
    // Stays 0 if FreeType cannot tell the advance.
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, face_->glyphOf(character), FT_LOAD_NO_SCALE, &advance);
    return face_->toEms(advance);
}

float Font::kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_->face, face_->glyphOf(left), face_->glyphOf(right), FT_KERNING_UNSCALED, &kerning);
    return face_->toEms(kerning.x);
}

Ink Font::rasterise(char32_t character, int pixelSize, float spread) {
    FT_Face face = face_->face;
    FT_Glyph glyph = nullptr;
    // Unhinted: labels move and grow smoothly, and seldom lie on whole pixels.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (spread > 0) face_->spread(glyph, spread);
    Ink ink;
    // On success the outline is freed and `glyph` becomes the bitmap; on failure it is still the
    // outline. Either way `FT_Done_Glyph` has one glyph to free.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        ink = inkOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return ink;
}

Font* FontCache::load(std::string_view file) {
    auto found = fonts_.find(file);
    // A null font is stored as well, so a missing or broken file is read only once.
    if (found == fonts_.end()) found = fonts_.emplace(file, Font::open(files_.read(file))).first;
    return found->second.get();
}

}  // namespace engine
