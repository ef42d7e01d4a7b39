/*
 * Decides where each tree, rock and building of a map stands. The level's own features are set out
 * first; then the rules of its land scatter growth by chance, and each candidate is tested against
 * the terrain and against what already stands. All of it gathers in one list, so the order of
 * features and rules affects the result. The dice are seeded from the terrain, which makes the
 * same level come out the same each time. At the end the list is sorted for painting from back to
 * front.
 */
#include "bake/maps/Scenery.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "bake/maps/Dice.h"

namespace bake {
namespace {

/// What is taller than this would hide the water or the field behind it.
constexpr double kTall = 55;

/// Reads an attribute of two numbers.
Point pairOf(pugi::xml_node node, const char* attribute, const char* fallback) {
    // Starts at zero, so a number that is missing stays 0: a size of "12" means a flat drawing.
    Point pair;
    std::istringstream(node.attribute(attribute).as_string(fallback)) >> pair.x >> pair.y;
    return pair;
}

class Arranger {
public:
    // Seeds with the distance of the first pad from the corner, cut to a whole number, so there
    // must be a pad, and moving it can reshuffle the growth. Terrain and sheet are held by
    // reference and must outlive the arranger.
    Arranger(const Terrain& terrain, const Sheet& lands)
        : terrain(terrain), lands(lands), dice(static_cast<unsigned>(terrain.pads.front().length())) {}

    // The feature's size means something else for each kind: the scale of a place, the spacing of
    // a row, the radius of a grove. The kinds not named here add no props.
    void add(const Feature& feature) {
        if (feature.kind == Feature::Kind::Place) {
            for (const Point point : feature.points) place(feature, point);
        } else if (feature.kind == Feature::Kind::Row) {
            for (const Point point : evenlySpaced(rounded(feature.points), feature.size)) {
                const Prop prop = choose(find(feature.name), point, 1);
                // A piece that would cover a road, a pad or water is left out, so a row simply
                // breaks off there and goes on beyond.
                if (!coversPlay(prop) && terrain.gapToWater(point) > 0) setOut(prop);
            }
        } else if (feature.kind == Feature::Kind::Grove) {
            for (const Point centre : feature.points) {
                // The number of tries grows with the area, which keeps the density alike: a radius
                // of 60 gives 18, one of 120 gives 72.
                for (int i = 0; i < feature.size * feature.size / 200; ++i) {
                    const Point point = dice.around(centre, feature.size);
                    if (isOn("land", point)) addIfRoom(choose(find(feature.name), point, dice.between(0.8, 1.1)));
                }
            }
        }
    }

    /// Follows one rule of a land; terrain/lands.svg explains them.
    void grow(pugi::xml_node rule) {
        const Point scales = pairOf(rule, "data-scale", "0.8 1.15");
        const Point gaps = pairOf(rule, "data-gap", "-99 -99");
        const int clump = rule.attribute("data-clump").as_int(1);
        for (int tries = rule.attribute("data-tries").as_int(); tries > 0; --tries) {
            // Reaches beyond the sides and the lower edge, since a drawing whose foot is outside
            // can still show within the map.
            const Point centre{dice.between(-20, kMapSize.x + 20), dice.between(-70, kMapSize.y)};
            for (int i = 0; i < clump; ++i) {
                // The radius grows with the root of the clump, so its density stays the same: 16
                // for one plant, 32 for four.
                const Point point = dice.around(centre, 16 * std::sqrt(clump));
                // One point on the wrong ground ends the whole clump.
                if (!isOn(rule.attribute("data-on").as_string("land"), point)) break;
                const Prop prop = choose(rule, point, dice.between(scales.x, scales.y));
                const Point crown = point + Point{0, prop.height * 0.6};
                // Keeps both foot and crown away from roads and pads. The distance asked for
                // slides with openness: with gaps of 10 and 50, an openness of 0.5 demands 30. The
                // fallback of -99 asks for practically nothing.
                if (std::min(gapToPlay(point), gapToPlay(crown)) < gaps.x + (gaps.y - gaps.x) * openness(point)) break;
                // Unlike the tests above, this one drops a single plant and lets the clump go on.
                if (prop.height < kTall || std::min(terrain.gapToWater(crown), terrain.gapToPatch(crown)) > 10)
                    addIfRoom(prop);
            }
        }
    }

