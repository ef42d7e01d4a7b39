#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list: a dictionary, an array, or a leaf, which is kept as text whatever its type.
/// Asking for what is not there gives an empty value, so `list["data"][0]["gold"].toInt()` is safe on any file.
class PropertyList {
public:
    /// The root value; an empty one if the bytes are not a property list.
    static PropertyList parse(std::span<const std::uint8_t> xml);
    /// The same for one of the game's files.
    static PropertyList read(std::string_view name);

    const PropertyList& operator[](std::string_view key) const;
    const PropertyList& operator[](std::size_t index) const;
    bool isArray() const { return isArray_; }
    /// The elements of an array; none for any other value.
    const std::vector<PropertyList>& items() const { return items_; }

    const std::string& text() const { return text_; }
    /// The number that the text starts with; 0 if there is none, or if it is out of range or not finite.
    int toInt() const;
    float toFloat() const;

private:
    friend class PropertyListParser;

    bool isArray_ = false;
    std::string text_;
    std::vector<PropertyList> items_;
    std::vector<std::string> keys_;
    std::vector<PropertyList> members_;  // one for each key
};

}  // namespace engine
