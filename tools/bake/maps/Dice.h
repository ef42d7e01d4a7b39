#pragma once

#include <cstddef>
#include <random>

#include "bake/levels/Geometry.h"

namespace bake {

/// Chance that falls the same way everywhere, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    double between(double low, double high) { return low + (high - low) * static_cast<double>(engine()) / 0x1p32; }
    std::size_t below(std::size_t count) { return engine() % count; }

    /// A point of a circle on the ground, which is seen foreshortened.
    Point around(Point centre, double radius) {
        for (;;) {
            const Point offset{between(-1, 1), between(-1, 1)};
            if (offset.length() <= 1) return centre + Point{offset.x, offset.y * 0.7} * radius;
        }
    }

private:
    std::mt19937 engine;
};

}  // namespace bake
