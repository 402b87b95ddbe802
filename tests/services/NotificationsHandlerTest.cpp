// The come-back and energy reminders as the main menu asks for them, on a hand-moved clock.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "platform/ReminderService.h"
#include "platform/WallClock.h"
#include "services/NotificationsHandler.h"
#include "support/EngineFixture.h"

namespace {

// The clock and the service are declared before the app, so they are destroyed after it. TearDown
// unhooks both while they still exist.
struct MenuReminders : ::testing::Test {
    engine::ManualClock clock;
    engine::RecordingReminderService service;
    GameApp app;

    void SetUp() override {
        // Both hooks go in before the app starts, so the reminders of the very first menu start
        // already reach the recording service.
        engine::setWallClock(&clock);
        engine::setReminders(&service);
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        std::string error;
        ASSERT_TRUE(app.start(settings, error)) << error;
        settle();
    }
    void TearDown() override {
        engine::setReminders(nullptr);
        engine::setWallClock(nullptr);
    }
    // A second of game time.
    void settle() {
        for (int i = 0; i < int(1 / test_support::kFrame); ++i)
            app.step(test_support::kFrame);
        // Guards the tests below: their counts mean something only once the menu is the active
        // scene.
        ASSERT_EQ(app.engine().activeSceneName(), "Main Menu");
    }
    void startMenuAgain() {
        app.engine().loadSceneAsync("Main Menu");
        settle();
    }
};

constexpr int64_t kHourMs = 3600 * 1000;

} // namespace

TEST_F(MenuReminders, TwoStartsAnHourApartLeaveOneReminderDueADayLessAnHourAfterTheSecond) {
    ASSERT_EQ(service.pending().size(), 1u);
    clock.advanceSeconds(3600);
    startMenuAgain();
    ASSERT_EQ(service.pending().size(), 1u);
    const auto& left = service.pending().front();
    // The second start comes one hour after the first, so 23 hours from now is 24 hours after the
    // first start.
    EXPECT_EQ(left.dueMilliseconds, clock.nowMilliseconds() + 23 * kHourMs);
    EXPECT_EQ(left.reminder.title, NotificationsHandler::gameDisplayName);
    EXPECT_EQ(left.reminder.message, "Customer are hungry! Please serve them!");
    EXPECT_EQ(left.reminder.smallIcon, engine::ReminderIcon::Heart);
}

TEST_F(MenuReminders, AnEnergyReminderIsCancelledByTheNextMenuStart) {
    // Adds a second reminder behind the one the menu left, which is why back() is the energy one,
    // due in 600,000 ms.
    NotificationsHandler::BellDailyRewNotification();
    ASSERT_EQ(service.pending().size(), 2u);
    EXPECT_EQ(service.pending().back().dueMilliseconds, clock.nowMilliseconds() + 10 * 60 * 1000);
    EXPECT_EQ(service.pending().back().reminder.title, "Energy Restored");
    startMenuAgain();
    ASSERT_EQ(service.pending().size(), 1u);
    // The single survivor carries the game's name as its title, so it is the energy reminder that
    // went.
    EXPECT_EQ(service.pending().front().reminder.title, NotificationsHandler::gameDisplayName);
}
