/*
 * Turns a reminder into a command line that shows a notification, and arranges for that command to
 * run after a delay. schedule() builds the command first, then tries a systemd user timer and
 * falls back to a detached process when no timer was started. The two routes are cancelled
 * differently: timers by a unit name derived from the state directory, processes by a number in a
 * file that they poll. cancelAll() does both, so nobody has to remember which route a reminder
 * took. The detached process enters at runReminderWaiter() and finally replaces itself with the
 * notification command.
 */
#include "platform/sdl/DesktopReminderService.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace host {

namespace {

const char* kCancelFileName = "reminders-cancelled";
const char* kAppName = "Spice Street";

// Freedesktop icon names closest to a phone's stock bell, heart and message icons.
const char* iconName(engine::ReminderIcon icon) {
    switch (icon) {
    case engine::ReminderIcon::Bell:
        return "appointment-soon";
    case engine::ReminderIcon::Heart:
        return "emblem-favorite";
    case engine::ReminderIcon::Message:
        return "mail-unread";
    }
    // Reached for a value that no case names, so the caller still gets a usable icon name.
    return "appointment-soon";
}

// Wall-clock time, because startWaiter() passes the due time as text to another process, which
// compares it with its own reading of the same clock.
int64_t unixMillisecondsNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A file that cannot be opened gives an empty string, just like an empty first line; both callers
// take that as generation 0.
std::string readFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Succeeds when strtoll uses the text up to its end: "12" gives 12, "12x" fails on the leftover x,
// and a number too large for long long fails through errno. errno is cleared first because strtoll
// leaves it alone on success. After a failure `out` may still have been overwritten.
bool parseWhole(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

} // namespace

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path && *path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry means the current directory; it is skipped, so the folder the game
        // was started from is not searched that way.
        if (dir.empty()) continue;
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Quotes and backslashes get a backslash in front, since a bare one would end or change the
// literal: a"b becomes "a\"b".
std::string gvariantString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::vector<std::string> desktopNotificationCommand(const engine::Reminder& reminder,
                                                    const ProgramFinder& find) {
    const std::string icon = iconName(reminder.smallIcon);
    if (std::string notifySend = find("notify-send"); !notifySend.empty()) {
        std::vector<std::string> argv = {notifySend, std::string("--app-name=") + kAppName, "--icon=" + icon};
        if (reminder.sound) argv.push_back("--hint=string:sound-name:message-new-instant");
        argv.push_back(reminder.title);
        argv.push_back(reminder.message);
        return argv;
    }
    if (std::string gdbus = find("gdbus"); !gdbus.empty()) {
        const std::string hints = reminder.sound ? "{'sound-name': <'message-new-instant'>}" : "@a{sv} {}";
        // Notify takes its arguments by position: application name, id of a notification to
        // replace (0 for a new one), icon, title, body, actions, hints and timeout, where -1
        // leaves the duration to the server. The empty list and dictionary carry a type prefix
        // because their element types cannot be told from their content.
        return {gdbus,
                "call",
                "--session",
                "--dest=org.freedesktop.Notifications",
                "--object-path=/org/freedesktop/Notifications",
                "--method=org.freedesktop.Notifications.Notify",
                gvariantString(kAppName),
                "0",
                gvariantString(icon),
                gvariantString(reminder.title),
                gvariantString(reminder.message),
                "@as []",
                hints,
                "-1"};
    }
    return {};
}

namespace {

// The pointers lead into the strings of `args`, so that vector must stay alive and unchanged while
// the result is in use. The closing null marks the end of the list for the spawn and exec calls.
std::vector<char*> argumentPointers(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// Starts `args` with stdio on /dev/null, in a session of its own when `ownSession`; the child's id, or 0.
pid_t spawnQuietly(std::vector<std::string> args, bool ownSession) {
    std::vector<char*> argv = argumentPointers(args);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These opens take place in the child, so the game keeps its own stdin, stdout and stderr.
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownSession) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        // posix_spawn returns its error instead of setting errno. It is stored after the two
        // destroy calls, so they cannot overwrite what startWaiter() prints.
        errno = failed;
        return 0;
    }
    return pid;
}

} // namespace

