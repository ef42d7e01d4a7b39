/*
 * Draws the left part of a texture, up to the percentage: at 25, a bar 200 wide shows a strip 50
 * wide.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"

namespace engine {

void ProgressBar::setPercentage(float percentage) {
    // NaN fails the comparison and so becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressBar::draw(Canvas& canvas, const Transform& toPixels) {
    if (texture()) canvas.draw(*texture(), {0, 0, size().width * percentage_ / 100, size().height}, toPixels, paint());
}

}  // namespace engine
