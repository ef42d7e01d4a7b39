/*
 * Draws a frame into a texture through a framebuffer object, then copies it to the surface.
 * `begin` binds that framebuffer for both drawing and reading, and `show` relies on the read
 * binding still being in place.
 */
#include "engine/graphics/Backbuffer.h"

#include <GLES3/gl3.h>

namespace engine {

Backbuffer::Backbuffer(Size size) : colors_(static_cast<int>(size.width), static_cast<int>(size.height)) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_.id(), 0);
}

Backbuffer::~Backbuffer() {
    glDeleteFramebuffers(1, &framebuffer_);
    // OpenGL ignores the name 0, so this holds even if no stencil was made.
    glDeleteRenderbuffers(1, &stencil_);
}

void Backbuffer::begin(bool withStencil) {
    if (withStencil && !stencil_) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, colors_.width(), colors_.height());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Attaching 0 takes the stencil off again, so a frame without clipping has a colour target
    // alone.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, withStencil ? stencil_ : 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Backbuffer::show(const Rect& viewport) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);  // for the borders
    const auto left = static_cast<int>(viewport.x);
    const auto bottom = static_cast<int>(viewport.y);
    // The target's y edges are swapped to turn the frame over, as its first row is the top. With a
    // height of 720 and `bottom` 40, row 0 lands at the upper edge, 760. The size is the frame's
    // own, so nothing is scaled.
    glBlitFramebuffer(0, 0, colors_.width(), colors_.height(), left, bottom + colors_.height(), left + colors_.width(),
                      bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
