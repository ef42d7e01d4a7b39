#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Filled rectangles, for looking at hit areas.
class DrawNode : public Node {
public:
    void fill(const Rect& rect, Paint paint) { shapes_.push_back({rect, paint}); }
    void clear() { shapes_.clear(); }

protected:
    void draw(Canvas& canvas, const Transform& toPixels) override;

private:
    struct Shape {
        Rect rect;
        Paint paint;
    };
    std::vector<Shape> shapes_;
};

}  // namespace engine
