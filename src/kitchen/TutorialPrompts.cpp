/*
 * Forwards each prompt call to the tutorial held in `active`, and drops it when that reads null.
 */
#include "kitchen/TutorialPrompts.h"

engine::Ref<TutorialPrompts> TutorialPrompts::active;

void sendTutorialPrompt(const std::string& id) {
    if (auto* tutorial = TutorialPrompts::active.get()) tutorial->sendIDForTutorial(id);
}

void dismissTutorialPrompt() {
    if (auto* tutorial = TutorialPrompts::active.get()) tutorial->offTutorial();
}
