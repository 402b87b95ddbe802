#include "platform/ads/AdFrequencyCap.h"

#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"

namespace engine {

namespace {

int64_t now() {
    return wallClock().nowMilliseconds();
}

// An instant kept by the cap; a missing or unreadable one reads as `fallback`.
int64_t stored(const char* key, int64_t fallback) {
    return parseInstant(prefs().getString(key, ""), fallback);
}

} // namespace

AdFrequencyCap::AdFrequencyCap(Rules rules, std::function<int()> levelsDone)
    : rules_(rules), levelsDone_(std::move(levelsDone)) {}

void AdFrequencyCap::noteOpened() {
    if (!prefs().hasKey(kFirstOpenedKey)) prefs().setString(kFirstOpenedKey, formatInstant(now()));
}

bool AdFrequencyCap::allows() const {
    const int64_t t = now();
    if ((levelsDone_ ? levelsDone_() : 0) < rules_.quietLevels) return false;
    // A clock set back before an instant counts as no time since it, so the player waits rather than sees
    // more.
    const int64_t opened = stored(kFirstOpenedKey, t);
    if (millisecondsBetween(opened, t) < int64_t(rules_.quietSeconds * 1000)) return false;
    if (!prefs().hasKey(kLastShownKey)) return true;
    const int64_t last = stored(kLastShownKey, t);
    return millisecondsBetween(last, t) >= int64_t(rules_.gapSeconds * 1000);
}

void AdFrequencyCap::recordShown() {
    prefs().setString(kLastShownKey, formatInstant(now()));
}

} // namespace engine
