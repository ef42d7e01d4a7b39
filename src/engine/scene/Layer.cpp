/*
 * Sizes layers to the window and fills the coloured ones. The window's size is read once, at
 * construction, so a layer does not follow a later change of the design size.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(director().winSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

ColorLayer::ColorLayer(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
}

// The other constructor has already applied the window's size, which is replaced here.
ColorLayer::ColorLayer(Color color, int opacity, Size size) : ColorLayer(color, opacity) {
    setSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toPixels) {
    canvas.fill({{}, size()}, toPixels, paint());
}

Ref<Scene> sceneWith(const Ref<Node>& layer) {
    Ref<Scene> scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

}  // namespace engine
