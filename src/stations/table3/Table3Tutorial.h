#pragma once
// The third kitchen's tutorial: the objects its steps point at, by name, and its steps by tutorial id.
#include "kitchen/tutorial/TutorialSteps.h"

namespace table3_tutorial {

// What each step highlights; the kitchen's module lists its objects in this order
// (Tutorial::objectsForTutorial).
enum Object : int {
    Empanada,
    EmpanadaFryer,
    EmpanadaPlate,
    Juice,
    Steamer,
    Soup,
    Chicken,
    SoupStove,
    SoupBowl,
    GreenSauce,
    RedSauce,
    Corn,
    Tomato,
    Pista,
    Mango,
    Strawberry,
    Cream,
    PieMango,
    PieStrawberry,
    IceCreamMaker,
    IceCream,
    PieMaker,
    Pie,
    ObjectCount,
};
static_assert(ObjectCount <= kSideTargetHintObject, "the side-target hint keeps a number of its own");

const TutorialStepTable& steps();

} // namespace table3_tutorial
