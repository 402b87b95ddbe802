#pragma once
// Reminders on a desktop. Where the desktop runs a systemd user manager, each reminder is a transient user
// timer named after the save ("spice-street-reminder-<save>-<n>") that runs the desktop's notification
// command (notify-send, or gdbus talking to the freedesktop notification server) once due, and only while the
// game's binary is still installed; cancelling stops the save's timers by name. Elsewhere each reminder is a
// small waiter process of our own binary that sleeps until it is due; it runs in its own session, so it
// outlives the game. Everything is started from an argument vector, never through a shell.
//
// Cancelling also writes a new number into a file in the game's data directory; every waiter checks that
// file once a second and quits when the number it was started with is gone (or its binary was removed), so
// a cancelled reminder never shows. Where the desktop has no notification command the service says so once
// on stderr and drops requests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ReminderService.h"

namespace host {

// Where a program lives on PATH; empty when it is not there.
using ProgramFinder = std::function<std::string(const std::string& program)>;
std::string findOnPath(const std::string& program);

// The argument vector that shows `reminder` on this desktop; empty when there is no notification command.
std::vector<std::string> desktopNotificationCommand(const engine::Reminder& reminder,
                                                    const ProgramFinder& find = findOnPath);

// Text as a GVariant string literal (what gdbus reads its arguments as).
std::string gvariantString(const std::string& text);

// Runs a program to its end with no input or output; its exit status, or -1 when it could not start.
using CommandRunner = std::function<int(const std::vector<std::string>& argv)>;
int runQuietly(const std::vector<std::string>& argv);

// The systemd unit name prefix of one save's reminders (the save's folder, hashed).
std::string reminderUnitPrefix(const std::string& stateDirectory);

class DesktopReminderService final : public engine::ReminderService {
  public:
    using CommandBuilder = std::function<std::vector<std::string>(const engine::Reminder&)>;
    // `stateDirectory` holds the cancel file; `waiter` is the binary started as the waiter (our own by
    // default); `command` builds what is run when due (the desktop's notification command by default);
    // `find` and `run` reach systemd-run and systemctl (PATH and a real process by default).
    explicit DesktopReminderService(std::string stateDirectory, std::string waiter = "",
                                    CommandBuilder command = nullptr, ProgramFinder find = nullptr,
                                    CommandRunner run = nullptr);

    void schedule(const engine::Reminder& reminder) override;
    void cancelAll() override;

    // The cancel file the waiters watch, and the number a waiter started now is given.
    std::string generationFile() const;
    long long readGeneration() const;

  private:
    bool scheduleTimer(double delaySeconds, const std::vector<std::string>& command);
    void startWaiter(double delaySeconds, const std::vector<std::string>& command);
    std::string stateDirectory_;
    std::string waiter_;
    CommandBuilder command_;
    ProgramFinder find_;
    CommandRunner run_;
    bool saidUnavailable_ = false;
    int timersStarted_ = 0;
};

// The waiter's wait: checks `stillWanted` at least once a second until `due` (Unix milliseconds by `now`),
// pausing with `pause`; true when the reminder is due and still wanted, false as soon as it is cancelled.
bool waitUntilDue(int64_t due, const std::function<bool()>& stillWanted, const std::function<int64_t()>& now,
                  const std::function<void(int64_t)>& pause);
// Whether the reminder started with `generation` is still wanted: the cancel file still holds it.
std::function<bool()> reminderStillWanted(const std::string& cancelFile, const std::string& generation);

// The waiter's first argument; main() hands the rest to runReminderWaiter.
inline constexpr const char* kReminderWaiterFlag = "--reminder-waiter";
// args: <due, Unix milliseconds> <cancel file> <generation> <program> [program arguments...]
int runReminderWaiter(const std::vector<std::string>& args);

} // namespace host
