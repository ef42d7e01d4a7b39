#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Backbuffer.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/FrameCost.h"

namespace engine {

/// Draws frames with OpenGL ES 3, in as few calls as their materials allow. Its GL context must be current throughout
/// its life.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Clears the surface to black, and draws into `viewport` what `paint` puts on the canvas.
    FrameCost render(const Rect& viewport, const std::function<void(Canvas&)>& paint);
    /// Frees the room of all that has been drawn so far.
    void forget() { atlas_.clear(); }
    /// The pixels of the frame just drawn.
    static Image capture(Size surface);

private:
    struct Program {
        unsigned id = 0;
        int canvasSize = -1;
        int alphaThreshold = -1;
    };

    static Program link(const char* fragmentBody);
    void drawBatch(std::span<const Quad> quads, Size canvasSize);

    Atlas atlas_;
    Canvas canvas_{atlas_};
    std::optional<Backbuffer> backbuffer_;
    Program plain_;
    Program tinted_;
    Program stencil_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
