/*
 * Paints the stored rectangles in the order they were added, so later ones lie over earlier ones.
 */
#include "engine/scene/DrawNode.h"

#include "engine/graphics/Canvas.h"

namespace engine {

void DrawNode::draw(Canvas& canvas, const Transform& toPixels) {
    for (const Shape& shape : shapes_) canvas.fill(shape.rect, toPixels, shape.paint);
}

}  // namespace engine
