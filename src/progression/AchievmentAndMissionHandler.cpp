/*
 * Keeps integer counters in the preference store, the one Achievment reads from: a key never
 * written counts as 0, and raise() adds to what is stored. awake() and onDestroy() adopt and
 * release the shared instance.
 */
#include "progression/AchievmentAndMissionHandler.h"

#include "platform/PreferenceStore.h"
#include "platform/Singleton.h"

AchievmentAndMissionHandler* AchievmentAndMissionHandler::instance = nullptr;

int AchievmentAndMissionHandler::read(const std::string& key) {
    return engine::prefs().getInt(key, 0);
}

void AchievmentAndMissionHandler::raise(const std::string& key, int add) {
    auto& store = engine::prefs();
    store.setInt(key, store.getInt(key, 0) + add);
}

void AchievmentAndMissionHandler::awake() {
    engine::adoptSingleton(instance, this);
}

void AchievmentAndMissionHandler::onDestroy() {
    engine::releaseSingleton(instance, this);
}
