/*
 * Combines the wall clock with a stored latest time that remember() only moves forward.
 */
#include "progression/CountdownClock.h"

#include <algorithm>
#include <climits>

#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"

namespace countdown_clock {

namespace {

int64_t latestSeen() {
    // With nothing stored, the lowest possible instant loses every comparison, so the wall clock
    // decides.
    return engine::parseInstant(engine::prefs().getString(latestSeenKey, ""), INT64_MIN);
}

} // namespace

int64_t now() {
    return std::max(engine::wallClock().nowMilliseconds(), latestSeen());
}

void remember() {
    const int64_t wall = engine::wallClock().nowMilliseconds();
    if (wall > latestSeen()) engine::prefs().setStringRelaxed(latestSeenKey, engine::formatInstant(wall));
}

} // namespace countdown_clock
