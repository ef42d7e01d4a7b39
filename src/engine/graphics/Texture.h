#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct Ink;
struct Picture;
struct Residence;

/// A picture that sprites share; every frame of an animation is one. Its pixels move to the renderer when it is first
/// drawn, so a game that is not drawn needs no graphics at all.
class Texture : public Object {
public:
    Texture(std::string name, Picture picture);
    /// `decode` is called if the picture is ever drawn.
    Texture(std::string name, Size size, std::function<Ink()> decode);
    ~Texture() override;

    const std::string& name() const { return name_; }
    /// Of the whole picture, empty margin included.
    Size size() const { return size_; }

private:
    friend class Atlas;

    std::string name_;
    Size size_;
    std::function<Ink()> takeInk_;
    std::unique_ptr<Residence> residence_;
};

}  // namespace engine
