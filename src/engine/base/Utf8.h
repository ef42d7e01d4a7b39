#pragma once

#include <bit>
#include <string_view>

namespace engine {

constexpr bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// Reads the character at `index` and moves past it. Broken text gives wrong characters, never a read outside it.
constexpr char32_t readCharacter(std::string_view utf8, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(utf8[index++]);
    if (lead < 0x80) return lead;
    char32_t character = lead & (0xFFu >> std::countl_one(lead));
    while (index < utf8.size() && !startsCharacter(utf8[index])) character = character << 6 | (utf8[index++] & 0x3F);
    return character;
}

}  // namespace engine
