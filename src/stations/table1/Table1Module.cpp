#include "stations/table1/Table1Module.h"

#include "kitchen/bot/BotKitchen.h"
#include "stations/KitchenBuilding.h"
#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_Chatti.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_Jug.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1KitchenBuilder.h"
#include "stations/table1/Table1Unlocks.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_CustomerManager.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"

namespace {

using kitchen_build::firstOf;
using kitchen_build::objectOf;

KitchenStations buildStations(engine::GameObject& kitchen) {
    Table1Kitchen food = buildTable1Kitchen(kitchen, Table1KitchenLayout{});
    // The tutorial points at the stations by number; the first of each kind is the one a new player has.
    // The drink steps point at what the player taps: a cake in its holder, a full juice glass.
    return {{
        objectOf(food.steak),
        firstOf(food.steakStoves),
        firstOf(food.steakPlates),
        objectOf(food.tikka),
        firstOf(food.tikkaStoves),
        firstOf(food.tikkaPlates),
        objectOf(food.cake),
        firstOf(food.juices),
        objectOf(food.roti),
        objectOf(food.poori),
        objectOf(food.lettuce),
        objectOf(food.tomato),
        objectOf(food.brownSauce),
        objectOf(food.redSauce),
    }};
}

} // namespace

const KitchenDesign& table1Kitchen() {
    static const KitchenDesign design{
        .unlockNames = kTable1UnlockNames,
        .tutorialLevel = kTable1TutorialLevel,
        .unlockItemTutorialLevels = kTable1UnlockItemTutorialLevels,
        .sceneName = "Kitchen 1",
        .backdrop = "bg_kitchen_1",
        .addTable = [](engine::GameObject& kitchen) -> Table* { return kitchen.addComponent<Table1>(); },
        .addCustomers = [](engine::GameObject& hub) -> CustomerManager* {
            return hub.addComponent<Table1_CustomerManager>();
        },
        .buildStations = buildStations,
        .makeBotStrategy = makeTable1BotStrategy,
    };
    return design;
}
