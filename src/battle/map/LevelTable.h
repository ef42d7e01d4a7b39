/*
 * Keeps the fixed ground of the thirteen levels as compile-time data: where towers may stand,
 * where monsters come in, and how far the map is nudged on a screen class. The small arrays feed
 * kLayouts, where the row number is the level number, and LevelMap reads its own row through
 * kLevelLayouts. The spans in a row own nothing; they point at constexpr arrays with static
 * storage, so a row stays valid for the whole run. kLevelCount is taken from the rows and sizes
 * the table of map factories, so rows and factories have to grow together and in the same order.
 */
#pragma once

#include <span>

// What is fixed about each level's ground. The game places its build points from this table and the baker lays the
// roads and paints the maps around the same points, so this header must not depend on the engine.

/// A place where a tower can stand, in map points from the lower left corner.
struct BuildSite {
    float x;
    float y;
    // Becomes the node tag of the build point, so it has to be unique within its level. The
    // numbers need not be consecutive or follow the order of the entries.
    int tag;
};

// The bottom edge has no value here, and placeOf treats whatever is neither Right nor Left as Top.
enum class MapEdge { Right, Top, Left };

/// Where monsters are announced: on an edge of what the screen shows, so far along it.
struct BirthSite {
    MapEdge edge;
    // Measured upwards on Right and Left, and from the left on Top. The other coordinate depends
    // on the screen class and is filled in by placeOf: {Top, 477} gives x = 477 and a y from 920
    // to 1000.
    float along;
};

// Added to the position the map already has, so positive values move it right and up.
struct MapShift {
    float x = 0;
    float y = 0;
};

struct LevelLayout {
    std::span<const BuildSite> buildSites;
    // A row that sets sharesArrow needs at least two sites, because LevelMap::addBirthPoints then
    // reads the first two by index.
    std::span<const BirthSite> birthSites;
    /// How far the map is moved to sit well on each screen class; the last class has it as it is.
    MapShift shifts[4];
    /// The two birth sites flank one road, and show a single arrow between them.
    bool sharesArrow = false;
};

