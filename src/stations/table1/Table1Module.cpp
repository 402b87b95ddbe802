/*
 * Packs the first kitchen into one KitchenDesign record: its names, its tutorial levels, and the
 * functions that add its components and build its stations. `buildStations` runs the kitchen
 * builder with the default layout, then files the results under the tutorial's Object numbers, so
 * that a tutorial step can name its target by index. `table1Kitchen` hands out the same record on
 * each call.
 */
#include "stations/table1/Table1Module.h"

#include "kitchen/bot/BotKitchen.h"
#include "stations/KitchenBuilding.h"
#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_Chatti.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_Jug.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1KitchenBuilder.h"
#include "stations/table1/Table1Tutorial.h"
#include "stations/table1/Table1Unlocks.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_CustomerManager.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"

namespace {

using kitchen_build::firstOf;
using kitchen_build::objectOf;
using namespace table1_tutorial;

KitchenStations buildStations(engine::GameObject& kitchen) {
    Table1Kitchen food = buildTable1Kitchen(kitchen, Table1KitchenLayout{});
    // What the tutorial's steps point at (Table1Tutorial.h); the first of each kind is the one a new player
    // has. The drink steps point at what the player taps: a cake in its holder, a full juice glass.
    KitchenStations out;
    // Indexing does not grow a list, so both lists get their full length before the writes below.
    // An Object added to the enum without a line here would leave a default entry in its slot.
    out.tutorialObjects.resize(ObjectCount);
    auto& o = out.tutorialObjects;
    o[Steak] = objectOf(food.steak);
    o[SteakStove] = firstOf(food.steakStoves);
    o[SteakPlate] = firstOf(food.steakPlates);
    o[Tikka] = objectOf(food.tikka);
    o[TikkaStove] = firstOf(food.tikkaStoves);
    o[TikkaPlate] = firstOf(food.tikkaPlates);
    o[Cake] = objectOf(food.cake);
    o[Juice] = firstOf(food.juices);
    o[Roti] = objectOf(food.roti);
    o[Poori] = objectOf(food.poori);
    o[Lettuce] = objectOf(food.lettuce);
    o[Tomato] = objectOf(food.tomato);
    o[BrownSauce] = objectOf(food.brownSauce);
    o[RedSauce] = objectOf(food.redSauce);
    // What each is called in the prompt that points at it.
    out.tutorialNames.resize(ObjectCount);
    // Names share the index of `o`, so an object and its name must be set under the same
    // enumerator. The stove entries name the cooked food the player taps there, not the stove.
    auto& n = out.tutorialNames;
    n[Steak] = "Drum Stick";
    n[SteakStove] = "cooked Drum Stick";
    n[SteakPlate] = "plate";
    n[Tikka] = "Fish";
    n[TikkaStove] = "cooked Fish";
    n[TikkaPlate] = "plate";
    n[Cake] = "cake";
    n[Juice] = "glass";
    n[Roti] = "Roti";
    n[Poori] = "Poori";
    n[Lettuce] = "Lettuce Salad";
    n[Tomato] = "Tomato Salad";
    n[BrownSauce] = "Brown Sauce";
    n[RedSauce] = "Red Sauce";
    return out;
}

} // namespace

const KitchenDesign& table1Kitchen() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The designated initializers have to stay in the order in which KitchenDesign declares its
    // members.
    static const KitchenDesign design{
        .unlockNames = kTable1UnlockNames,
        .tutorialLevel = kTable1TutorialLevel,
        .unlockItemTutorialLevels = kTable1UnlockItemTutorialLevels,
        .sceneName = "Kitchen 1",
        .backdrop = "bg_kitchen_1",
        .restaurantName = "Spice Street Diner",
        .addTable = addAs<Table, Table1>,
        .addCustomers = addAs<CustomerManager, Table1_CustomerManager>,
        .buildStations = buildStations,
        .tutorialSteps = table1_tutorial::steps,
        .makeBotStrategy = makeTable1BotStrategy,
    };
    return design;
}
