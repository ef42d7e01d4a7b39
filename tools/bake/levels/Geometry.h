#pragma once

#include <cmath>
#include <vector>

namespace bake {

/// In map points from the lower left corner, as the game counts them.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::sqrt(x * x + y * y); }
};

using Line = std::vector<Point>;

/// The line from its first point to its last, with every corner between them turned into a bend.
Line rounded(const Line& corners);

/// The same for a closed outline.
Line roundedLoop(const Line& corners);

/// The same course with its points at equal distances of about `step`.
Line evenlySpaced(const Line& line, double step);

/// The unit vector to the left of the line at one of its points.
Point leftOf(const Line& line, std::size_t index);

/// The parallel line, `distance` to the left.
Line shifted(const Line& line, double distance);

double distanceTo(const Line& line, Point point);
bool encloses(const Line& outline, Point point);

}  // namespace bake