namespace level_table {

// clang-format off
inline constexpr BuildSite kSites0[] = {
    {380, 653, 121}, {703, 808, 1}, {1020, 653, 111}, {702, 617, 4}, {585, 546, 6}, {815, 546, 7},
    {702, 467, 3}, {380, 440, 81}, {703, 276, 19}, {1020, 440, 29},
};
inline constexpr BuildSite kSites1[] = {
    {277, 525, 1}, {496, 769, 13}, {586, 769, 12}, {808, 534, 3}, {906, 534, 10}, {1140, 769, 7},
    {277, 310, 9}, {496, 555, 6}, {586, 555, 2}, {808, 320, 8}, {906, 320, 4}, {1140, 552, 5},
};
inline constexpr BuildSite kSites2[] = {
    {360, 774, 14}, {586, 774, 12}, {1070, 784, 7}, {586, 593, 11}, {857, 593, 2}, {1070, 583, 1},
    {360, 505, 8}, {586, 505, 6}, {857, 505, 5}, {360, 315, 10}, {586, 315, 9}, {857, 315, 4},
    {1070, 315, 114},
};
// The corner site has to stay first: Scene3 takes the tag of the front entry to find the point
// whose drawing order it changes.
inline constexpr BuildSite kSites3[] = {
    {285, 735, 15}, {695, 700, 5}, {1100, 725, 13}, {503, 622, 14}, {902, 622, 12}, {342, 565, 1},
    {1050, 565, 4}, {515, 490, 11}, {900, 490, 8}, {305, 356, 3}, {711, 400, 10}, {1120, 366, 7},
};
inline constexpr BuildSite kSites4[] = {
    {370, 790, 1}, {1030, 790, 5}, {605, 625, 2}, {795, 625, 21}, {365, 600, 6}, {1035, 600, 13},
    {365, 480, 7}, {1035, 480, 3}, {605, 435, 4}, {795, 435, 14}, {370, 285, 8}, {1030, 285, 15},
};
inline constexpr BuildSite kSites5[] = {
    {590, 765, 14}, {800, 765, 3}, {286, 525, 11}, {498, 570, 12}, {590, 570, 13}, {800, 530, 1},
    {912, 530, 4}, {1135, 570, 8}, {285, 318, 9}, {910, 327, 10}, {1135, 327, 5},
};
inline constexpr BuildSite kSites6[] = {
    {811, 746, 1}, {265, 615, 2}, {480, 528, 3}, {597, 531, 4}, {810, 568, 5}, {900, 568, 6},
    {1110, 525, 7}, {265, 455, 8}, {480, 353, 9}, {1110, 341, 10}, {265, 270, 101},
};
inline constexpr BuildSite kSites7[] = {
    {487, 750, 1}, {696, 750, 2}, {367, 555, 3}, {494, 555, 4}, {692, 555, 5}, {1077, 615, 6},
    {1273, 615, 7}, {789, 483, 8}, {155, 469, 9}, {783, 287, 91}, {1000, 287, 811},
};
inline constexpr BuildSite kSites8[] = {
    {300, 790, 1}, {644, 790, 2}, {973, 790, 3}, {1180, 827, 4}, {300, 590, 5}, {497, 590, 6},
    {800, 590, 7}, {1007, 590, 8}, {497, 488, 9}, {800, 488, 10}, {1007, 488, 101}, {300, 253, 1012},
    {480, 299, 1013}, {700, 299, 1014}, {1007, 299, 1015},
};
inline constexpr BuildSite kSites9[] = {
    {250, 780, 1}, {465, 780, 2}, {949, 780, 3}, {1161, 780, 4}, {325, 593, 5}, {441, 593, 6},
    {965, 593, 7}, {1087, 593, 8}, {116, 498, 9}, {643, 507, 10}, {766, 507, 101}, {1294, 498, 1012},
    {582, 302, 1013}, {827, 302, 1014},
};
inline constexpr BuildSite kSites10[] = {
    {350, 770, 3}, {630, 770, 4}, {855, 778, 5}, {630, 562, 6}, {860, 577, 7}, {1001, 577, 8},
    {1223, 553, 9}, {395, 406, 10}, {631, 360, 11}, {395, 218, 12}, {631, 254, 13},
};
inline constexpr BuildSite kSites11[] = {
    {698, 535, 1}, {458, 792, 3}, {945, 792, 4}, {629, 726, 7}, {773, 726, 8}, {236, 645, 9},
    {1170, 645, 10}, {413, 581, 101}, {988, 581, 102}, {413, 503, 103}, {988, 503, 104}, {231, 445, 105},
    {1170, 445, 106}, {629, 360, 107}, {773, 360, 108}, {453, 288, 110}, {950, 288, 109}, {634, 178, 113},
    {768, 178, 114},
};
// Same tags in the same order as kSites0, with each point moved by at most 12 along either axis.
inline constexpr BuildSite kSites12[] = {
    {385, 653, 121}, {700, 808, 1}, {1025, 653, 111}, {708, 625, 4}, {595, 558, 6}, {820, 558, 7},
    {710, 475, 3}, {385, 440, 81}, {700, 281, 19}, {1025, 440, 29},
};

using enum MapEdge;
inline constexpr BirthSite kBirths0[] = {{Right, 550}, {Right, 500}};
inline constexpr BirthSite kBirths1[] = {{Right, 650}, {Right, 600}};
inline constexpr BirthSite kBirths2[] = {{Top, 477}, {Right, 640}};
inline constexpr BirthSite kBirths3[] = {{Right, 550}, {Right, 500}};
inline constexpr BirthSite kBirths4[] = {{Right, 343}, {Right, 657}};
// Equal entries are deliberate data and are not merged: this level hands over three birth points,
// of which the last two coincide.
inline constexpr BirthSite kBirths5[] = {{Top, 700}, {Right, 622}, {Right, 622}};
inline constexpr BirthSite kBirths6[] = {{Top, 705}, {Top, 705}, {Right, 387}, {Right, 387}};
inline constexpr BirthSite kBirths7[] = {{Right, 662}, {Top, 595}};
inline constexpr BirthSite kBirths8[] = {{Right, 872}, {Right, 346}, {Right, 872}};
inline constexpr BirthSite kBirths9[] = {{Top, 360}, {Top, 1060}, {Right, 350}};
inline constexpr BirthSite kBirths10[] = {{Right, 400}, {Top, 480}};
// Six sites at four different places, and the one level that uses the left edge.
inline constexpr BirthSite kBirths11[] = {{Right, 503}, {Right, 503}, {Top, 325}, {Top, 1085}, {Top, 1085}, {Left, 503}};
inline constexpr BirthSite kBirths12[] = {{Right, 525}, {Right, 525}, {Right, 525}};

// Rows are found by position, so inserting one in the middle would renumber the levels after it.
// Each row lists three shifts; the fourth falls back to the zeros of MapShift, and a row without
// the last value gets sharesArrow = false.
inline constexpr LevelLayout kLayouts[] = {
    {kSites0,  kBirths0,  {{-14, -10}, {20, 15}, {-20, -25}}, true},
    {kSites1,  kBirths1,  {{-10, -20}, {25, 15}, {-15, -25}}, true},
    {kSites2,  kBirths2,  {{-14, -10}, {20, 15}, {-30, -25}}},
    {kSites3,  kBirths3,  {{-14, -10}, {25, 20}, {-30, -25}}, true},
    {kSites4,  kBirths4,  {{-14, -10}, {20, 15}, {-10, -10}}},
    {kSites5,  kBirths5,  {{-4, -10}, {20, 15}, {-15, -25}}},
    {kSites6,  kBirths6,  {{-24, -20}, {20, 15}, {-25, -35}}},
    {kSites7,  kBirths7,  {{-14, 3}, {20, 30}, {-10, -10}}},
    {kSites8,  kBirths8,  {{-10, -10}, {20, 18}, {-15, -20}}},
    {kSites9,  kBirths9,  {{-14, -10}, {20, 20}, {-20, -12}}},
    {kSites10, kBirths10, {{-80, -46}, {-20, -5}, {-70, -55}}},
    {kSites11, kBirths11, {{-10, -10}, {25, 20}, {-20, -20}}},
    {kSites12, kBirths12, {{-10, -20}, {25, 15}, {-15, -25}}},
};
// clang-format on

}  // namespace level_table

// A reference to the array keeps its type, and with it the length that std::size reads below.
inline constexpr const auto& kLevelLayouts = level_table::kLayouts;
inline constexpr int kLevelCount = std::size(kLevelLayouts);
// The index of the last row. Scene12 takes its level number from here, so the two move together.
inline constexpr int kBossLevel = 12;
