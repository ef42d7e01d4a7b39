/*
 * Pure functions on lines of points, which the level parser and the map painter build on. Bends
 * are worked out once by sampling curves, and what comes after treats the result as straight
 * stretches between points. Distances to the left count as positive, with y running up. No
 * function changes its input, and most need a line with at least one stretch of some length.
 */
#include "bake/levels/Geometry.h"

#include <algorithm>
#include <limits>

namespace bake {
namespace {

/// A bend begins this far before its corner, where the stretch is long enough.
constexpr double kBendReach = 105;
constexpr int kBendSteps = 12;

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

// Samples a quadratic curve with the corner as its control point. It starts and ends on the two
// stretches: 105 from the corner on one 300 long, but at the middle of one 150 long, so that
// neighbouring bends meet without overlapping.
void addBend(Line& line, Point before, Point corner, Point after) {
    const auto towards = [&](Point end) {
        return between(corner, end, std::min(0.5, kBendReach / (end - corner).length()));
    };
    for (int step = 0; step <= kBendSteps; ++step) {
        const double share = static_cast<double>(step) / kBendSteps;
        line.push_back(between(between(towards(before), corner, share), between(corner, towards(after), share), share));
    }
}

}  // namespace

Line rounded(const Line& corners) {
    Line line{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) addBend(line, corners[i - 1], corners[i], corners[i + 1]);
    line.push_back(corners.back());
    return line;
}

Line roundedLoop(const Line& corners) {
    Line line;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i)
        addBend(line, corners[i], corners[(i + 1) % count], corners[(i + 2) % count]);
    // Repeating the first point gives distanceTo the closing stretch too.
    line.push_back(line.front());
    return line;
}

Line evenlySpaced(const Line& line, double step) {
    std::vector<double> reached{0};
    for (std::size_t i = 1; i < line.size(); ++i) reached.push_back(reached.back() + (line[i] - line[i - 1]).length());
    // Rounds to whole steps, at least one: a length of 100 at step 30 gives 3 steps of 33.3, thus
    // 4 points.
    const int steps = std::max(1, static_cast<int>(std::round(reached.back() / step)));
    Line spaced;
    for (int i = 0; i < steps; ++i) {
        const double goal = reached.back() * i / steps;
        // Finds the first point beyond the goal, which also skips stretches of no length and so
        // keeps the division below from zero.
        const auto end = std::upper_bound(reached.begin(), reached.end() - 1, goal) - reached.begin();
        const double share = (goal - reached[end - 1]) / (reached[end] - reached[end - 1]);
        spaced.push_back(between(line[end - 1], line[end], share));
    }
    spaced.push_back(line.back());
    return spaced;
}

Point leftOf(const Line& line, std::size_t index) {
    // Takes the direction from the neighbour before to the one after, or the single stretch at
    // either end.
    const Point along = line[std::min(index + 1, line.size() - 1)] - line[index == 0 ? 0 : index - 1];
    return Point{-along.y, along.x} * (1 / along.length());
}

Line shifted(const Line& line, double distance) {
    Line parallel;
    for (std::size_t i = 0; i < line.size(); ++i) parallel.push_back(line[i] + leftOf(line, i) * distance);
    return parallel;
}

double distanceTo(const Line& line, Point point) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point along = line[i] - line[i - 1];
        const Point offset = point - line[i - 1];
        const double squared = along.x * along.x + along.y * along.y;
        // Clamping keeps the nearest point on the stretch instead of its endless extension.
        const double share = squared > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0., 1.) : 0;
        nearest = std::min(nearest, (offset - along * share).length());
    }
    return nearest;
}

bool encloses(const Line& outline, Point point) {
    bool isInside = false;
    Point last = outline.back();
    for (const Point next : outline) {
        // Counts crossings to the right of the point. The one-sided comparison counts a shared
        // corner once and leaves out level stretches, which would divide by zero.
        if ((last.y > point.y) != (next.y > point.y) &&
            point.x < between(last, next, (point.y - last.y) / (next.y - last.y)).x) {
            isInside = !isInside;
        }
        last = next;
    }
    return isInside;
}

}  // namespace bake
