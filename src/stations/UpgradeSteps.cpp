#include "stations/UpgradeSteps.h"

#include <algorithm>

#include "platform/PreferenceStore.h"

int storedUpgradeStep(const std::string& key) {
    return engine::prefs().getInt(key, 0);
}

const std::string& lookAtLevel(const std::vector<std::string>& looks, int level) {
    static const std::string none;
    if (looks.empty()) return none;
    return looks[std::clamp(level, 0, int(looks.size()) - 1)];
}