    pugi::xml_node find(const std::string& id) const {
        // The sheet's own drawings come before those of its imports.
        if (lands.nodesById.contains(id)) return lands.nodesById.at(id);
        for (const Sheet* sheet : lands.imports) {
            if (sheet->nodesById.contains(id)) return sheet->nodesById.at(id);
        }
        throw std::runtime_error(fmt::format("the terrain has no \"{}\"", id));
    }

    std::vector<Prop> props;

private:
    /// A drawing states its size; any other group is a choice of <use>s.
    Prop choose(pugi::xml_node node, Point foot, double scale) {
        std::string colour;
        // Goes down through nested choices until a drawing states its size. A <use> listed twice
        // is twice as likely.
        while (!node.attribute("data-size")) {
            const auto choices = node.select_nodes("use");
            if (choices.empty()) throw std::runtime_error(fmt::format("#{} has no size", node.attribute("id").value()));
            const pugi::xml_node choice = choices[dice.below(choices.size())].node();
            // The innermost colour wins; a <use> without one keeps the colour from further out.
            colour = choice.attribute("color").as_string(colour.c_str());
            const std::string link = choice.attribute("href").value();
            // Takes what follows the '#', whether or not a file name stands before it.
            node = find(link.substr(link.find('#') + 1));
        }
        const std::string id = node.attribute("id").value();
        const Point size = pairOf(node, "data-size", "") * scale;
        return {id,
                colour,
                foot,
                scale,
                size.x,
                size.y,
                !node.parent().find_child_by_attribute("id", (id + "-glow").c_str()).empty()};
    }

    void place(const Feature& feature, Point point) {
        const Prop prop = choose(find(feature.name), point, feature.size);
        if (coversPlay(prop)) {
            // A place is put there by hand, so it is reported, while rows and growth quietly leave
            // out what does not fit.
            throw std::runtime_error(
                fmt::format("the {} at {},{} covers a road or a build point", prop.id, point.x, point.y));
        }
        setOut(prop);
    }

    /// Nothing will grow in front of it.
    void setOut(const Prop& prop) {
        props.push_back(prop);
        showpieces.push_back(prop);
    }

    void addIfRoom(const Prop& prop) {
        const auto isCrowded = [&](const Prop& other) {
            const Point apart = prop.foot - other.foot;
            // Flat things crowd nobody. Half widths of 20 and 30 need 31 between the feet, so
            // crowns may overlap; distance up the map counts 1.3 times, for the slanted view.
            return other.height > 0 &&
                   Point{apart.x, apart.y * 1.3}.length() < 0.62 * (prop.halfWidth + other.halfWidth);
        };
        const auto isHidden = [&](const Prop& showpiece) {
            const Point apart = prop.foot - showpiece.foot;
            // Something small would only peep out from behind it, like a growth.
            const double depth = prop.height < kTall ? showpiece.height : showpiece.halfWidth * 0.6;
            // A positive apart.y lies behind the showpiece. In front, a bush 40 high must stand at
            // least 46 lower, or it would reach over the showpiece's foot.
            return std::abs(apart.x) < showpiece.halfWidth + prop.halfWidth * 0.6 && apart.y < depth &&
                   apart.y > -prop.height - 6;
        };
        // What lies flat skips every test. The costly sampling of coversPlay comes last.
        if (prop.height > 0 &&
            (std::ranges::any_of(props, isCrowded) || std::ranges::any_of(showpieces, isHidden) || coversPlay(prop))) {
            return;
        }
        props.push_back(prop);
    }

