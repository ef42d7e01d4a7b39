/*
 * Turns a level's numbers, waves and lane into the two property-list texts that describe its
 * monsters and its roads. Both are built from the inside out: small lambdas write one entry, and
 * nested calls of one array helper wrap the entries.
 */
#include "support/TestLevel.h"

#include <fmt/format.h>

namespace support {
namespace {

// Numbers too are written as `<string>`: gold 1000 becomes `<key>gold</key><string>1000</string>`.
template <class Value>
std::string field(std::string_view key, Value value) {
    return fmt::format("<key>{}</key><string>{}</string>", key, value);
}

template <class Items, class Write>
std::string array(const Items& items, Write write) {
    std::string text = "<array>";
    for (const auto& item : items) text += write(item);
    return text + "</array>";
}

}  // namespace

std::string TestLevel::monstersFile() const {
    // Road 0 and path 0 are the only ones, since the level has a single lane.
    const auto entry = [](int type) {
        return "<dict>" + field("type", type) + field("road", 0) + field("path", 0) + "</dict>";
    };
    const auto group = [&](const std::vector<int>& types) { return array(types, entry); };
    const auto wave = [&](const std::vector<std::vector<int>>& groups) { return array(groups, group); };
    // `batch` is counted from `waves`, so the two cannot disagree. The default waves give one wave
    // of one group with one monster of type 0.
    return fmt::format(
        "<plist><dict><key>data</key><array><dict>{}{}{}</dict></array><key>monsters</key>{}</dict></plist>",
        field("gold", gold), field("life", life), field("batch", waves.size()), array(waves, wave));
}

std::string TestLevel::roadsFile() const {
    const auto point = [](engine::Vec2 at) { return "<dict>" + field("x", at.x) + field("y", at.y) + "</dict>"; };
    return fmt::format("<plist><dict><key>paths</key><array><array>{}</array></array></dict></plist>",
                       array(lane, point));
}

}  // namespace support
