/*
 * Checks the two global services that the rest of the engine can have swapped in tests: the wall
 * clock and the dice. Clock tests turn calendar fields into milliseconds counted from year one,
 * then use that scale to judge the system clock, differences between instants and their text form.
 * Dice tests look at ranges, spread and repeatability over many seeded draws, and at the queue
 * that a scripted die hands out in order. A replacement is passed by pointer and has to be
 * withdrawn with null before it goes out of scope.
 */
#include "platform/Random.h"
#include "platform/WallClock.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace engine;

namespace {

struct CalendarCase {
    // Months and days count from 1, as on a calendar, so 1-1-1 at midnight is instant 0.
    int year, month, day, hour, minute, second, millisecond;
    int64_t instant;
};

TEST(WallClockTest, InstantsCountMillisecondsFromTheStartOfYearOne) {
    // The last millisecond of year 1 is 365 * 86'400'000 - 1. The first of March in year 4 comes
    // after 3 * 365 + 31 + 29 = 1155 days, which gives 99'792'000'000.
    const CalendarCase cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1, 12, 31, 23, 59, 59, 999, 31'535'999'999},
        {4, 3, 1, 0, 0, 0, 0, 99'792'000'000},        // first leap day is behind us
        {1900, 3, 1, 0, 0, 0, 0, 59'931'705'600'000}, // 1900 is not a leap year
        {1970, 1, 1, 0, 0, 0, 0, 62'135'596'800'000},
        {2000, 1, 1, 0, 0, 0, 0, 63'082'281'600'000},
        {2000, 2, 29, 12, 34, 56, 789, 63'087'424'496'789}, // 2000 is a leap year
        {2024, 12, 31, 23, 59, 59, 999, 63'871'286'399'999},
        {9999, 12, 31, 23, 59, 59, 999, 315'537'897'599'999},
    };
    for (const CalendarCase& c : cases) {
        EXPECT_EQ(instantFromLocalTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
                  c.instant)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// Runs a check under a fixed time zone (POSIX rule text, so no zone files are needed).
class ZoneOverride {
  public:
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. tzset then makes the C library read the new zone.
    explicit ZoneOverride(const char* zone) {
        if (const char* old = getenv("TZ")) {
            saved_ = old;
            hadZone_ = true;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    // Restores the zone for the whole process, so later tests see the one they started with.
    ~ZoneOverride() {
        if (hadZone_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string saved_;
    // Tells an unset variable from one set to an empty string, which the saved text alone cannot
    // do.
    bool hadZone_ = false;
};

TEST(WallClockTest, SystemClockReadsLocalTimeIncludingTheZoneOffset) {
    const struct {
        const char* zone;
        // Seconds east of UTC. The rule text uses the opposite sign, so IST-5:30 is +19'800 and
        // HST10 is -36'000.
        int64_t offsetSeconds;
    } zones[] = {{"UTC0", 0}, {"IST-5:30", 19'800}, {"HST10", -36'000}};
    for (const auto& z : zones) {
        ZoneOverride zone(z.zone);
        // Whole seconds, taken before the clock is read, so the clock may be ahead by nearly a
        // second plus the time between the calls. The tolerance of 2000 ms covers that.
        const time_t before = time(nullptr);
        const int64_t now = SystemClock().nowMilliseconds();
        // The Unix epoch in year-one milliseconds, moved by the zone's offset from UTC.
        const int64_t expected = 62'135'596'800'000 + (static_cast<int64_t>(before) + z.offsetSeconds) * 1000;
        EXPECT_NEAR(static_cast<double>(now), static_cast<double>(expected), 2000.0) << z.zone;
    }
}

TEST(WallClockTest, DifferencesBeyondTwentyFiveDaysStayExact) {
    const int64_t start = instantFromLocalTime(2024, 1, 1, 0, 0, 0, 0);
    const int64_t later = instantFromLocalTime(2024, 2, 15, 0, 0, 0, 0);
    // 31 days of January and 14 of February make 45 days, or 3'888'000'000 ms. The LL suffix keeps
    // the multiplication in 64 bits.
    EXPECT_EQ(millisecondsBetween(start, later), 45LL * 86'400'000); // more than INT32_MAX

    ManualClock clock(start);
    clock.advanceSeconds(30.0 * 86'400);
    EXPECT_EQ(millisecondsBetween(start, clock.nowMilliseconds()), 2'592'000'000LL);
}

TEST(WallClockTest, InstantTextIsPlainDecimal) {
    EXPECT_EQ(formatInstant(63'082'281'600'000), "63082281600000");
    EXPECT_EQ(parseInstant(formatInstant(INT64_MAX)), INT64_MAX);
    EXPECT_EQ(parseInstant(formatInstant(-42)), -42);

    // The whole text must be a number, with nothing before or after it and only a minus allowed as
    // sign. The two long values lie one past either end of the 64-bit range.
    const char* const unreadable[] = {
        "",   "-", "+5", " 5", "5 ", "12a", "1.5", "0x10", "9223372036854775808", "-9223372036854775809",
        "--5"};
    for (const char* text : unreadable)
        EXPECT_EQ(parseInstant(text, 77), 77) << '"' << text << '"';
}

TEST(WallClockTest, TheGlobalClockCanBeReplaced) {
    ManualClock manual(1234);
    setWallClock(&manual);
    EXPECT_EQ(wallClock().nowMilliseconds(), 1234);
    // Null brings back the system clock, and must be set before manual goes out of scope.
    setWallClock(nullptr);
    EXPECT_GT(wallClock().nowMilliseconds(), instantFromLocalTime(2020, 1, 1, 0, 0, 0, 0));
}

TEST(SeededRandomTest, RangesStayInsideHalfOpenBounds) {
    struct Bounds {
        int min, max;
    };
    const Bounds cases[] = {
        {0, 1}, {0, 3}, {-5, 5}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 2}, {INT_MIN, INT_MAX}};
    SeededRandom dice(7);
    for (const Bounds& b : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = dice.range(b.min, b.max);
            ASSERT_GE(v, b.min);
            ASSERT_LT(v, b.max);
            ++seen[v];
        }
        // Widened first, because INT_MIN to INT_MAX spans more than an int can hold.
        const int64_t width = static_cast<int64_t>(b.max) - b.min;
        // Only narrow ranges can be expected to show every value in 2000 draws.
        if (width <= 10) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), width) << b.min << ".." << b.max;
        }
    }
}

TEST(SeededRandomTest, EmptyOrInvertedRangesGiveTheMinimum) {
    SeededRandom dice(7);
    EXPECT_EQ(dice.range(4, 4), 4);
    // An inverted range returns its first argument, even though that is the larger one.
    EXPECT_EQ(dice.range(5, 2), 5);
    EXPECT_EQ(dice.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(SeededRandomTest, DrawsAreEvenlySpread) {
    SeededRandom dice(99);
    int buckets[10] = {};
    int floatBuckets[10] = {};
    const int draws = 100'000;
    for (int i = 0; i < draws; ++i) {
        ++buckets[dice.range(0, 10)];
        const float v = dice.value();
        // These bounds stop the test before a value of 1 could index past the ten buckets.
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        ++floatBuckets[static_cast<int>(v * 10)];
    }
    for (int b = 0; b < 10; ++b) {
        // Each bucket expects 10'000 hits, give or take 1'000, about ten standard deviations for
        // an even spread.
        EXPECT_NEAR(buckets[b], draws / 10, draws / 100) << "range bucket " << b;
        EXPECT_NEAR(floatBuckets[b], draws / 10, draws / 100) << "value bucket " << b;
    }
}

TEST(SeededRandomTest, TheSameSeedRepeatsTheSameDice) {
    SeededRandom a(2024), b(2024), other(2025);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int fromA = a.range(0, 1000);
        EXPECT_EQ(fromA, b.range(0, 1000));
        EXPECT_EQ(a.value(), b.value());
        differs = differs || fromA != other.range(0, 1000);
        // Keeps this generator at the same number of draws as the others, so a difference comes
        // from the seed and not from a shifted position.
        other.value();
    }
    EXPECT_TRUE(differs);
}

TEST(ScriptedRandomTest, ReturnsQueuedValuesClampedIntoTheAskedRange) {
    ScriptedRandom dice;
    for (int v : {2, 9, -3, 7})
        dice.pushInt(v);
    EXPECT_EQ(dice.range(0, 5), 2);
    EXPECT_EQ(dice.range(0, 5), 4);    // 9 clamped below the exclusive end
    EXPECT_EQ(dice.range(0, 5), 0);    // -3 clamped up
    EXPECT_EQ(dice.range(3, 3), 3);    // an empty range still takes its value
    EXPECT_EQ(dice.range(10, 20), 10); // queue empty: the minimum

    // The 1.0 is brought just below the exclusive end, while the negative and the NaN both become
    // 0. After these four the queue is empty, which also gives 0.
    for (float v : {0.25f, 1.0f, -0.5f, NAN})
        dice.pushFloat(v);
    EXPECT_EQ(dice.value(), 0.25f);
    EXPECT_LT(dice.value(), 1.0f);
    EXPECT_EQ(dice.value(), 0.0f);
    EXPECT_EQ(dice.value(), 0.0f);
    EXPECT_EQ(dice.value(), 0.0f);
    // With nothing queued, the draw falls on the lower bound.
    EXPECT_FLOAT_EQ(dice.rangeFloat(2.0f, 4.0f), 2.0f);
}

TEST(ScriptedRandomTest, TheGlobalDiceCanBeReplaced) {
    ScriptedRandom scripted;
    scripted.pushInt(3);
    setRandom(&scripted);
    EXPECT_EQ(engine::random().range(0, 10), 3);
    setRandom(nullptr);
    const int v = engine::random().range(0, 10);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
}

} // namespace
