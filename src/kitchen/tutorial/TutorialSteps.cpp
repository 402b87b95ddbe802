/*
 * Supplies the steps of a tutorial id and records in the preference store which of them were
 * shown. Showing a step writes its value and adds its key to the open lesson's list. At a run's
 * start the listed keys go back to 0 and the list is emptied, while a won run only empties the
 * list.
 */
#include "kitchen/tutorial/TutorialSteps.h"

#include <sstream>

#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"

namespace {

using G = GameConstants;

// The side-target hints, sent by the target bar of every kitchen.
TutorialStepTable buildSharedSteps() {
    TutorialStepTable steps;
    for (int n = 1; n <= 3; ++n)
        steps["UseForSidetutprial" + std::to_string(n)] = {
            {G::sideTargetTutorialKey(n), G::sideTargetText[size_t(n)], kSideTargetHintObject, 1}};
    return steps;
}

} // namespace

TutorialStep tutorialStep(const std::string& key, int promptNumber, int objectNumber, int shownValue) {
    return {key, G::tutorialText[size_t(promptNumber)], objectNumber, shownValue};
}

const TutorialStepTable& sharedTutorialSteps() {
    static const TutorialStepTable steps = buildSharedSteps();
    return steps;
}

void markStepShown(const TutorialStep& step) {
    engine::PreferenceStore& store = engine::prefs();
    store.setInt(step.key, step.shownValue);
    // The list holds one key per line, so a key must not contain a line break.
    const std::string open = store.getString(kOpenLessonKey);
    store.setString(kOpenLessonKey, open.empty() ? step.key : open + "\n" + step.key);
}

void reopenUnfinishedLesson() {
    engine::PreferenceStore& store = engine::prefs();
    std::istringstream open(store.getString(kOpenLessonKey));
    for (std::string key; std::getline(open, key);)
        if (!key.empty()) store.setInt(key, 0);
    closeLesson();
}

void closeLesson() {
    engine::PreferenceStore& store = engine::prefs();
    if (!store.getString(kOpenLessonKey).empty()) store.setString(kOpenLessonKey, "");
}

const std::vector<TutorialStep>* findTutorialSteps(const TutorialStepTable* kitchen, const std::string& id) {
    // The kitchen's table is searched first, so an id found in both gets the kitchen's steps. The
    // returned pointer is valid only as long as that table entry.
    for (const TutorialStepTable* table : {kitchen, &sharedTutorialSteps()}) {
        if (!table) continue;
        auto it = table->find(id);
        if (it != table->end()) return &it->second;
    }
    return nullptr;
}