// Blocks until the program ends. Death by a signal gives -1 as well, so a caller that tests for 0
// takes it as a failure.
int runQuietly(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    const pid_t pid = spawnQuietly(argv, false);
    if (pid == 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The path is made absolute and normalised first, so /a/x/../save and /a/save give the same
// prefix. Scheduling and cancelling must both use this function, or the stop pattern would miss
// the timers.
std::string reminderUnitPrefix(const std::string& stateDirectory) {
    // FNV-1a: short, stable across runs and builds, and only letters and digits in the name.
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : fs::absolute(stateDirectory).lexically_normal().string()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("spice-street-reminder-") + hex;
}

DesktopReminderService::DesktopReminderService(std::string stateDirectory, std::string waiter,
                                               CommandBuilder command, ProgramFinder find, CommandRunner run)
    : stateDirectory_(std::move(stateDirectory)), waiter_(std::move(waiter)), command_(std::move(command)),
      find_(std::move(find)), run_(std::move(run)) {
    if (waiter_.empty()) {
        std::error_code ec;
        // If the link cannot be read the path stays empty, and schedule() then drops reminders.
        waiter_ = fs::read_symlink("/proc/self/exe", ec).string();
    }
    // The lambda is needed because default arguments are not part of a function's type. The
    // builder therefore searches with findOnPath, whatever `find` was passed in.
    if (!command_) command_ = [](const engine::Reminder& r) { return desktopNotificationCommand(r); };
    if (!find_) find_ = findOnPath;
    if (!run_) run_ = runQuietly;
}

std::string DesktopReminderService::generationFile() const {
    return (fs::path(stateDirectory_) / kCancelFileName).string();
}

long long DesktopReminderService::readGeneration() const {
    long long generation = 0;
    return parseWhole(readFirstLine(generationFile()), generation) ? generation : 0;
}

void DesktopReminderService::schedule(const engine::Reminder& reminder) {
    const std::vector<std::string> command = command_(reminder);
    // Both routes need waiter_: the timer makes its existence a condition, and the fallback starts
    // it.
    if (command.empty() || waiter_.empty()) {
        if (!saidUnavailable_)
            std::fprintf(stderr,
                         "spice-street: this desktop has no notification command (notify-send or gdbus); "
                         "reminders are off\n");
        saidUnavailable_ = true;
        return;
    }
    const double delay = std::max(0.0, reminder.delaySeconds);
    if (!scheduleTimer(delay, command)) startWaiter(delay, command);
}

// True means that systemd-run accepted the timer, not that anything was shown yet. A missing
// program and a nonzero exit both give false, which sends schedule() to the waiter.
bool DesktopReminderService::scheduleTimer(double delaySeconds, const std::vector<std::string>& command) {
    const std::string systemdRun = find_("systemd-run");
    if (systemdRun.empty()) return false;
    // Unique among this save's timers, also across game starts (a stopped timer's name is free again).
    const std::string unit = reminderUnitPrefix(stateDirectory_) + "-" +
                             std::to_string(unixMillisecondsNow()) + "-" + std::to_string(++timersStarted_);
    // The delay is rounded up to whole seconds, so 0.2 becomes 1s and the reminder is not early.
    // The "--" ends systemd-run's own options; without it, options of the notification command
    // could be read as its own.
    std::vector<std::string> args = {systemdRun, "--user", "--quiet", "--collect", "--unit=" + unit,
                                     "--on-active=" + std::to_string(std::llround(std::ceil(delaySeconds))) +
                                         "s",
                                     "--timer-property=AccuracySec=1s",
                                     // A game removed meanwhile reminds of nothing.
                                     "--property=ConditionPathExists=" + waiter_, "--"};
    args.insert(args.end(), command.begin(), command.end());
    return run_(args) == 0;
}

void DesktopReminderService::startWaiter(double delaySeconds, const std::vector<std::string>& command) {
    const int64_t due = unixMillisecondsNow() + int64_t(std::llround(delaySeconds * 1000.0));
    // The generation is read at this moment, so a later cancelAll() makes this waiter outdated
    // while reminders scheduled after it carry the new number.
    std::vector<std::string> args = {waiter_, kReminderWaiterFlag, std::to_string(due), generationFile(),
                                     std::to_string(readGeneration())};
    args.insert(args.end(), command.begin(), command.end());
    const pid_t pid = spawnQuietly(args, true);
    if (pid == 0) {
        std::fprintf(stderr, "spice-street: cannot start a reminder: %s\n", std::strerror(errno));
        return;
    }
    // The waiter hands its job to a child of its own and returns at once, so nothing is left to reap.
    int status = 0;
    waitpid(pid, &status, 0);
}

void DesktopReminderService::cancelAll() {
    // The star is expanded by systemctl against its loaded units, as no shell is involved. The
    // exit status is not used: the file below must change in either case.
    if (const std::string systemctl = find_("systemctl"); !systemctl.empty())
        run_({systemctl, "--user", "--quiet", "stop", reminderUnitPrefix(stateDirectory_) + "-*.timer"});
    std::error_code ec;
    fs::create_directories(stateDirectory_, ec);
    const std::string path = generationFile();
    // The number goes to a side file that is then renamed over the old one. A waiter polling at
    // that moment finds the old or the new number, not a truncated file, which it would read as
    // generation 0.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << readGeneration() + 1 << "\n";
        if (!out) return;
    }
    fs::rename(temporary, path, ec);
}

// The closure keeps its own copies and reads the file again on each call. With no file, a waiter
// started with "0" is still wanted; after the first cancelAll() the file holds "1" and it is not.
std::function<bool()> reminderStillWanted(const std::string& cancelFile, const std::string& generation) {
    return [cancelFile, generation] {
        const std::string now = readFirstLine(cancelFile);
        return (now.empty() ? std::string("0") : now) == generation;
    };
}

// Cancellation is tested before the time, so a reminder that is both due and cancelled is not
// shown. The time left is computed anew in each round, so late wake-ups do not add up: with 2500
// ms left the pauses are about 1000, 1000 and 500.
bool waitUntilDue(int64_t due, const std::function<bool()>& stillWanted, const std::function<int64_t()>& now,
                  const std::function<void(int64_t)>& pause) {
    for (;;) {
        if (!stillWanted()) return false;
        const int64_t left = due - now();
        if (left <= 0) return true;
        pause(std::min<int64_t>(left, 1000));
    }
}

int runReminderWaiter(const std::vector<std::string>& args) {
    long long due = 0;
    // Four arguments are the least that leaves a program in `command`; with fewer, execv would get
    // a null path.
    if (args.size() < 4 || !parseWhole(args[0], due)) return 2;
    const std::string cancelFile = args[1];
    const std::string generation = args[2];
    std::vector<std::string> command(args.begin() + 3, args.end());

    // Detach: the parent returns to the game at once; the child is adopted by init and outlives it.
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child > 0) return 0;

    // A package removed meanwhile takes the binary with it: its reminders go too.
    std::error_code ec;
    // The path is read before the wait because Linux changes the link's text once the binary is
    // deleted. If it cannot be read, the cancel file alone decides.
    const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
    const auto wanted = reminderStillWanted(cancelFile, generation);
    const bool show = waitUntilDue(
        due, [&] { return (self.empty() || access(self.c_str(), X_OK) == 0) && wanted(); }, unixMillisecondsNow,
        [](int64_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); });
    // _exit skips the exit handlers and buffered output that fork copied from the parent.
    if (!show) _exit(0);
    std::vector<char*> argv = argumentPointers(command);
    // execv does not search PATH, so the first element must be a path, as findOnPath returns. It
    // comes back only on failure, and 127 is the shell's usual code for a command that was not
    // found.
    execv(argv[0], argv.data());
    _exit(127);
}

} // namespace host
