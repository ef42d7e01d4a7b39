/*
 * Turns a level's features into irregular closed outlines and answers how far a point is from each
 * sort of ground. The constructor fills the roads first, then waters, cliffs and patches, and only
 * then derives the bridges, because that step walks the roads and asks for the gap to the water.
 * It ends by throwing if a build point or a road is in the way of the ground. The gap methods
 * return the smallest gap over their shapes, or kFar when there are none.
 */
#include "bake/maps/Terrain.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/maps/Dice.h"

namespace bake {
namespace {

constexpr double kRoadHalfWidth = 46;
constexpr double kPadRadius = 46;
constexpr double kFar = 1e6;

// The sign of the shoelace sum gives the direction. No edge is added from the last point to the
// first, so the line must come in closed: (0,0), (1,0), (1,1), (0,0) sums to 1 and is kept as it
// is.
Line counterClockwise(Line outline) {
    double area = 0;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        area += outline[i - 1].x * outline[i].y - outline[i].x * outline[i - 1].y;
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Line jagged(const Line& outline, double step, double amount, Dice& dice) {
    Line line = evenlySpaced(outline, step);
    for (Point& point : line) point = dice.around(point, amount);
    // The two ends were moved separately, so the ring has to be closed again before its direction
    // is measured.
    line.back() = line.front();
    return counterClockwise(line);
}

Line shoreline(const Line& outline, Dice& dice) {
    Line corners = jagged(outline, 46, 21, dice);
    // The repeated closing point is dropped here because roundedLoop joins the ends itself.
    corners.pop_back();
    return evenlySpaced(roundedLoop(corners), 10);
}

Line borderOf(const Feature& patch, Dice& dice) {
    Line corners = patch.points;
    // A patch's points come unclosed, while jagged needs a closed ring; the extra point goes again
    // before the rounding.
    corners.push_back(corners.front());
    corners = jagged(corners, 30, 4, dice);
    corners.pop_back();
    return evenlySpaced(roundedLoop(corners), 10);
}

Line banksOf(const Feature& river) {
    const Line course = evenlySpaced(rounded(river.points), 20);
    // One bank runs forward and the other backward, so together they form a single ring. A river
    // of size 40 has its banks 20 to either side of the course.
    Line banks = shifted(course, river.size / 2);
    const Line right = shifted(course, -river.size / 2);
    banks.insert(banks.end(), right.rbegin(), right.rend());
    banks.push_back(banks.front());
    return banks;
}

Terrain::Cliff cliffOf(const Feature& feature, Dice& dice) {
    Terrain::Cliff cliff{jagged(roundedLoop(feature.points), 19, 13, dice), {}};
    // Leaving out some corners makes slabs of many widths.
    const Point start = cliff.top.front();
    // Points that share the start's x are kept, which saves both ends and so keeps the ring
    // closed.
    std::erase_if(cliff.top, [&](Point point) { return point.x != start.x && dice.below(3) == 0; });
    for (std::size_t i = 0; i < cliff.top.size(); ++i) {
        const Point spread = leftOf(cliff.top, i) * -9;
        // This runs after the thinning, so that top and foot match index for index. In a
        // counter-clockwise ring left is inward, so the factor of -9 spreads the foot outward;
        // only its x is used, as the drop is the feature's size.
        cliff.foot.push_back(dice.around(cliff.top[i] + Point{spread.x, -feature.size}, 10));
    }
    cliff.foot.back() = cliff.foot.front();
    return cliff;
}

double gapTo(const Line& outline, Point point) {
    return distanceTo(outline, point) * (encloses(outline, point) ? -1 : 1);
}

/// Roads that share a crossing share its bridge.
std::vector<Line> bridgesOf(const Terrain& terrain) {
    std::vector<Line> bridges;
    for (const Line& road : terrain.roads) {
        Line span;
        const Line course = evenlySpaced(road, 6);
        for (std::size_t i = 0; i < course.size(); ++i) {
            // Where the water crosses at a slant, one side of the road is over it before the middle is.
            const Point aside = leftOf(course, i) * kRoadHalfWidth;
            const double gap = terrain.gapToWater(course[i]);
            const double sideGap =
                std::min(terrain.gapToWater(course[i] + aside), terrain.gapToWater(course[i] - aside));
            // A centre gap of 40 joins the span if a side gap is 10, but not if it is 20. The
            // limits lie beyond the shore, so a span starts before the water and ends after it.
            if (gap < 32 || (gap < 48 && sideGap < 12)) {
                span.push_back(course[i]);
            } else if (!span.empty()) {
                const auto isSame = [&](const Line& bridge) { return distanceTo(bridge, span[span.size() / 2]) < 20; };
                const auto isWet = [&](Point point) { return terrain.gapToWater(point) < 0; };
                // A road that only runs along a shore has no wet point and gets no bridge.
                if (std::ranges::any_of(span, isWet) && std::ranges::none_of(bridges, isSame)) bridges.push_back(span);
                span.clear();
            }
        }
    }
    return bridges;
}

}  // namespace

Terrain::Terrain(const Level& level, Line buildPoints) : pads(std::move(buildPoints)) {
    for (const Line& road : level.roads) roads.push_back(evenlySpaced(road, 18));
    for (const Feature& feature : level.features) {
        // Each has its own dice, so that moving one leaves the others as they are.
        Dice dice(static_cast<unsigned>(feature.points.front().length()));
        if (feature.kind == Feature::Kind::Pool) waters.push_back(shoreline(roundedLoop(feature.points), dice));
        if (feature.kind == Feature::Kind::River) waters.push_back(shoreline(banksOf(feature), dice));
        if (feature.kind == Feature::Kind::Cliff) cliffs.push_back(cliffOf(feature, dice));
        if (feature.kind == Feature::Kind::Patch) patches.emplace_back(feature).points = borderOf(feature, dice);
    }
    bridges = bridgesOf(*this);

    for (const Point pad : pads) {
        // The whole disc has to be dry: a pad 40 from the water is refused, as its radius is 46.
        if (gapToWater(pad) < kPadRadius || isOnCliffFace(pad)) {
            throw std::runtime_error(fmt::format("the build point at {},{} is not on firm ground", pad.x, pad.y));
        }
    }
    for (const Cliff& cliff : cliffs) {
        for (std::size_t i = 0; i < cliff.top.size(); ++i) {
            // Gaps count from the road's edge, so a corner 50 from the middle line passes with 4,
            // and one at 40 fails with -6.
            if (std::min(gapToRoad(cliff.top[i]), gapToRoad(cliff.foot[i])) >= 0) continue;
            throw std::runtime_error(
                fmt::format("a cliff covers the road near {:.0f},{:.0f}", cliff.top[i].x, cliff.top[i].y));
        }
    }
}

double Terrain::gapToRoad(Point point) const {
    double gap = kFar;
    for (const Line& road : roads) gap = std::min(gap, distanceTo(road, point) - kRoadHalfWidth);
    return gap;
}

double Terrain::gapToPad(Point point) const {
    double gap = kFar;
    for (const Point pad : pads) gap = std::min(gap, (pad - point).length() - kPadRadius);
    return gap;
}

double Terrain::gapToWater(Point point) const {
    double gap = kFar;
    for (const Line& water : waters) gap = std::min(gap, gapTo(water, point));
    return gap;
}

double Terrain::gapToPatch(Point point) const {
    double gap = kFar;
    for (const Feature& patch : patches) gap = std::min(gap, gapTo(patch.points, point));
    return gap;
}

bool Terrain::isBelowCliff(Point point) const {
    return std::ranges::any_of(cliffs, [&](const Cliff& cliff) {
        return distanceTo(cliff.foot, point) < 14 && !encloses(cliff.foot, point) && gapTo(cliff.top, point) > 20;
    });
}

bool Terrain::isOnCliffFace(Point point) const {
    constexpr double kBrink = 9;
    return std::ranges::any_of(cliffs, [&](const Cliff& cliff) {
        const double gap = gapTo(cliff.top, point);
        // Further in than the brink is the plateau on top, not the face.
        if (gap < -kBrink) return false;
        const double height = (cliff.top.front() - cliff.foot.front()).length();
        // On a tall cliff a point can lie between the two rings and outside both. Moving it up by
        // half the height finds it: with a height of 100, a point 40 below the edge lands 10
        // inside the top.
        return gap < kBrink || gapTo(cliff.foot, point) < kBrink || encloses(cliff.top, point + Point{0, height / 2});
    });
}

}  // namespace bake
