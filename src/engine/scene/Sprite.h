#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its middle. It takes the size of each picture it shows; with none (as
/// when the file is missing) its size is zero.
class Sprite : public Node {
public:
    explicit Sprite(Texture* texture = nullptr);
    explicit Sprite(std::string_view picture);

    Texture* texture() const { return texture_; }
    void setTexture(Texture* texture);
    /// By file name, through the texture cache; the empty name is no picture.
    void setPicture(std::string_view picture);

    bool isFlippedX() const { return isFlippedX_; }
    void setFlippedX(bool flipped) { isFlippedX_ = flipped; }
    void setFlippedY(bool flipped) { isFlippedY_ = flipped; }

protected:
    void draw(Canvas& canvas, const Transform& toPixels) override;
    /// Draws any picture in the sprite's colour and mirroring, with its centre on the sprite's.
    void drawPicture(Canvas& canvas, const Transform& toPixels, Texture* texture, float zoom = 1) const;

private:
    Ref<Texture> texture_;
    bool isFlippedX_ = false;
    bool isFlippedY_ = false;
};

}  // namespace engine
