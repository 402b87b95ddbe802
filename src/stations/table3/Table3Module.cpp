#include "stations/table3/Table3Module.h"

#include "kitchen/bot/BotKitchen.h"
#include "stations/KitchenBuilding.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3KitchenBuilder.h"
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

KitchenStations buildStations(engine::GameObject& kitchen) {
    Table3Kitchen food = buildTable3Kitchen(kitchen, Table3KitchenLayout{});
    // The tutorial's object numbers (TutorialSteps.h). Steps about things the stations make point at the
    // template or the first station; the tutorial then finds the copy or the sibling that holds it.
    return {{
        objectOf(food.empanada),      objectOf(food.empanadaFryer), firstOf(food.empanadaPlates),
        objectOf(food.juice),         objectOf(food.steamer),       objectOf(food.soup),
        objectOf(food.chicken),       firstOf(food.soupStoves),     firstOf(food.soupBowls),
        objectOf(food.greenSauce),    objectOf(food.redSauce),      objectOf(food.corn),
        objectOf(food.tomato),        objectOf(food.pista),         objectOf(food.mango),
        objectOf(food.strawberry),    objectOf(food.cream),         objectOf(food.pieMango),
        objectOf(food.pieStrawberry), objectOf(food.iceCreamMaker), objectOf(food.iceCream),
        objectOf(food.pieMaker),      objectOf(food.pie),
    }};
}

} // namespace

const KitchenDesign& table3Kitchen() {
    static const KitchenDesign design{
        .unlockNames = kTable3UnlockNames,
        .tutorialLevel = kTable3TutorialLevel,
        .unlockItemTutorialLevels = kTable3UnlockItemTutorialLevels,
        .sceneName = "Kitchen 3",
        .backdrop = "bg_kitchen_3",
        .addTable = [](engine::GameObject& kitchen) -> Table* { return kitchen.addComponent<Table3>(); },
        .addCustomers = [](engine::GameObject& hub) -> CustomerManager* {
            return hub.addComponent<Table3_CustomerManager>();
        },
        .buildStations = buildStations,
        .makeBotStrategy = makeTable3BotStrategy,
    };
    return design;
}
