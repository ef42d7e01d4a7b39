#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels with premultiplied alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Half as wide and high, rounded up, each pixel the mean of the four it stands for.
    Image halved() const;
};

/// The part of a picture that is not empty. Unit frames are nine tenths empty, and only this is kept and drawn.
struct Ink {
    Image image;
    Vec2 origin;  ///< of its lower-left corner in the whole picture
    bool isOpaque = false;
};

struct Picture {
    Size size;
    Ink ink;
};

/// Cuts a whole picture down to its ink.
Picture trim(const Image& image);

/// Nothing, for bytes that are no whole PNG file.
std::optional<Picture> decodePng(std::span<const std::uint8_t> bytes);
/// Reads the header alone.
std::optional<Size> measurePng(std::span<const std::uint8_t> bytes);
/// Writes the colours, without alpha.
bool writePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
