/*
 * Turns local calendar time into one count of milliseconds since 0001-01-01 and hands out the
 * clock the game reads. SystemClock splits the machine's time into local fields and passes them
 * through instantFromLocalTime; wallClock() returns that clock unless setWallClock() has installed
 * another. formatInstant and parseInstant carry instants to text and back.
 */
#include "platform/WallClock.h"

#include <charconv>
#include <ctime>

namespace engine {

namespace {

// Days from 0001-01-01 to the given date (Howard Hinnant's days-from-civil, shifted to year 1).
int64_t daysSinceYearOne(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. For 0001-01-01 the year becomes 0, dayOfYear is 1532 / 5 = 306,
    // and taking off 306 gives day 0.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t daysSince0000March1 = era * 146097 + dayOfEra;
    // 0001-01-01 lies 306 days after 0000-03-01.
    return daysSince0000March1 - 306;
}

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

// Not owned: an installed clock must stay alive until it is replaced, and null brings back the
// system clock.
WallClock* installedClock = nullptr;

} // namespace

int64_t instantFromLocalTime(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const int64_t days = daysSinceYearOne(year, month, day);
    const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
    return seconds * 1000 + millisecond;
}

int64_t SystemClock::nowMilliseconds() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return instantFromLocalTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 1'000'000));
}

std::string formatInstant(int64_t milliseconds) {
    return std::to_string(milliseconds);
}

int64_t parseInstant(const std::string& text, int64_t fallback) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes only digits after an optional '-', and reports overflow.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return fallback;
    return value;
}

WallClock& wallClock() {
    return installedClock ? *installedClock : systemClock();
}

void setWallClock(WallClock* clock) {
    installedClock = clock;
}

} // namespace engine
