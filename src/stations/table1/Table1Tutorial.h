#pragma once
// The first kitchen's tutorial: the objects its steps point at, by name, and its steps by tutorial id.
#include "kitchen/tutorial/TutorialSteps.h"

namespace table1_tutorial {

// What each step highlights; the kitchen's module lists its objects in this order
// (Tutorial::objectsForTutorial).
enum Object : int {
    Steak,
    SteakStove,
    SteakPlate,
    Tikka,
    TikkaStove,
    TikkaPlate,
    Cake,
    Juice,
    Roti,
    Poori,
    Lettuce,
    Tomato,
    BrownSauce,
    RedSauce,
    ObjectCount,
};
static_assert(ObjectCount <= kSideTargetHintObject, "the side-target hint keeps a number of its own");

const TutorialStepTable& steps();

} // namespace table1_tutorial
