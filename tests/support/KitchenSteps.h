#pragma once
// Every kitchen's tutorial steps in one table, for tests that send any kitchen's ids to one tutorial
// (tutorial ids are unique across kitchens); the shared side-target hints stay apart.
#include "kitchen/tutorial/TutorialSteps.h"
#include "stations/Kitchens.h"

inline const TutorialStepTable& everyKitchensSteps() {
    static const TutorialStepTable all = [] {
        TutorialStepTable steps;
        for (int gp = 0; gp < kitchenCount(); ++gp)
            if (const KitchenDesign* kitchen = kitchenDesign(gp); kitchen->tutorialSteps)
                steps.insert(kitchen->tutorialSteps().begin(), kitchen->tutorialSteps().end());
        return steps;
    }();
    return all;
}
