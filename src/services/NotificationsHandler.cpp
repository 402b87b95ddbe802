/*
 * Turns each kind of reminder into a delay, a title, a message and an icon, and passes them to
 * send(), where the reminder is filled in, localized and scheduled.
 */
#include "services/NotificationsHandler.h"

#include <limits>

#include "platform/Catalog.h"
#include "platform/Random.h"

void NotificationsHandler::start() {
    // Cancelling comes first; the other way round, the reminder just asked for would be dropped
    // with the old ones.
    engine::reminders().cancelAll();
    DefaultNotification();
}

void NotificationsHandler::DefaultNotification() {
    send(defaultDelaySeconds, gameDisplayName, "Customer are hungry! Please serve them!",
         engine::ReminderIcon::Heart);
}

void NotificationsHandler::BellDailyRewNotification() {
    send(energyDelaySeconds, "Energy Restored", "Come and serve the Customers!", engine::ReminderIcon::Bell);
}

void NotificationsHandler::MessageDailyRewNotification() {
    send(dailyRewardDelaySeconds, "Daily Reward", "GO Grab Your Daily Reward", engine::ReminderIcon::Message);
}

void NotificationsHandler::send(double delaySeconds, const std::string& title, const std::string& message,
                                engine::ReminderIcon icon) {
    engine::Reminder reminder;
    // A new random id per call, not kept anywhere, so no caller can later name this reminder to
    // the service.
    reminder.id = engine::random().range(0, std::numeric_limits<int32_t>::max());
    reminder.delaySeconds = delaySeconds;
    // Shown while the game is closed, so in the language it was last shown in.
    reminder.title = engine::localized(title);
    reminder.message = engine::localized(message);
    reminder.ticker = "Ticker";
    reminder.smallIcon = icon;
    reminder.smallIconColor = engine::Color::rgba(0, 128, 0);
    reminder.largeIcon = "app_icon";
    engine::reminders().schedule(reminder);
}
