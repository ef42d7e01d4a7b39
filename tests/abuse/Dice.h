/*
 * Draws bounded whole numbers, fractions, points and picks from one seeded generator. Each draw
 * moves that shared state on, so a game is repeated only by the same calls in the same order.
 */
#pragma once

#include <iterator>
#include <random>

#include "engine/base/Geometry.h"

namespace abuse {

/// Chance that follows from a seed, apart from the game's own.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    // The bound must be above zero, since it divides.
    int below(int bound) { return static_cast<int>(generator() % static_cast<unsigned>(bound)); }
    bool oneIn(int times) { return below(times) == 0; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(10'000)) / 10'000; }
    engine::Vec2 within(const engine::Rect& area) {
        const float x = between(area.x, area.x + area.width);
        return {x, between(area.y, area.y + area.height)};
    }
    template <class Items>
    auto oneOf(const Items& items) {
        // Walks with std::next, so a map will do as well as a vector, but the items must not be
        // empty.
        return *std::next(std::begin(items), below(static_cast<int>(std::size(items))));
    }

private:
    std::mt19937 generator;
};

}  // namespace abuse
