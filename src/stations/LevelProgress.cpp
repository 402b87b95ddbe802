/*
 * Walks the sub-levels before the requested one in playing order and writes the preference keys
 * that playing them would leave. Each is recorded against its own kitchen's design, which supplies
 * the unlock names and the tutorial steps. A key is written only where the stored value is lower,
 * or still zero for a tutorial step, so a second run changes nothing.
 */
#include "stations/LevelProgress.h"

#include <algorithm>
#include <string>

#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/LevelFile.h"
#include "stations/Kitchens.h"

namespace {

using C = GameConstants;

// A missing key reads as 0, so only a value above 0 creates one.
void raiseTo(const std::string& key, int value) {
    engine::PreferenceStore& store = engine::prefs();
    if (store.getInt(key, 0) < value) store.setInt(key, value);
}

// The steps of `id` as the tutorial leaves them once each has been shown.
void markStepsShown(const TutorialStepTable* kitchenSteps, const std::string& id) {
    const auto* steps = findTutorialSteps(kitchenSteps, id);
    if (!steps) return;
    engine::PreferenceStore& store = engine::prefs();
    for (const TutorialStep& step : *steps)
        if (store.getInt(step.key, 0) == 0) store.setInt(step.key, step.shownValue);
}

bool contains(std::span<const int> list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void recordPlayed(const SubLevelData& sub, int level, int subLevel) {
    const KitchenDesign* kitchen = kitchenDesign(sub.gpNo);
    if (kitchen) {
        for (const int n : sub.unlockItems) {
            // Unlock numbers index the kitchen's name table; one outside it is skipped instead of
            // read past the end.
            if (n < 0 || n >= int(kitchen->unlockNames.size())) continue;
            raiseTo(C::unlockItemKey(kitchen->unlockNames[size_t(n)]), 1);
            raiseTo(C::unlockItemParticlesKey(kitchen->unlockNames[size_t(n)]), 1);
        }
        if (contains(kitchen->unlockItemTutorialLevels, level)) raiseTo(C::tutorialLevelKey(level), 1);
    }
    if (subLevel == 1 && contains(C::levelNumberForTutorial, level)) raiseTo(C::tutorialLevelKey(level), 1);
    const TutorialStepTable* steps = kitchen && kitchen->tutorialSteps ? &kitchen->tutorialSteps() : nullptr;
    for (const auto& customer : sub.customers)
        for (const std::string& id : customer) {
            markStepsShown(steps, id);
            // An order can have a second set of steps under its id plus "_Click"; an id without
            // steps is passed over.
            markStepsShown(steps, id + "_Click");
        }
    if (sub.sideTargetNumber != 0)
        markStepsShown(steps, "UseForSidetutprial" + std::to_string(sub.sideTargetNumber));
    raiseTo(C::levelNumber, level);
    raiseTo(C::subLevelKey(level), subLevel);
}

} // namespace

void recordEarlierLevelsAsPlayed(const LevelDocument& levels, int level, int subLevel) {
    for (int l = 1; l <= level && l <= levels.levelCount(); ++l)
        for (int s = 1; s <= levels.subLevelCount(l); ++s) {
            // Stops before the target itself: for 16, 3 the last one recorded is 16-2, and for 1,
            // 1 there is none.
            if (l == level && s >= subLevel) return;
            recordPlayed(levels.subLevel(l, s), l, s);
        }
}
