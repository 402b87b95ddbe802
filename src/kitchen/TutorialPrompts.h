#pragma once
// What the kitchen asks of the tutorial: show the next step of an id, or put the prompt away.
// The scene's tutorial implements this and registers itself as `active`; a kitchen without one
// (a level that teaches nothing, a test) simply gets no prompts.
#include <string>

#include "platform/Behaviour.h"

class TutorialPrompts : public engine::Behaviour {
  public:
    virtual void sendIDForTutorial(const std::string& id) = 0;
    virtual void offTutorial() = 0;
    // Whether a prompt that is up, or about to come up, points at `object` (or at something on it).
    virtual bool isPointingAt(const engine::GameObject* /*object*/) const { return false; }
    // Whether `id` still has a step never shown: what sending it would teach.
    virtual bool hasStepToShow(const std::string& /*id*/) const { return false; }

    // The scene's tutorial; reads null once its object is gone.
    static engine::Ref<TutorialPrompts> active;
};

// Prompt calls that are safe when the scene has no tutorial.
void sendTutorialPrompt(const std::string& id);
void dismissTutorialPrompt();
bool tutorialPointsAt(const engine::GameObject* object);
bool tutorialHasStepFor(const std::string& id);
