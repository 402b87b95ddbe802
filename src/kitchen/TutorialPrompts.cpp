/*
 * Free functions that forward to the active tutorial, looked up anew on each call; without one,
 * the prompt calls do nothing and the questions answer false.
 */
#include "kitchen/TutorialPrompts.h"

engine::Ref<TutorialPrompts> TutorialPrompts::active;

void sendTutorialPrompt(const std::string& id) {
    if (auto* tutorial = TutorialPrompts::active.get()) tutorial->sendIDForTutorial(id);
}

// A null object answers false without asking the tutorial.
bool tutorialPointsAt(const engine::GameObject* object) {
    const TutorialPrompts* tutorial = TutorialPrompts::active.get();
    return tutorial && object && tutorial->isPointingAt(object);
}

bool tutorialHasStepFor(const std::string& id) {
    const TutorialPrompts* tutorial = TutorialPrompts::active.get();
    return tutorial && tutorial->hasStepToShow(id);
}

void dismissTutorialPrompt() {
    if (auto* tutorial = TutorialPrompts::active.get()) tutorial->offTutorial();
}
