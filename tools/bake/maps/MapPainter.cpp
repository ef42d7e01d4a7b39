/*
 * Paints a level's battle map by filling the named slots of a prepared sheet. mapJob gathers what
 * the picture depends on and hands over paint to be run later; paint derives the terrain, writes
 * roads and waters as paths, builds cliffs and bridges from many small shapes, and sets out the
 * scenery with its shadows and lights. Everything is reckoned with y running up and is turned over
 * only when coordinates are written. Within a slot, what is appended later covers what came
 * before, so the order of calls is the order of painting.
 */
#include "bake/maps/MapPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/maps/Scenery.h"
#include "bake/pictures/Render.h"
#include "battle/map/LevelTable.h"

namespace bake {
namespace {

/// The game's y runs up, a picture's down.
std::string coordinates(Point point) {
    return fmt::format("{:.1f} {:.1f}", point.x, kMapSize.y - point.y);
}

std::string pathData(const std::vector<Line>& lines) {
    std::string data;
    for (const Line& line : lines) {
        // The first point is known by its address, which is why the loop takes references. Its "M"
        // starts a new stretch, so one path can hold several separate lines.
        for (const Point& point : line) data += (&point == line.data() ? "M" : "L") + coordinates(point);
    }
    return data;
}

void addPath(pugi::xml_node group, const std::string& style, const Line& line) {
    pugi::xml_node path = group.append_child("path");
    path.append_attribute("class") = style.c_str();
    path.append_attribute("d") = pathData({line}).c_str();
}

void addUse(pugi::xml_node group, const std::string& id, const Prop& prop, std::string_view pose = "") {
    pugi::xml_node use = group.append_child("use");
    use.append_attribute("href") = ("#" + id).c_str();
    // Applied from right to left: the pose first, then the scale, then the move to the foot.
    use.append_attribute("transform") =
        fmt::format("translate({}) scale({:.2f}) {}", coordinates(prop.foot), prop.scale, pose).c_str();
    if (!prop.colour.empty()) use.append_attribute("color") = prop.colour.c_str();
}

/// The face is a row of slabs, each lit by how far it turns to the evening sun on the left.
void addCliff(pugi::xml_node group, const Terrain::Cliff& cliff) {
    const Line& top = cliff.top;
    const Line& foot = cliff.foot;
    std::vector<std::size_t> slabs;
    for (std::size_t i = 1; i < top.size(); ++i) {
        // Only stretches that run to the right get a slab.
        if (top[i].x > top[i - 1].x) slabs.push_back(i);
    }
    // Farther slabs, higher on the map, come first so that nearer ones cover them.
    std::ranges::stable_sort(slabs, {}, [&](std::size_t i) { return -top[i].y - top[i - 1].y; });

    addPath(group, "cliff-shadow", foot);
    addPath(group, "cliff-foot", foot);
    for (const std::size_t i : slabs) {
        // Rise per length, from -1 to 1. A stretch from (0, 0) to (30, -10) has -0.32; its face
        // turns to the left, so it is lit.
        const double slope = (top[i].y - top[i - 1].y) / (top[i] - top[i - 1]).length();
        // The part of the slab between two shares of the way down, 0 at the top and 1 at the foot.
        // Needs top and foot to match point by point.
        const auto band = [&](double upper, double lower) {
            const auto at = [&](std::size_t j, double share) { return top[j] + (foot[j] - top[j]) * share; };
            return Line{at(i - 1, upper), at(i - 1, lower), at(i, lower), at(i, upper)};
        };
        addPath(group, slope < -0.2 ? "slab slab-lit" : slope > 0.2 ? "slab slab-dark" : "slab", band(0, 1));
        // Shifts the layers from slab to slab without chance: slabs 1 to 4 get 0.15, 0.1, 0.05 and
        // 0.
        const double fault = 0.05 * static_cast<double>(i * 7 % 4);
        addPath(group, "stratum", band(0.25 + fault, 0.35 + fault));
        addPath(group, "slab-shade", band(0, 0.2 - fault / 2));
        addPath(group, "slab-shade", band(0.62 + fault, 1));
    }
    addPath(group, "cliff-lip", top);
    addPath(group, "cliff-top", top);
}

Line raised(Line line, double height) {
    for (Point& point : line) point.y += height;
    return line;
}

// Goes out along one edge and back along the other, so that the outline does not cross itself.
Line outlineBetween(Line left, const Line& right) {
    left.insert(left.end(), right.rbegin(), right.rend());
    left.push_back(left.front());
    return left;
}

/// A pier at each end, and posts about every third board between them.
void addRailing(pugi::xml_node group, Line edge) {
    if (edge.front().y < edge.back().y) std::ranges::reverse(edge);  // what is nearer is painted later
    addPath(group, "rail-outline", raised(edge, 15));
    addPath(group, "rail", raised(edge, 15));
    const Line posts = evenlySpaced(edge, 38);
    // By reference, since the ends are told by their addresses.
    for (const Point& post : posts) {
        const bool isEnd = &post == &posts.front() || &post == &posts.back();
        addUse(group, isEnd ? "bridge-pier" : "bridge-post", {.id = "", .colour = "", .foot = post});
    }
}

/// Boards laid across the road, following its bends and arching over the water.
void addBridge(pugi::xml_node group, const Line& span) {
    constexpr double kHalfWidth = 47;
    constexpr double kRise = 11;
    constexpr std::array kShades{"board", "board board-pale", "board", "board board-dark", "board board-pale"};

    const Line course = evenlySpaced(span, 13);
    // Both edges keep one point for each point of the course, which the loops below rely on.
    Line left = shifted(course, kHalfWidth);
    Line right = shifted(course, -kHalfWidth);
    // Shadow and lower girder use the edges while they are still flat; the lines further down need
    // them arched.
    addPath(group, "bridge-shadow", outlineBetween(left, right));
    addPath(group, "girder", raised(outlineBetween(left, right), -8));
    for (std::size_t i = 0; i < course.size(); ++i) {
        // The sine is 0 at both ends and 1 in the middle, so the bridge meets the road level and
        // rises by 11 between. The course has at least two points, so this never divides by zero.
        const double share = static_cast<double>(i) / static_cast<double>(course.size() - 1);
        for (Line* edge : {&left, &right}) (*edge)[i].y += kRise * std::sin(std::numbers::pi * share);
    }
    addPath(group, "girder", raised(outlineBetween(left, right), -10));
    for (std::size_t i = 1; i < course.size(); ++i) {
        // Boards stick out by 0 to 4 on both sides, in a fixed pattern: 2, 4, 1, 3, 0.
        const Point overhang = leftOf(course, i) * static_cast<double>(i * 7 % 5);
        const Line near{left[i - 1] + overhang, right[i - 1] - overhang};
        const Line far{left[i] + overhang, right[i] - overhang};
        const auto across = [&](double share) {
            // Even boards are drawn from the left edge and odd ones from the right, so a pattern
            // along the stroke starts from alternate sides.
            return Line{near[i % 2] + (far[i % 2] - near[i % 2]) * share,
                        near[1 - i % 2] + (far[1 - i % 2] - near[1 - i % 2]) * share};
        };
        addPath(group, kShades[i % kShades.size()], outlineBetween(near, far));
        addPath(group, "board-edge", across(0.2));
        addPath(group, "board-grain", across(0.6));
    }
    addRailing(group, left);
    addRailing(group, right);
}

std::string paint(const fs::path& folder, const Level& level, const Line& buildPoints) {
    Sheets sheets;
    const Sheet& sheet = sheets.open(folder / "map.svg");
    const Terrain terrain(level, buildPoints);
    const auto slot = [&](const std::string& id) {
        // Checked here so that the message names the slot that the sheet lacks.
        if (!sheet.nodesById.contains(id)) throw std::runtime_error("map.svg has no #" + id);
        return sheet.nodesById.at(id);
    };

    sheet.document.document_element().attribute("class") = level.land.c_str();
    std::vector<Line> ruts;
    for (const Line& road : terrain.roads) {
        for (const double side : {-17, 17}) ruts.push_back(shifted(road, side));
    }
    // These three slots are single paths whose data is set; the others are groups that shapes are
    // added to.
    for (const auto& [id, lines] : {std::pair{"roads", terrain.roads}, {"ruts", ruts}, {"waters", terrain.waters}}) {
        slot(id).attribute("d") = pathData(lines).c_str();
    }
    for (const Point pad : terrain.pads) addUse(slot("pads"), "trodden", {.id = "", .colour = "", .foot = pad});
    for (const Feature& patch : terrain.patches) addPath(slot("patches"), patch.name, patch.points);
    for (const Terrain::Cliff& cliff : terrain.cliffs) addCliff(slot("cliffs"), cliff);
    for (const Line& span : terrain.bridges) addBridge(slot("bridges"), span);

    for (const Prop& prop : arrangeScenery(level, terrain, sheets.open(folder / "lands.svg"))) {
        // The props come sorted from back to front, and appending keeps that order within each
        // slot.
        addUse(slot(prop.height > 0 ? "props" : "litter"), prop.id, prop);
        if (prop.glows) addUse(slot("lights"), prop.id + "-glow", prop);
        if (prop.height > 0) {
            // The drawing itself, laid down towards the lower right, and a pool of shade at its foot.
            addUse(slot("shadows"), prop.id, prop, "matrix(1 0 -0.62 -0.3 0 0)");
            // addUse scales by prop.scale already, and halfWidth includes it: 30 at scale 1.5
            // gives 20 here, and 20 * 1.5 is 30 again.
            addUse(slot("shadows"), "footing", prop, fmt::format("scale({:.1f})", prop.halfWidth / prop.scale));
        }
    }
    return cutOut(sheet, slot("map"), 0);
}

}  // namespace

Job mapJob(const fs::path& terrainFolder, int number, const Level& level) {
    // The inputs must cover all that paint reads: the level's ground, the drawings and the build
    // points. Anything new that it comes to depend on has to be added, or a change there would go
    // unnoticed.
    std::string inputs = BAKE_RECIPE + level.groundText;
    for (const fs::path& file : filesBelow(terrainFolder, ".svg")) inputs += readFile(file);
    Line buildPoints;
    for (const BuildSite& site : kLevelLayouts[number].buildSites) buildPoints.push_back({site.x, site.y});
    inputs += pathData({buildPoints});
    // Captures copies, because planLevels moves its level away after the job is made. The level's
    // number counts from 0, the picture's from 1.
    return renderJob(fmt::format("battleMap{:03}.epng", number + 1), inputs,
                     [=] { return paint(terrainFolder, level, buildPoints); });
}

}  // namespace bake
