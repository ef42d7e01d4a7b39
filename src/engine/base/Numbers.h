// Numbers from text that nobody has checked.
#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// The decimal number that is the whole text, if there is one and it fits.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    return number;
}

/// The decimal number that the text starts with, after any blanks; 0 if there is none or it does not fit.
template <class Number>
Number leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace engine
