/*
 * Each getter supplies a key, a default and a range; readWithin does the reading, clamping and
 * warning. The upper end for levels and keys is asked of the economy on each call.
 */
#include "state/Progress.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"

namespace progress {

// Without a level file there is no upper end to hold values to.
int lastLevel() {
    if (engine::service<GameEconomy>().levelCount() > 0) return engine::service<GameEconomy>().levelCount();
    return INT_MAX;
}

int readWithin(const std::string& key, int absent, int low, int high) {
    engine::PreferenceStore& store = engine::prefs();
    const int stored = store.getInt(key, absent);
    // The default is clamped too, so subLevels(5, -1) gives 0 for an unwritten key, not -1.
    const int value = std::clamp(stored, low, high);
    // Testing the clamp first keeps in-range reads from using up the key's single notice.
    if (value != stored && store.firstNotice("out of range: " + key))
        std::fprintf(stderr, "preferences: \"%s\" holds %d, outside %d to %d; it is read as %d\n",
                     key.c_str(), stored, low, high, value);
    return value;
}

int levelNumber() {
    return readWithin(GameConstants::levelNumber, 0, 0, lastLevel());
}

int subLevels(int level, int absent) {
    return readWithin(GameConstants::subLevelKey(level), absent, 0, 3);
}

int keyOfLevel(int level) {
    return readWithin(GameConstants::keyGotKey(level), 0, 0, 1);
}

int keys() {
    return readWithin(GameConstants::keyValue, 0, 0, lastLevel());
}

} // namespace progress
