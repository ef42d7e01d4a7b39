/*
 * Reads and writes single store values, keeping times as decimal text and sums within int.
 */
#include "core/Stored.h"

#include <algorithm>
#include <limits>

#include "core/Time.h"
#include "engine/base/Numbers.h"

std::string formatKey(std::string_view pattern, int number) {
    std::string key(pattern);
    // A pattern without "%d" comes back unchanged.
    if (const auto place = key.find("%d"); place != std::string::npos) key.replace(place, 2, std::to_string(number));
    return key;
}

int saturatingAdd(int value, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, where two ints cannot overflow: 2147483647 plus 1 comes back
    // as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, Limits::min(), Limits::max()));
}

int addToStored(std::string_view key, int amount) {
    const int sum = saturatingAdd(engine::store().getInt(key), amount);
    engine::store().setInt(key, sum);
    return sum;
}

void storeTimeNow(std::string_view key) {
    engine::store().setString(key, std::to_string(getSysUnixGmt()));
}

std::optional<std::int64_t> storedTime(std::string_view key) {
    return engine::wholeNumber<std::int64_t>(engine::store().getString(key));
}
