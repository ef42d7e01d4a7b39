#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    /// The grey whose three channels are the low eight bits of `level`.
    static constexpr Color shade(int level) {
        const auto channel = static_cast<std::uint8_t>(level);
        return {channel, channel, channel};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// A colour with an opacity, 255 being solid.
struct Paint {
    Color color;
    std::uint8_t opacity = 255;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGreen{0, 255, 0};

}  // namespace engine
