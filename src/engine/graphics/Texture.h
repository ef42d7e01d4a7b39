#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct Ink;
struct Picture;

/// A picture that sprites share; every frame of an animation is one. The renderer asks for its pixels when it comes to
/// draw it, so a game that is not drawn needs no graphics at all.
class Texture : public Object {
public:
    /// Keeps the ink packed, in about a third of the memory.
    Texture(std::string name, const Picture& picture);
    /// Keeps nothing: `decode` is called whenever the ink is wanted.
    Texture(std::string name, Size size, std::function<Ink()> decode);

    const std::string& name() const { return name_; }
    /// Of the whole picture, empty margin included.
    Size size() const { return size_; }
    Ink ink() const;

private:
    std::string name_;
    Size size_;
    std::function<Ink()> makeInk_;
};

}  // namespace engine
