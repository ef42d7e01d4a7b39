#include "engine/graphics/Atlas.h"

#include <algorithm>
#include <array>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/graphics/Font.h"

namespace engine {
namespace {

// The busiest battle fills three quarters of a page. Another is opened if need be, at the price of more draw calls.
constexpr int kPageSide = 3584;
// A backdrop is drawn once a frame and gains nothing from a batch, so it gets a texture to itself.
constexpr int kLargestSharedArea = 512 * 512;

/// The image with its edge pixels repeated once all round, so that the filter never reads a neighbour on the page.
Image framed(const Image& image) {
    Image result(image.width + 2, image.height + 2);
    for (int y = 0; y < result.height; ++y) {
        const Pixel* row = &image.at(0, std::clamp(y - 1, 0, image.height - 1));
        std::copy_n(row, image.width, &result.at(1, y));
        result.at(0, y) = row[0];
        result.at(result.width - 1, y) = row[image.width - 1];
    }
    return result;
}

}  // namespace

/// Finds room on one shared page.
class Atlas::Packer {
public:
    explicit Packer(Page& page) : page_(page) {
        stbrp_init_target(&context_, kPageSide, kPageSide, nodes_.data(), kPageSide);
    }

    std::optional<Slot> add(const Image& image) {
        stbrp_rect room{};
        room.w = image.width + 2;
        room.h = image.height + 2;
        if (!stbrp_pack_rects(&context_, &room, 1)) return std::nullopt;
        page_.write(framed(image), room.x, room.y);
        return Slot{&page_, {room.x + 1, room.y + 1}};
    }

private:
    Page& page_;
    stbrp_context context_{};
    std::array<stbrp_node, kPageSide> nodes_{};
};

Atlas::Atlas() {
    startFilling(pages_.emplace_back(kPageSide, kPageSide));
}

Atlas::~Atlas() = default;

const Residence& Atlas::residenceOf(Texture& texture, int level) {
    const auto [entry, isNew] = pictures_[level].try_emplace(&texture);
    if (isNew) entry->second = {&texture, settle(texture.ink(), level)};
    return entry->second.residence;
}

const Residence& Atlas::residenceOf(const GlyphKey& glyph) {
    const auto [entry, isNew] = glyphs_.try_emplace(glyph);
    if (isNew) {
        const float spread = static_cast<float>(glyph.spreadInHalfPixels) / 2;
        entry->second = settle(glyph.font->rasterise(glyph.character, glyph.pixelSize, spread), 0);
    }
    return entry->second;
}

void Atlas::clear() {
    for (auto& level : pictures_) level.clear();
    glyphs_.clear();
    while (pages_.size() > 1) pages_.pop_back();
    startFilling(pages_.front());
}

Residence Atlas::settle(Ink ink, int level) {
    Residence residence{{ink.origin, {ink.image.width, ink.image.height}}, ink.isOpaque};
    if (ink.image.pixels.empty()) return residence;
    for (; level > 0; --level) ink.image = ink.image.halved();
    residence.slot = place(std::move(ink.image));
    return residence;
}

Slot Atlas::place(Image image) {
    if (image.width * image.height > kLargestSharedArea || std::max(image.width, image.height) > kPageSide / 2) {
        Page& page = pages_.emplace_back(image.width, image.height);
        page.write(std::move(image), 0, 0);
        return {&page, {}};
    }
    if (const std::optional<Slot> slot = packer_->add(image)) return *slot;
    startFilling(pages_.emplace_back(kPageSide, kPageSide));
    return *packer_->add(image);
}

void Atlas::startFilling(Page& page) {
    packer_ = std::make_unique<Packer>(page);
    Image white(1, 1);
    white.at(0, 0) = {255, 255, 255, 255};
    white_ = *packer_->add(white);
}

}  // namespace engine
