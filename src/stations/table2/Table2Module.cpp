#include "stations/table2/Table2Module.h"

#include "kitchen/bot/BotKitchen.h"
#include "stations/KitchenBuilding.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2KitchenBuilder.h"
#include "stations/table2/Table2Unlocks.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_CustomerManager.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table2/Table2_Stove.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupMaker.h"

namespace {

using kitchen_build::firstOf;
using kitchen_build::objectOf;

KitchenStations buildStations(engine::GameObject& kitchen) {
    Table2Kitchen food = buildTable2Kitchen(kitchen, Table2KitchenLayout{});
    // The tutorial's object numbers (TutorialSteps.h). The cup and juice steps point at what the player taps
    // (a cup in its holder, a full juice glass), the tray step at a piece on the tray, the fried-corn step at
    // the pasta on its corn stove.
    return {{
        objectOf(food.octopus),
        firstOf(food.octopusStoves),
        firstOf(food.octopusPlates),
        objectOf(food.lobster),
        firstOf(food.lobsterStoves),
        firstOf(food.lobsterPlates),
        objectOf(food.cupMaker),
        objectOf(food.cup),
        firstOf(food.juices),
        objectOf(food.cucumber),
        objectOf(food.cucumberTray),
        objectOf(food.whiteSauce),
        objectOf(food.onion),
        objectOf(food.pasta),
        objectOf(food.mince),
        firstOf(food.cornStoves),
    }};
}

} // namespace

const KitchenDesign& table2Kitchen() {
    static const KitchenDesign design{
        .unlockNames = kTable2UnlockNames,
        .tutorialLevel = kTable2TutorialLevel,
        .unlockItemTutorialLevels = kTable2UnlockItemTutorialLevels,
        .sceneName = "Kitchen 2",
        .backdrop = "bg_kitchen_2",
        .addTable = [](engine::GameObject& kitchen) -> Table* { return kitchen.addComponent<Table2>(); },
        .addCustomers = [](engine::GameObject& hub) -> CustomerManager* {
            return hub.addComponent<Table2_CustomerManager>();
        },
        .buildStations = buildStations,
        .makeBotStrategy = makeTable2BotStrategy,
    };
    return design;
}
