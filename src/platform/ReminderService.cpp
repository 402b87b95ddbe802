/*
 * Routes reminder requests to the installed service, or to one that drops them, and stamps
 * recorded reminders with their due time.
 */
#include "platform/ReminderService.h"

#include <cmath>

#include "platform/WallClock.h"

namespace engine {

namespace {
NullReminderService nullService;
ReminderService* installed = &nullService;
} // namespace

void RecordingReminderService::schedule(const Reminder& reminder) {
    // Rounds to whole milliseconds: a delay of 1.5 seconds adds 1500.
    const int64_t due = wallClock().nowMilliseconds() + int64_t(std::llround(reminder.delaySeconds * 1000.0));
    pending_.push_back({reminder, due});
}

ReminderService& reminders() {
    return *installed;
}

void setReminders(ReminderService* service) {
    installed = service ? service : &nullService;
}

} // namespace engine
