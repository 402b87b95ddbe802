#pragma once
// The second kitchen's tutorial: the objects its steps point at, by name, and its steps by tutorial id.
#include "kitchen/tutorial/TutorialSteps.h"

namespace table2_tutorial {

// What each step highlights; the kitchen's module lists its objects in this order
// (Tutorial::objectsForTutorial).
enum Object : int {
    Octopus,
    OctopusStove,
    OctopusPlate,
    Lobster,
    LobsterStove,
    LobsterPlate,
    CupMaker,
    Cup,
    Juice,
    Cucumber,
    CucumberTray,
    WhiteSauce,
    Onion,
    Pasta,
    Mince,
    CornStove,
    ObjectCount,
};
static_assert(ObjectCount <= kSideTargetHintObject, "the side-target hint keeps a number of its own");

const TutorialStepTable& steps();

} // namespace table2_tutorial
