#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

inline constexpr int kForever = -1;

/// When a timer runs: `{.interval = 0.01f, .repeats = 51}`.
struct Timing {
    /// Zero means once a frame. Any other interval catches up and carries its remainder over.
    float interval = 0;
    /// How often it runs again after the first time.
    int repeats = kForever;
    /// Time to the first run, which without a delay comes after one interval. Zero or less is the next frame.
    std::optional<float> delay{};
};

/// Tells a node's timers apart: by the member function that a timer calls, or by a name.
class TimerKey {
public:
    TimerKey(const char* name) : words_{std::hash<std::string_view>{}(name), ~std::uintptr_t{0}} {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method) : words_(std::bit_cast<Words>(method)) {}

    bool operator==(const TimerKey&) const = default;

private:
    using Words = std::array<std::uintptr_t, 2>;
    Words words_;
};

/// Gets the seconds of game time that the run stands for.
using TimerCallback = std::function<void(float)>;

}  // namespace engine
