#pragma once

namespace engine {

/// What a frame asked of the graphics hardware.
struct FrameCost {
    int drawCalls = 0;
    int quads = 0;
};

}  // namespace engine