    double gapToPlay(Point point) const { return std::min(terrain.gapToRoad(point), terrain.gapToPad(point)); }

    /// Takes the drawing for a dome over its foot.
    bool coversPlay(const Prop& prop) const {
        // Samples a row about every 25 of height: 60 gives 3 steps and thus 4 rows. A flat drawing
        // has 0 rows and covers nothing.
        const int rows = static_cast<int>(std::ceil(prop.height / 25));
        for (int row = 0; row <= rows && rows > 0; ++row) {
            const double share = static_cast<double>(row) / rows;
            // Stays wide for long and narrows late: 91 percent at half height, 30 percent at the
            // top.
            const double halfWidth = prop.halfWidth * (1 - 0.7 * share * share * share);
            for (const double side : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
                if (gapToPlay(prop.foot + Point{side * halfWidth, share * prop.height}) < 0) return true;
            }
        }
        return false;
    }

    bool isOn(std::string_view ground, Point point) const {
        const double road = terrain.gapToRoad(point);
        // Gaps are negative inside and positive outside. This means well within the road and away
        // from water, which keeps growth off the bridges.
        if (ground == "road") return road < -10 && terrain.gapToWater(point) > 40;
        if (ground == "verge") {
            const double edge = std::min(road, terrain.gapToPatch(point) + 2);
            return edge > -5 && edge < 7 && terrain.gapToWater(point) > 30;
        }
        if (ground == "scree") return terrain.isBelowCliff(point) && terrain.gapToWater(point) > 0;
        // Holds for the grounds below only; road, verge and scree must be answered before it.
        if (road < 12 || terrain.isOnCliffFace(point)) return false;
        const double water = terrain.gapToWater(point);
        if (ground == "water") return water < -24;
        if (ground == "shore") return water > -6 && water < 12;
        if (ground == "land") return water > 18 && terrain.gapToPatch(point) > 8;
        throw std::runtime_error(fmt::format("nothing grows on \"{}\"", ground));
    }

    /// From 0 to 1, changing over a few trees' width: it makes the clearings and the spurs of a wood.
    double openness(Point point) const {
        // Moved by the first pad, so that the pattern differs between maps.
        const Point shifted = point + terrain.pads.front();
        // The waves add at most 0.3 and 0.2 to either side of 0.5, which keeps the result from 0
        // to 1.
        return 0.5 + 0.3 * std::sin(shifted.x / 83 + 2 * std::sin(shifted.y / 131)) +
               0.2 * std::sin(shifted.y / 67 + shifted.x / 149);
    }

    const Terrain& terrain;
    const Sheet& lands;
    Dice dice;
    std::vector<Prop> showpieces;
};

}  // namespace

std::vector<Prop> arrangeScenery(const Level& level, const Terrain& terrain, const Sheet& lands) {
    Arranger arranger(terrain, lands);
    // Features come before growth, which has to find them in place to keep clear of them.
    for (const Feature& feature : level.features) arranger.add(feature);
    for (const pugi::xml_node rule : arranger.find(level.land).children()) {
        // A <use> borrows a group of rules.
        const std::string borrowed = rule.attribute("href").as_string();
        if (borrowed.empty()) {
            arranger.grow(rule);
        } else {
            // Drops the '#' and follows only the groups directly inside, so a <use> within a
            // borrowed group is not followed.
            for (const pugi::xml_node shared : arranger.find(borrowed.substr(1)).children("g")) arranger.grow(shared);
        }
    }
    // What lies flat keeps the order of the rules, so that later ones paint over earlier ones.
    std::ranges::stable_sort(arranger.props, {},
                             [](const Prop& prop) { return prop.height > 0 ? -prop.foot.y : -1e6; });
    // Standing props are now ordered by their feet: one at y 300 comes before one at 100, which is
    // nearer and covers it.
    return arranger.props;
}

}  // namespace bake
