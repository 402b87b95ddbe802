// The desktop reminders: the command each desktop gets, and real waiter processes that outlive the call.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/sdl/DesktopReminderService.h"

namespace fs = std::filesystem;

namespace {

// The quotation marks in the message are deliberate: they show how each command escapes its
// arguments.
engine::Reminder energyReminder() {
    engine::Reminder r;
    r.title = "Energy Restored";
    r.message = "Come and \"serve\" the Customers!";
    r.smallIcon = engine::ReminderIcon::Bell;
    return r;
}

// A scratch folder for one test. The process id and test name keep parallel runs apart, and
// leftovers under the same name are cleared before use.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("spice-reminders-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Polls every 50 milliseconds and returns as soon as the file exists. The last check catches a
// file that appeared during the final sleep.
bool appearsWithin(const fs::path& file, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return fs::exists(file);
}

} // namespace

TEST(DesktopReminderCommand, UsesTheNotificationCommandTheDesktopHas) {
    struct Case {
        const char* has; // the one program on PATH
        std::vector<std::string> expected;
    };
    // notify-send receives the texts as plain arguments, so the quotes stay as they are. gdbus
    // parses its arguments as GVariant text, so strings carry their own quotes and inner ones are
    // escaped. With neither program on the path the command is empty.
    const Case cases[] = {
        {"notify-send",
         {"/bin/notify-send", "--app-name=Spice Street", "--icon=appointment-soon",
          "--hint=string:sound-name:message-new-instant", "Energy Restored",
          "Come and \"serve\" the Customers!"}},
        {"gdbus",
         {"/bin/gdbus", "call", "--session", "--dest=org.freedesktop.Notifications",
          "--object-path=/org/freedesktop/Notifications", "--method=org.freedesktop.Notifications.Notify",
          "\"Spice Street\"", "0", "\"appointment-soon\"", "\"Energy Restored\"",
          "\"Come and \\\"serve\\\" the Customers!\"", "@as []", "{'sound-name': <'message-new-instant'>}",
          "-1"}},
        {"xcowsay", {}},
    };
    for (const auto& c : cases) {
        // Stands in for the PATH lookup: it finds just the one program of the case and returns an
        // empty string for others.
        auto find = [&](const std::string& program) {
            return program == c.has ? "/bin/" + program : std::string();
        };
        EXPECT_EQ(host::desktopNotificationCommand(energyReminder(), find), c.expected) << c.has;
    }
}

TEST(DesktopReminderService, WithoutANotificationCommandSaysSoOnceAndGoesOn) {
    TempDir dir;
    // The builder returns an empty command, which is how the service learns that the desktop
    // cannot show reminders.
    host::DesktopReminderService service(dir.path.string(), "",
                                         [](const engine::Reminder&) { return std::vector<std::string>{}; });
    ::testing::internal::CaptureStderr();
    service.schedule(energyReminder());
    service.schedule(energyReminder());
    service.cancelAll();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("reminders are off"), std::string::npos) << said;
    // The first and last occurrence are at the same position, so two schedule calls produced one
    // message.
    EXPECT_EQ(said.find("reminders are off"), said.rfind("reminders are off")) << said;
}

// A real waiter of the game's binary runs the command once the delay is over, after schedule() returned.
TEST(DesktopReminderService, AWaiterShowsTheReminderAfterItsDelay) {
    TempDir dir;
    const fs::path shown = dir.path / "shown";
    fs::path target;
    // A desktop without systemd: the waiter is all there is.
    host::DesktopReminderService service(
        dir.path.string(), SPICE_BINARY,
        [&](const engine::Reminder&) {
            return std::vector<std::string>{"/usr/bin/touch", target.string()};
        },
        [](const std::string&) { return std::string(); });

    engine::Reminder soon = energyReminder();
    soon.delaySeconds = 0.5;
    target = shown;
    service.schedule(soon);
    EXPECT_FALSE(fs::exists(shown)); // schedule() does not wait for the reminder
    EXPECT_TRUE(appearsWithin(shown, 10));
}

