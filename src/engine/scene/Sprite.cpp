/*
 * Shows a texture centred on the node, mirrored if asked, and resizes the node whenever the
 * texture changes.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite::Sprite(Texture* texture) {
    setAnchor({0.5f, 0.5f});
    setTexture(texture);
}

Sprite::Sprite(std::string_view picture) : Sprite(textures().load(picture)) {}

void Sprite::setTexture(Texture* texture) {
    // Setting the same texture again keeps a size that was given by `setSize`.
    if (texture == texture_) return;
    texture_ = texture;
    setSize(texture ? texture->size() : Size());
}

void Sprite::setPicture(std::string_view picture) {
    setTexture(textures().load(picture));
}

void Sprite::draw(Canvas& canvas, const Transform& toPixels) {
    drawPicture(canvas, toPixels, texture_);
}

void Sprite::drawPicture(Canvas& canvas, const Transform& toPixels, Texture* texture, float zoom) const {
    if (!texture) return;
    Transform toSprite{{isFlippedX_ ? -zoom : zoom, 0}, {0, isFlippedY_ ? -zoom : zoom}};
    // Brings the picture's centre onto the sprite's. For a picture 60 wide in a sprite 100 wide, x
    // starts at 20; mirrored, it starts at 80 and runs back to 20.
    toSprite.origin = size().centre() - toSprite.turn(texture->size().centre());
    canvas.draw(*texture, {{}, texture->size()}, toPixels * toSprite, paint());
}

}  // namespace engine
