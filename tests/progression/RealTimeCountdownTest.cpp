// The real-time countdown behind the daily wheel and the cup-cake oven, on a clock moved by hand.
#include <gtest/gtest.h>

#include <memory>

#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"
#include "progression/RealTimeCountdown.h"

namespace {

struct Countdown : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    engine::ManualClock clock;
    void SetUp() override {
        engine::setPrefs(store.get());
        engine::setWallClock(&clock);
    }
    void TearDown() override {
        engine::setWallClock(nullptr);
        engine::setPrefs(nullptr);
    }
    RealTimeCountdown make(int lengthSeconds) {
        return RealTimeCountdown("running", "instant", "seconds", lengthSeconds);
    }
};

} // namespace

// Every minute lasts sixty seconds: the label is taken from one count of seconds left.
TEST_F(Countdown, ADayCountsDownInWholeSecondsAndEndsExactlyWhenDue) {
    RealTimeCountdown day = make(24 * 3600);
    day.start();
    struct Case {
        double elapsed;
        const char* label;
        bool due;
    };
    const Case cases[] = {
        {0, "24:00:00", false},    {1, "23:59:59", false},
        {0.5, "24:00:00", false},  {60, "23:59:00", false},
        {61, "23:58:59", false},   {3600, "23:00:00", false},
        {79256, "1:59:04", false}, {23 * 3600 + 36 * 60, "24:00", false},
        {86399, "0:01", false},    {86400, "0:00", true},
        {90000, "0:00", true},
    };
    const int64_t started = clock.nowMilliseconds();
    for (const auto& c : cases) {
        clock.set(started + int64_t(c.elapsed * 1000));
        EXPECT_EQ(RealTimeCountdown::label(day.remainingSeconds()), c.label) << c.elapsed;
        EXPECT_EQ(day.isDue(), c.due) << c.elapsed;
    }
}

TEST_F(Countdown, ClosingAndReopeningKeepsTheWaitToTheMillisecond) {
    RealTimeCountdown first = make(3 * 3600);
    first.start();
    const int64_t due = clock.nowMilliseconds() + 3 * 3600 * 1000;
    // Fifty closes at odd moments, with time passing while closed.
    for (int i = 0; i < 50; ++i) {
        clock.advanceSeconds(13.7);
        RealTimeCountdown running = make(3 * 3600);
        ASSERT_TRUE(running.restore());
        running.save();
        clock.advanceSeconds(40.6);
    }
    RealTimeCountdown reopened = make(3 * 3600);
    ASSERT_TRUE(reopened.restore());
    clock.set(due - 1);
    EXPECT_FALSE(reopened.isDue());
    clock.set(due);
    EXPECT_TRUE(reopened.isDue());
}

TEST_F(Countdown, RestoreReadsTheStoredWaitAndNeverWaitsLongerThanTheLength) {
    struct Case {
        int savedSeconds;
        double closedFor; // negative: the clock was set back
        int expectedLeft;
        const char* label;
    };
    const Case cases[] = {
        {2 * 3600 + 600, 600, 2 * 3600, "2:00:00"}, // 2 h 10 min left, back 10 minutes later
        {100, 3 * 86400, 0, "0:00"},                // a long absence: due at once
        {3600, -86400, 3600, "1:00:00"},            // a clock set back a day: no time has passed
    };
    for (const auto& c : cases) {
        store->setInt("running", 1);
        store->setString("instant", engine::formatInstant(clock.nowMilliseconds()));
        store->setInt("seconds", c.savedSeconds);
        clock.advanceSeconds(c.closedFor);
        RealTimeCountdown wait = make(4 * 3600);
        ASSERT_TRUE(wait.restore());
        EXPECT_EQ(wait.remainingSeconds(), c.expectedLeft) << c.savedSeconds;
        EXPECT_EQ(RealTimeCountdown::label(wait.remainingSeconds()), c.label);
    }
    store->setInt("running", 0);
    EXPECT_FALSE(make(60).restore());
}
