/*
 * Decodes PNG files into trimmed, premultiplied pictures, measures them, writes images back out
 * and makes half-size copies. `decodePng` runs in steps: `openPng` checks the header, the pixels
 * are decoded with straight alpha, `trim` cuts away the empty border, and `premultiply` then works
 * on what is left.
 */
#include "engine/graphics/Image.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <spng.h>

namespace engine {
namespace {

// Larger than any picture of a game for phones, and small enough that a damaged header cannot exhaust memory.
constexpr std::uint32_t kLongestSide = 4096;

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// Null unless the bytes open with a sound header.
Codec openPng(std::span<const std::uint8_t> bytes, spng_ihdr& header) {
    // The codec reads from the caller's bytes without copying them, so they must outlive it.
    Codec codec(spng_ctx_new(0), spng_ctx_free);
    const bool isSound =
        codec && !bytes.empty() && spng_set_image_limits(codec.get(), kLongestSide, kLongestSide) == 0 &&
        spng_set_png_buffer(codec.get(), bytes.data(), bytes.size()) == 0 && spng_get_ihdr(codec.get(), &header) == 0;
    if (!isSound) codec.reset();
    return codec;
}

void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 255 at alpha 128 gives 32767 / 255, so 128. At
        // alpha 0 the colour becomes 0 too.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

}  // namespace

Image Image::halved() const {
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // With an odd size the last row or column has no partner and counts twice: a width of 5
        // gives 3, and column 2 reads column 4 both times.
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int beside = std::min(2 * x + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // Adding 2 before dividing by 4 rounds to the nearest value. The plain mean is
                // right only because the colours are premultiplied; otherwise empty pixels would
                // tint the edges.
                return static_cast<std::uint8_t>((at(2 * x, 2 * y).*channel + at(beside, 2 * y).*channel +
                                                  at(2 * x, below).*channel + at(beside, below).*channel + 2) /
                                                 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Picture trim(const Image& image) {
    // The bounds start inside out, so the first row with ink sets them all. `right` and `bottom`
    // are one past the last pixel.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const Pixel* row = &image.at(0, y);
        int first = 0, end = image.width;
        while (first < end && row[first].a == 0) ++first;
        while (first < end && row[end - 1].a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    Picture picture{{image.width, image.height}, {}};
    // No row had any ink: the picture keeps its size, and its ink has no pixels.
    if (bottom == 0) return picture;

    // One empty pixel stays all round, for the filter to fade into.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, image.width);
    bottom = std::min(bottom + 1, image.height);
    // Rows count from the top but the origin from the bottom. In a picture 100 high with ink in
    // rows 20 to 59, the border makes that 19 to 60, so the origin's y is 100 - 61 = 39.
    Ink& ink = picture.ink = {Image(right - left, bottom - top), {left, image.height - bottom}};
    for (int y = top; y < bottom; ++y) std::copy_n(&image.at(left, y), ink.image.width, &ink.image.at(0, y - top));
    // The border counts as well, so this holds only if the ink reaches all four sides of the
    // picture.
    ink.isOpaque = std::ranges::all_of(ink.image.pixels, [](Pixel pixel) { return pixel.a == 255; });
    return picture;
}

std::optional<Picture> decodePng(std::span<const std::uint8_t> bytes) {
    spng_ihdr header{};
    const Codec codec = openPng(bytes, header);
    if (!codec) return std::nullopt;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::size_t size = image.pixels.size() * sizeof(Pixel);
    // The rows go straight into the pixels, whose r, g, b, a order is that of the format. The flag
    // applies transparency that the file keeps apart from its pixels.
    if (spng_decode_image(codec.get(), image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
        return std::nullopt;
    }
    Picture picture = trim(image);
    // Comes after trimming, which looks at alpha alone, so that fewer pixels need the work.
    premultiply(picture.ink.image);
    return picture;
}

std::optional<Size> measurePng(std::span<const std::uint8_t> bytes) {
    spng_ihdr header{};
    if (!openPng(bytes, header)) return std::nullopt;
    return Size(header.width, header.height);
}

bool writePng(const Image& image, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels.size() * 3);
    // The colours go out as they are, still multiplied by their alpha.
    for (const Pixel& pixel : image.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

    spng_ihdr header{};
    header.width = image.width;
    header.height = image.height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    const bool isWritten =
        codec && spng_set_png_file(codec.get(), out) == 0 && spng_set_ihdr(codec.get(), &header) == 0 &&
        spng_encode_image(codec.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0;
    // The file is closed first, whether or not encoding worked. Closing writes out what is still
    // buffered, so its failure counts too. A failed write leaves the file behind.
    return std::fclose(out) == 0 && isWritten;
}

}  // namespace engine
