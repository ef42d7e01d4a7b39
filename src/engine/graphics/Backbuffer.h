#pragma once

#include "engine/graphics/Page.h"

namespace engine {

/// Where a frame is drawn before it is copied to the surface. A software rasteriser has a short way, several times
/// faster, for a target that has its favourite byte order and neither depth nor stencil; a window promises none of it.
class Backbuffer {
public:
    explicit Backbuffer(Size size);
    Backbuffer(const Backbuffer&) = delete;
    ~Backbuffer();

    Size size() const { return colors_.size(); }
    /// Makes it the target, wiped to black.
    void begin(bool withStencil);
    /// Copies the frame, whose first row is its top, to that part of the surface; the surface is the target again.
    void show(const Rect& viewport);

private:
    Page colors_;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;  // made for the first frame that clips
};

}  // namespace engine
