#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil has ink. Clipping nodes do not nest.
class ClippingNode : public Node {
public:
    /// The stencil is placed like a child, and may be one as well. Ink is opacity above `alphaThreshold` (0 to 1).
    ClippingNode(Ref<Node> stencil, float alphaThreshold);

protected:
    void drawFamily(Canvas& canvas, const Transform& toPixels) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace engine
