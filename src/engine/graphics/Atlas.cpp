#include "engine/graphics/Atlas.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/graphics/Font.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 3072;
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

void upload(const Image& image, GLuint page, int x, int y) {
    glBindTexture(GL_TEXTURE_2D, page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

Image download(const Slot& slot) {
    Image image(slot.width, slot.height);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.page, 0);
    glReadPixels(slot.x, slot.y, slot.width, slot.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

}  // namespace

/// Finds room on one shared page.
class Atlas::Packer {
public:
    explicit Packer(const Slot& page) : page_(page) {
        stbrp_init_target(&context_, kPageSide, kPageSide, nodes_.data(), kPageSide);
    }

    std::optional<Slot> add(const Image& image) {
        stbrp_rect room{};
        room.w = image.width + 2;
        room.h = image.height + 2;
        if (!stbrp_pack_rects(&context_, &room, 1)) return std::nullopt;
        upload(framed(image), page_.page, room.x, room.y);
        return Slot{page_.page, page_.pageSize, room.x + 1, room.y + 1, image.width, image.height};
    }

private:
    Slot page_;
    stbrp_context context_{};
    std::array<stbrp_node, kPageSide> nodes_{};
};

Atlas::Atlas() {
    openSharedPage();
}

Atlas::~Atlas() {
    glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
}

Residence& Atlas::residenceOf(Texture& texture) {
    if (!texture.residence_)
        texture.residence_ = std::make_unique<Residence>(settle(std::exchange(texture.takeInk_, {})()));
    return *texture.residence_;
}

Residence& Atlas::residenceOf(const GlyphKey& glyph) {
    const auto [entry, isNew] = glyphs_.try_emplace(glyph);
    if (isNew) {
        const float spread = static_cast<float>(glyph.spreadInHalfPixels) / 2;
        entry->second = settle(glyph.font->rasterise(glyph.character, glyph.pixelSize, spread));
    }
    return entry->second;
}

// The smaller copies are made from the page itself, so no pixels need be kept in memory for them.
const Slot& Atlas::slotOf(Residence& residence, int level) {
    std::optional<Slot>& slot = residence.levels[level];
    if (!slot) slot = place(download(slotOf(residence, level - 1)).halved());
    return *slot;
}

Residence Atlas::settle(const Ink& ink) {
    Residence residence{{ink.origin, {ink.image.width, ink.image.height}}, ink.isOpaque};
    if (!ink.image.pixels.empty()) residence.levels[0] = place(ink.image);
    return residence;
}

Slot Atlas::place(const Image& image) {
    if (image.width * image.height > kLargestSharedArea || std::max(image.width, image.height) > kPageSide / 2) {
        const Slot slot = openPage(image.width, image.height);
        upload(image, slot.page, 0, 0);
        return slot;
    }
    if (const std::optional<Slot> slot = packer_->add(image)) return *slot;
    openSharedPage();
    return *packer_->add(image);
}

Slot Atlas::openPage(int width, int height) {
    GLuint& page = pages_.emplace_back();
    glGenTextures(1, &page);
    glBindTexture(GL_TEXTURE_2D, page);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return {page, {width, height}, 0, 0, width, height};
}

void Atlas::openSharedPage() {
    packer_ = std::make_unique<Packer>(openPage(kPageSide, kPageSide));
    Image white(1, 1);
    white.at(0, 0) = {255, 255, 255, 255};
    white_ = *packer_->add(white);
}

}  // namespace engine
