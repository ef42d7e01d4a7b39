/*
 * Hands out a picture's pixels through one stored function, which either unpacks an LZ4 copy made
 * at construction or is the caller's own; ink() runs it anew at each call and keeps no result.
 */
#include "engine/graphics/Texture.h"

#include <memory>

#include <lz4.h>

#include "engine/graphics/Image.h"

namespace engine {
namespace {

/// Unpacking is almost as fast as copying, so a frame can afford it where it could not afford to decode a PNG.
std::function<Ink()> packed(const Ink& ink) {
    const auto size = static_cast<int>(ink.image.pixels.size() * sizeof(Pixel));
    // The bound is the longest that LZ4 can make of this many bytes, even where they do not
    // shrink, so the packing cannot run out of room.
    const int room = LZ4_compressBound(size);
    const auto scratch = std::make_unique_for_overwrite<char[]>(room);
    const int length =
        LZ4_compress_default(reinterpret_cast<const char*>(ink.image.pixels.data()), scratch.get(), size, room);
    // Only the packed bytes are kept, not the roomier scratch; size goes along because an LZ4
    // block does not store its unpacked length.
    return [bytes = std::string(scratch.get(), length), size, width = ink.image.width, height = ink.image.height,
            origin = ink.origin, isOpaque = ink.isOpaque] {
        Ink whole{Image(width, height), origin, isOpaque};
        LZ4_decompress_safe(bytes.data(), reinterpret_cast<char*>(whole.image.pixels.data()),
                            static_cast<int>(bytes.size()), size);
        return whole;
    };
}

}  // namespace

Texture::Texture(std::string name, const Picture& picture)
    : Texture(std::move(name), picture.size, packed(picture.ink)) {}

Texture::Texture(std::string name, Size size, std::function<Ink()> decode)
    : name_(std::move(name)), size_(size), makeInk_(std::move(decode)) {}

Ink Texture::ink() const {
    return makeInk_();
}

}  // namespace engine
