/*
 * Reads and adds to named counters in the preference store; between tallyUntilStored() and
 * storeTallies() additions wait in memory, and reads return the sum of both.
 */
#include "state/AchievmentAndMissionHandler.h"

#include "platform/PreferenceStore.h"
#include "platform/Service.h"

int AchievmentAndMissionHandler::read(const std::string& key) {
    const auto tallied = tallies_.find(key);
    return engine::prefs().getInt(key, 0) + (tallied == tallies_.end() ? 0 : tallied->second);
}

void AchievmentAndMissionHandler::raise(const std::string& key, int add) {
    if (tallying_) {
        tallies_[key] += add;
        return;
    }
    auto& store = engine::prefs();
    store.setInt(key, store.getInt(key, 0) + add);
}

void AchievmentAndMissionHandler::tallyUntilStored() {
    tallying_ = true;
}

void AchievmentAndMissionHandler::storeTallies() {
    // Must come before the loop: while the flag is set, raise() adds back into tallies_ and
    // nothing reaches the store.
    tallying_ = false;
    if (tallies_.empty()) return;
    engine::StoreTransaction counters;
    for (const auto& [key, add] : tallies_)
        raise(key, add);
    tallies_.clear();
}

void AchievmentAndMissionHandler::awake() {
    engine::adoptService(this);
}

void AchievmentAndMissionHandler::onDestroy() {
    engine::releaseService(this);
}
