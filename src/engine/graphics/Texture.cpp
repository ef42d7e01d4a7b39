#include "engine/graphics/Texture.h"

#include "engine/graphics/Atlas.h"

namespace engine {

Texture::Texture(std::string name, Picture picture)
    : Texture(std::move(name), picture.size, [ink = std::move(picture.ink)]() mutable { return std::move(ink); }) {}

Texture::Texture(std::string name, Size size, std::function<Ink()> decode)
    : name_(std::move(name)), size_(size), takeInk_(std::move(decode)) {}

Texture::~Texture() = default;

}  // namespace engine
