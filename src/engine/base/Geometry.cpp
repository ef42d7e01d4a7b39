/*
 * Maps a point back by solving for its two axis shares, and boxes a mapped rectangle from its two
 * edges.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Vec2 Transform::undo(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    const Vec2 offset = p - origin;
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / determinant;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Edges pointing left or down move the corner: with across.x -3 and up.x 2, the box starts 3
    // further left and is 5 wide.
    const Vec2 toLowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {(*this)(rect.origin()) + toLowest,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

}  // namespace engine
