#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture brought to any size by stretching its middle third, so that its corners keep their shape.
class NinePatch : public Sprite {
public:
    NinePatch(std::string_view picture, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toPixels) override;
};

}  // namespace engine
