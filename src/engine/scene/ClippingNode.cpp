/*
 * Draws the stencil first, then the children clipped to it, both with the same transform, and ends
 * the clipping before anything else is drawn.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/graphics/Canvas.h"

namespace engine {

ClippingNode::ClippingNode(Ref<Node> stencil, float alphaThreshold)
    : stencil_(std::move(stencil)), alphaThreshold_(alphaThreshold) {}

void ClippingNode::drawFamily(Canvas& canvas, const Transform& toPixels) {
    canvas.beginStencil(alphaThreshold_);
    drawNode(*stencil_, canvas, toPixels);
    canvas.clipToStencil();
    Node::drawFamily(canvas, toPixels);
    canvas.endClipping();
}

}  // namespace engine
