/*
 * Turns XML property lists into trees of values with pugixml. The parser descends from the first
 * element inside `plist`, and lookups then work on the finished tree alone. A lookup that finds
 * nothing returns one shared empty value, which can be asked again in turn.
 */
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "engine/base/Numbers.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

const PropertyList kAbsent;

}  // namespace

class PropertyListParser {
public:
    /// Anything deeper reads as empty, so that no file can exhaust the stack.
    static constexpr int kMaxDepth = 32;

    static PropertyList valueOf(pugi::xml_node element, int depth) {
        PropertyList value;
        if (depth > kMaxDepth) return value;
        const std::string_view type = element.name();
        if (type == "array") {
            value.isArray_ = true;
            for (auto item : element.children()) {
                if (item.type() == pugi::node_element) value.items_.push_back(valueOf(item, depth + 1));
            }
        } else if (type == "dict") {
            // A key directly followed by another key has no value and is skipped: in key a, key b,
            // integer 1, only b is kept, with the text 1. A key at the very end gets an empty
            // value.
            for (auto key : element.children("key")) {
                const auto member = key.next_sibling();
                if (member.name() == std::string_view("key")) continue;
                value.keys_.emplace_back(key.child_value());
                value.members_.push_back(valueOf(member, depth + 1));
            }
        } else {
            // The elements `true` and `false` have no content, so their name serves as the text.
            value.text_ = type == "true" || type == "false" ? type : element.child_value();
        }
        return value;
    }
};

PropertyList PropertyList::parse(std::span<const std::uint8_t> xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    return PropertyListParser::valueOf(document.child("plist").first_child(), 0);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // The position of the key is also that of its member, so both vectors must grow together. Of
    // duplicate keys the first one wins.
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? kAbsent : members_[found - keys_.begin()];
}

const PropertyList& PropertyList::operator[](std::size_t index) const {
    return index < items_.size() ? items_[index] : kAbsent;
}

int PropertyList::toInt() const {
    return leadingNumber<int>(text_);
}

float PropertyList::toFloat() const {
    const auto number = leadingNumber<float>(text_);
    return std::isfinite(number) ? number : 0;
}

PropertyList PropertyList::read(std::string_view name) {
    return parse(files().read(name));
}

}  // namespace engine
