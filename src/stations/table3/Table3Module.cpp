/*
 * Describes the third kitchen as one `KitchenDesign` and, when that design's `buildStations` runs,
 * puts its stations into the scene. Fetching the design creates no scene objects; it hands out
 * names, level numbers and functions to call later. `buildStations` runs the kitchen builder, then
 * fills two parallel lists, the objects and their prompt names, both indexed by the tutorial's
 * `Object` enum. The tutorial steps carry the same enum values, so enum, lists and steps have to
 * change together.
 */
#include "stations/table3/Table3Module.h"

#include "kitchen/bot/BotKitchen.h"
#include "stations/KitchenBuilding.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3KitchenBuilder.h"
#include "stations/table3/Table3Tutorial.h"
#include "stations/table3/Table3Unlocks.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_CustomerManager.h"
#include "stations/table3/Table3_Makers.h"
#include "stations/table3/Table3_Plate.h"
#include "stations/table3/Table3_ReadyItems.h"
#include "stations/table3/Table3_Stove.h"

namespace {

using kitchen_build::firstOf;
using kitchen_build::objectOf;
using namespace table3_tutorial;

KitchenStations buildStations(engine::GameObject& kitchen) {
    Table3Kitchen food = buildTable3Kitchen(kitchen, Table3KitchenLayout{});
    // What the tutorial's steps point at (Table3Tutorial.h). Steps about things the stations make point at
    // the template or the first station; the tutorial then finds the copy or the sibling that holds it.
    KitchenStations out;
    // Sized first because the indexed writes below do not grow a vector. A new enumerator placed
    // before `ObjectCount` widens both lists by itself, but its slots keep their default values
    // until it gets a line here and one among the names.
    out.tutorialObjects.resize(ObjectCount);
    auto& o = out.tutorialObjects;
    o[Empanada] = objectOf(food.empanada);
    o[EmpanadaFryer] = objectOf(food.empanadaFryer);
    o[EmpanadaPlate] = firstOf(food.empanadaPlates);
    o[Juice] = objectOf(food.juice);
    o[Steamer] = objectOf(food.steamer);
    o[Soup] = objectOf(food.soup);
    o[Chicken] = objectOf(food.chicken);
    o[SoupStove] = firstOf(food.soupStoves);
    o[SoupBowl] = firstOf(food.soupBowls);
    o[GreenSauce] = objectOf(food.greenSauce);
    o[RedSauce] = objectOf(food.redSauce);
    o[Corn] = objectOf(food.corn);
    o[Tomato] = objectOf(food.tomato);
    o[Pista] = objectOf(food.pista);
    o[Mango] = objectOf(food.mango);
    o[Strawberry] = objectOf(food.strawberry);
    o[Cream] = objectOf(food.cream);
    o[PieMango] = objectOf(food.pieMango);
    o[PieStrawberry] = objectOf(food.pieStrawberry);
    o[IceCreamMaker] = objectOf(food.iceCreamMaker);
    o[IceCream] = objectOf(food.iceCream);
    o[PieMaker] = objectOf(food.pieMaker);
    o[Pie] = objectOf(food.pie);
    // What each is called in the prompt that points at it.
    out.tutorialNames.resize(ObjectCount);
    auto& n = out.tutorialNames;
    n[Empanada] = "Empanada";
    // Named for what the player takes from the station, not for the station itself: the step after
    // the raw empanada highlights the fryer for the fried empanada in it. The soup stove's "cooked
    // Soup" follows the same rule.
    n[EmpanadaFryer] = "fried Empanada";
    n[EmpanadaPlate] = "plate";
    n[Juice] = "glass";
    n[Steamer] = "Chicken Steamer";
    n[Soup] = "Soup";
    n[Chicken] = "Steamed Chicken";
    n[SoupStove] = "cooked Soup";
    n[SoupBowl] = "Soup Bowl";
    n[GreenSauce] = "Green Sauce";
    n[RedSauce] = "Red Sauce";
    n[Corn] = "Corn";
    n[Tomato] = "Tomato";
    n[Pista] = "Pista scoop";
    n[Mango] = "Mango scoop";
    n[Strawberry] = "Strawberry scoop";
    n[Cream] = "Cream";
    n[PieMango] = "Mango";
    n[PieStrawberry] = "Strawberry";
    n[IceCreamMaker] = "Ice Cream Machine";
    n[IceCream] = "Ice Cream";
    n[PieMaker] = "Pie Oven";
    n[Pie] = "Pie";
    return out;
}

} // namespace

const KitchenDesign& table3Kitchen() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later callers get the same design.
    static const KitchenDesign design{
        .unlockNames = kTable3UnlockNames,
        .tutorialLevel = kTable3TutorialLevel,
        .unlockItemTutorialLevels = kTable3UnlockItemTutorialLevels,
        .sceneName = "Kitchen 3",
        .backdrop = "bg_kitchen_3",
        .restaurantName = "Sunset Sweets",
        .addTable = addAs<Table, Table3>,
        .addCustomers = addAs<CustomerManager, Table3_CustomerManager>,
        .buildStations = buildStations,
        .tutorialSteps = table3_tutorial::steps,
        .makeBotStrategy = makeTable3BotStrategy,
    };
    return design;
}
