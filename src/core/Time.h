// The wall clock and the calendar. Times are seconds since 1970, UTC.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::int64_t getSysUnixGmt();

/// `now` is later than `then`, by a day at most.
bool isIn24Hours(std::int64_t then, std::int64_t now);
/// The same, but true for equal times too.
bool isIn24Hour(std::int64_t then, std::int64_t now);

/// The local day of the week, from 1 for Sunday to 7.
int getWeek();
bool isWeekend();
/// Local time, as "2024-03-05 07:08:09".
std::string getSysStdTime();
std::string getSysStdDate();

struct StdForm {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const StdForm&) const = default;
};

/// In UTC.
StdForm unixGmtToStdForm(std::int64_t time, const char* format = nullptr);
/// Reads "2024-03-05 07:08:09" as local standard time, and prints what it read. Fields that a short text lacks are 0.
std::int64_t stdToUnixGmt(std::string_view text);

// Reserved names, with fixed answers.
inline bool isSameDay(std::string_view, std::string_view) {
    return false;
}
inline std::string getSysTime() {
    return {};
}
inline std::string getSysTime12Hour() {
    return {};
}
inline void getNetGMTThenDoSomething() {}
