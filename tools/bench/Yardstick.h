// The yardstick: a made-up scene like a battle, with one map, 20 heroes and 100 walking monsters. It never changes, so
// times taken on different machines and days can be compared through it.
#pragma once

#include <vector>

#include "engine/graphics/Image.h"

namespace bench {

inline constexpr engine::Size kScreen{1280, 720};

/// Its ink, which is opaque noise, counts from the upper-left corner.
struct YardstickPicture {
    int width, height, inkX, inkY, inkWidth, inkHeight;

    engine::Image paint() const;
};

/// A picture with its upper-left corner so many pixels from the screen's.
struct YardstickSprite {
    int picture;
    float x, y, scale;
};

const std::vector<YardstickPicture>& yardstickPictures();
/// As many in every frame, in drawing order.
std::vector<YardstickSprite> yardstickSprites(int frame);

}  // namespace bench
