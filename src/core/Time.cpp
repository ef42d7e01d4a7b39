/*
 * Turns the platform's wall clock into calendar fields and text, and text back into seconds. The
 * current local time comes from one helper, and the date is cut from the full time text. The
 * 24-hour tests are plain arithmetic on seconds and take no account of calendar days.
 */
#include "core/Time.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "engine/Platform.h"
#include "engine/base/Numbers.h"

namespace {

constexpr std::uint64_t kSecondsPerDay = 86400;

std::tm localNow() {
    const std::time_t now = getSysUnixGmt();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// std::tm counts years from 1900 and months from 0, so 124 and 2 become 2024 and 3.
StdForm formOf(const std::tm& time) {
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

}  // namespace

std::int64_t getSysUnixGmt() {
    return engine::wallClock();
}

bool isIn24Hours(std::int64_t then, std::int64_t now) {
    return then != now && isIn24Hour(then, now);
}

// A difference of 86400 still counts, 86401 does not. Testing the order first keeps the unsigned
// difference from wrapping.
bool isIn24Hour(std::int64_t then, std::int64_t now) {
    // Unsigned, because a stored time can be so far off that the signed difference would overflow.
    return then <= now && static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(then) <= kSecondsPerDay;
}

int getWeek() {
    return localNow().tm_wday + 1;
}

bool isWeekend() {
    const int day = getWeek();
    return day == 7 || day == 1;
}

std::string getSysStdTime() {
    const StdForm now = formOf(localNow());
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

std::string getSysStdDate() {
    const std::string time = getSysStdTime();
    return time.substr(0, time.find(' '));
}

StdForm unixGmtToStdForm(std::int64_t time, const char* /*format*/) {
    const std::time_t seconds = time;
    std::tm utc{};
    // gmtime_r gives null when the year does not fit its field, and the form is then all zeros.
    return gmtime_r(&seconds, &utc) ? formOf(utc) : StdForm{};
}

std::int64_t stdToUnixGmt(std::string_view text) {
    // Fields are found by position alone, and separators are not checked. The offset is held to
    // the text's length because substr throws beyond it.
    const auto field = [text](std::size_t offset, std::size_t width) {
        return engine::leadingNumber<int>(text.substr(std::min(offset, text.size()), width));
    };
    // Zeroed, so tm_isdst is 0 and mktime takes the fields as standard time.
    std::tm time{};
    time.tm_year = field(0, 4) - 1900;
    time.tm_mon = field(5, 2) - 1;
    time.tm_mday = field(8, 2);
    time.tm_hour = field(11, 2);
    time.tm_min = field(14, 2);
    time.tm_sec = field(17, 2);
    const StdForm read = formOf(time);
    fmt::print("{}-{}-{} {}:{}:{}\n", read.year, read.month, read.day, read.hour, read.minute, read.second);
    return std::mktime(&time);
}
