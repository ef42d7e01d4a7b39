#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the window, placed by its lower-left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, int opacity);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toPixels) override;
};

/// The root of what is on screen.
class Scene : public Layer {};

/// A new scene around one layer.
Ref<Scene> sceneWith(const Ref<Node>& layer);

}  // namespace engine
