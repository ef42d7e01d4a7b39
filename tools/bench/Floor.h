#pragma once

#include <vector>

#include "desktop/Window.h"
#include "engine/graphics/Image.h"

namespace bench {

/// The yardstick in bare GL, with nothing to spare: only inked pixels, one texture, one draw call. Every other time is
/// given as a multiple of this one's. It has a window of its own, so no other may be open.
class Floor {
public:
    Floor();

    void draw(int frame);

private:
    Window window_;
    std::vector<engine::Vec2> places_;  // of each picture's ink on the texture
};

/// Returns when all that has been drawn is in the surface.
void waitForPixels();

}  // namespace bench
