#include "engine/widgets/NinePatch.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

/// One third of the picture along one axis, and where it goes.
struct Band {
    float from;
    float length;
    float stretch;
    float shift;
};

std::array<Band, 3> bands(float pictureLength, float fullLength) {
    const float third = pictureLength / 3;
    const float edge = std::min(third, fullLength / 2);
    const auto band = [third](float from, float to, float length) {
        return Band{from, third, length / third, to - from * length / third};
    };
    return {band(0, 0, edge), band(third, edge, fullLength - 2 * edge), band(2 * third, fullLength - edge, edge)};
}

}  // namespace

NinePatch::NinePatch(std::string_view picture, Size size) : Sprite(picture) {
    setSize(size);
}

void NinePatch::draw(Canvas& canvas, const Transform& toPixels) {
    if (!texture()) return;
    for (const Band& x : bands(texture()->size().width, size().width)) {
        for (const Band& y : bands(texture()->size().height, size().height)) {
            const Transform stretch{{x.stretch, 0}, {0, y.stretch}, {x.shift, y.shift}};
            canvas.draw(*texture(), {x.from, y.from, x.length, y.length}, toPixels * stretch, paint());
        }
    }
}

}  // namespace engine
