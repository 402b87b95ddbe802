/*
 * Keeps a wait as one due instant in milliseconds and works out the seconds left from the clock
 * whenever asked. start() or restore() sets that instant; save() writes it back as an instant plus
 * whole seconds, and does nothing unless a wait is running.
 */
#include "progression/RealTimeCountdown.h"

#include <algorithm>
#include <cstdint>

#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"
#include "progression/CountdownClock.h"

RealTimeCountdown::RealTimeCountdown(std::string runningKey, std::string instantKey, std::string secondsKey,
                                     int lengthSeconds)
    : runningKey_(std::move(runningKey)), instantKey_(std::move(instantKey)),
      secondsKey_(std::move(secondsKey)), lengthSeconds_(lengthSeconds) {}

void RealTimeCountdown::start() {
    const int64_t now = countdown_clock::now();
    running_ = true;
    // Widened to 64 bits before the multiplication, since a 32-bit product would overflow for
    // lengths above 2147483 seconds.
    dueMilliseconds_ = now + int64_t(lengthSeconds_) * 1000;
    auto& p = engine::prefs();
    engine::StoreTransaction started(p);
    countdown_clock::remember();
    p.setInt(secondsKey_, lengthSeconds_);
    p.setString(instantKey_, engine::formatInstant(now));
    p.setInt(runningKey_, 1);
}

bool RealTimeCountdown::restore() {
    auto& p = engine::prefs();
    running_ = p.getInt(runningKey_, 0) == 1;
    if (!running_) return false;
    countdown_clock::remember();
    const int64_t now = countdown_clock::now();
    // An instant after now can only come from an edited save; it counts as now.
    const int64_t savedAt = std::min(now, engine::parseInstant(p.getString(instantKey_, ""), now));
    // With 1800 seconds stored 10 minutes ago, 1200 are left. A negative stored number counts as
    // 0, which makes the wait due at once.
    const int64_t due = savedAt + int64_t(std::max(0, p.getInt(secondsKey_, 0))) * 1000;
    // The wait is cut to the full length from now, which also applies when the length has become
    // shorter since the save.
    dueMilliseconds_ = std::min(due, now + int64_t(lengthSeconds_) * 1000);
    return true;
}

void RealTimeCountdown::save() const {
    if (!running_) return;
    // Rounded up: with 59.4 seconds to go this is 60, and the instant written below lies 0.6
    // seconds before now, so that the two add up to the exact due instant.
    const int left = remainingSeconds();
    auto& p = engine::prefs();
    // The stored pair already names this due instant when nothing re-based it: saving again costs a sync.
    const int64_t storedDue = engine::parseInstant(p.getString(instantKey_, ""), INT64_MIN / 2) +
                              int64_t(p.getInt(secondsKey_, 0)) * 1000;
    engine::StoreTransaction saved(p);
    countdown_clock::remember();
    if (storedDue == dueMilliseconds_) return;
    // The instant that goes with a whole number of seconds left, so nothing is rounded away.
    p.setString(instantKey_, engine::formatInstant(dueMilliseconds_ - int64_t(left) * 1000));
    p.setInt(secondsKey_, left);
}

void RealTimeCountdown::stop() {
    running_ = false;
    engine::prefs().setInt(runningKey_, 0);
}

int RealTimeCountdown::remainingSeconds() const {
    if (!running_) return 0;
    const int64_t left = dueMilliseconds_ - countdown_clock::now();
    // 1 and 1000 milliseconds both give 1 second, 1001 give 2. So 0 appears only once the due
    // instant has been reached.
    return left <= 0 ? 0 : int((left + 999) / 1000);
}

// The leading part is not padded: 65 gives "1:05" and 2980 gives "49:40". Negative input is shown
// as "0:00".
std::string RealTimeCountdown::label(int seconds) {
    seconds = std::max(0, seconds);
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const int hours = seconds / 3600, minutes = seconds % 3600 / 60;
    if (hours == 0) return std::to_string(minutes) + ":" + twoDigits(seconds % 60);
    return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
}
