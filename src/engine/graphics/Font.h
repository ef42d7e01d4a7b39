#pragma once

#include <memory>
#include <string_view>

#include "engine/base/StringMap.h"
#include "engine/graphics/Image.h"

namespace engine {

class Files;

/// A TrueType font. Its measures are for a font size of 1.
class Font {
public:
    /// Null if the bytes are no font.
    static std::unique_ptr<Font> open(std::vector<std::uint8_t> bytes);
    ~Font();

    float ascent() const;
    float lineHeight() const;
    bool has(char32_t character) const;
    float advance(char32_t character);
    float kerning(char32_t left, char32_t right) const;

    /// The character in white, its outline pushed out by `spread` pixels. The ink's origin counts from the pen.
    Ink rasterise(char32_t character, int pixelSize, float spread);

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face_;
};

class FontCache {
public:
    explicit FontCache(Files& files) : files_(files) {}

    /// Null if the file is missing or broken. A font lives as long as the engine.
    Font* load(std::string_view file);

private:
    Files& files_;
    StringMap<std::unique_ptr<Font>> fonts_;
};

FontCache& fonts();

}  // namespace engine
