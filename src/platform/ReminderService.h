#pragma once
// Local reminders: ask the host to show a short message some time from now, also when the game is not
// running, and to drop every reminder the game asked for. The game keeps no record of what it asked for
// and never cancels one reminder alone:
//
//   engine::Reminder r;
//   r.delaySeconds = 23 * 3600;
//   r.title = "Spice Street";
//   r.message = "Customer are hungry! Please serve them!";
//   engine::reminders().cancelAll();
//   engine::reminders().schedule(r);
//
// Until a host installs a real service, reminders() is a null service that drops every request.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DrawList.h"

namespace engine {

// The stock pictures a phone shows beside a reminder.
enum class ReminderIcon { Bell, Heart, Message };

struct Reminder {
    int id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibration = true;
    bool light = true;
    ReminderIcon smallIcon = ReminderIcon::Bell;
    Color smallIconColor = Color::rgba(0, 128, 0);
    std::string largeIcon;
};

class ReminderService {
  public:
    virtual ~ReminderService() = default;
    virtual void schedule(const Reminder& reminder) = 0;
    virtual void cancelAll() = 0;
};

// Drops every request: the game without reminders (tests, bots, tools).
class NullReminderService final : public ReminderService {
  public:
    void schedule(const Reminder&) override {}
    void cancelAll() override {}
};

// Keeps what is pending in memory, each with its due instant on the wall clock; for tests.
class RecordingReminderService final : public ReminderService {
  public:
    struct Pending {
        Reminder reminder;
        int64_t dueMilliseconds = 0;
    };
    void schedule(const Reminder& reminder) override;
    void cancelAll() override { pending_.clear(); }
    const std::vector<Pending>& pending() const { return pending_; }

  private:
    std::vector<Pending> pending_;
};

ReminderService& reminders();
// nullptr puts the null service back.
void setReminders(ReminderService* service);

} // namespace engine
