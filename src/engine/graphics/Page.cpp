/*
 * Reserves a texture's storage in GL and copies images into parts of it, with the constructor and
 * write both asking byteOrder, because an upload has to use the order that the storage was given.
 */
#include "engine/graphics/Page.h"

#include <cstring>
#include <utility>

#include <GLES3/gl3.h>
// After gl3.h, whose types it needs.
#include <GLES2/gl2ext.h>

namespace engine {
namespace {

/// Blue first, where GL has it: see Backbuffer.
GLenum byteOrder() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
}

}  // namespace

Page::Page(int width, int height) : width_(width), height_(height) {
    const GLenum order = byteOrder();
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(order), width, height, 0, order, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter reads mipmaps, and with none uploaded the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Page::~Page() {
    glDeleteTextures(1, &id_);
}

void Page::write(Image image, int x, int y) {
    const GLenum order = byteOrder();
    if (order == GL_BGRA_EXT) {
        // The image came by value, so the caller's pixels keep their order.
        for (Pixel& pixel : image.pixels) std::swap(pixel.r, pixel.b);
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, order, GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace engine
