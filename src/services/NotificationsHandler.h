#pragma once
// Builds the game's local reminders and hands them to the installed reminder service. It sits on the
// main menu: each start of that scene drops every pending reminder (an energy reminder too) and asks for
// a fresh come-back reminder a day later, so a player who opens the game daily never sees it.
#include <string>

#include "platform/Behaviour.h"
#include "platform/ReminderService.h"

class NotificationsHandler : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(NotificationsHandler)

    // The game's display name, the title of the come-back reminder.
    static inline const std::string gameDisplayName = "Spice Street";
    static constexpr double defaultDelaySeconds = 23 * 3600;
    static constexpr double energyDelaySeconds = 10 * 60;
    static constexpr double dailyRewardDelaySeconds = 7;

    void start() override;

    // Each asks for one reminder; none can be cancelled alone. Static so the energy refill can ask for its
    // reminder from any scene.
    static void DefaultNotification();
    static void BellDailyRewNotification();
    static void MessageDailyRewNotification();

  private:
    static void send(double delaySeconds, const std::string& title, const std::string& message,
                     engine::ReminderIcon icon);
};