// The waiter's wait on a game clock: a cancel before or during the wait means the reminder never shows.
TEST(DesktopReminderService, ACancelledReminderNeverShows) {
    struct Case {
        const char* name;
        int64_t cancelAt; // game milliseconds after the start; -1: never
        bool shows;
        int64_t
            endsAt; // when the waiter stops waiting: at the due time, or at its first look after the cancel
    };
    const Case cases[] = {
        {"never cancelled", -1, true, 3000},
        {"cancelled before the wait", 0, false, 0},
        {"cancelled during the wait", 1500, false, 2000},
    };
    for (const auto& c : cases) {
        TempDir dir;
        host::DesktopReminderService service(dir.path.string(), "", [](const engine::Reminder&) {
            return std::vector<std::string>{"/usr/bin/true"};
        });
        const auto wanted =
            host::reminderStillWanted(service.generationFile(), std::to_string(service.readGeneration()));
        int64_t now = 0;
        if (c.cancelAt == 0) service.cancelAll();
        const bool shows = host::waitUntilDue(
            3000, wanted, [&] { return now; },
            [&](int64_t pause) {
                EXPECT_LE(pause, 1000) << c.name << ": the waiter looks at the cancel file once a second";
                if (c.cancelAt > now && c.cancelAt <= now + pause) service.cancelAll();
                now += pause;
            });
        EXPECT_EQ(shows, c.shows) << c.name;
        EXPECT_EQ(now, c.endsAt) << c.name;
    }
}

// With a systemd user manager a reminder is a named user timer of the save, and no waiter is left running;
// where the manager refuses (no user session), the waiter takes over.
TEST(DesktopReminderService, UsesASystemdUserTimerNamedAfterTheSaveAndFallsBackToTheWaiter) {
    TempDir dir;
    const fs::path shown = dir.path / "shown";
    std::vector<std::vector<std::string>> ran;
    int timerStatus = 0;
    auto find = [](const std::string& program) {
        return program == "systemd-run" || program == "systemctl" ? "/usr/bin/" + program : std::string();
    };
    auto run = [&](const std::vector<std::string>& argv) {
        ran.push_back(argv);
        return argv[0] == "/usr/bin/systemd-run" ? timerStatus : 0;
    };
    host::DesktopReminderService service(
        dir.path.string(), SPICE_BINARY,
        [&](const engine::Reminder&) {
            return std::vector<std::string>{"/usr/bin/touch", shown.string()};
        },
        find, run);
    const std::string prefix = host::reminderUnitPrefix(dir.path.string());
    EXPECT_EQ(prefix.rfind("spice-street-reminder-", 0), 0u);
    EXPECT_NE(prefix, host::reminderUnitPrefix((dir.path / "other").string())) << "one name per save";

    engine::Reminder day = energyReminder();
    day.delaySeconds = 23 * 3600 + 0.4;
    service.schedule(day);
    ASSERT_EQ(ran.size(), 1u);
    const std::vector<std::string> timer = ran[0];
    const std::vector<std::string> head = {"/usr/bin/systemd-run", "--user", "--quiet", "--collect"};
    EXPECT_EQ(std::vector<std::string>(timer.begin(), timer.begin() + 4), head);
    EXPECT_EQ(timer[4].rfind("--unit=" + prefix + "-", 0), 0u) << timer[4];
    EXPECT_EQ(timer[5], "--on-active=82801s");
    EXPECT_EQ(timer[7], std::string("--property=ConditionPathExists=") + SPICE_BINARY);
    const std::vector<std::string> tail = {"--", "/usr/bin/touch", shown.string()};
    EXPECT_EQ(std::vector<std::string>(timer.end() - 3, timer.end()), tail);

    service.schedule(day);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_NE(ran[1][4], timer[4]) << "every timer has a name of its own";

    service.cancelAll();
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[2], (std::vector<std::string>{"/usr/bin/systemctl", "--user", "--quiet", "stop",
                                                prefix + "-*.timer"}));

    // No user manager to take the timer: a waiter shows the reminder instead.
    timerStatus = 1;
    engine::Reminder soon = energyReminder();
    soon.delaySeconds = 0.3;
    service.schedule(soon);
    EXPECT_TRUE(appearsWithin(shown, 10));
}
