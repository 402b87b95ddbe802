#include "stations/table2/Table2Module.h"

#include "kitchen/bot/BotKitchen.h"
#include "stations/KitchenBuilding.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2KitchenBuilder.h"
#include "stations/table2/Table2Tutorial.h"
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
using namespace table2_tutorial;

KitchenStations buildStations(engine::GameObject& kitchen) {
    Table2Kitchen food = buildTable2Kitchen(kitchen, Table2KitchenLayout{});
    // What the tutorial's steps point at (Table2Tutorial.h). The cup and juice steps point at what the player
    // taps (a cup in its holder, a full juice glass), the tray step at a piece on the tray, the fried-corn
    // step at the pasta on its corn stove.
    KitchenStations out;
    out.tutorialObjects.resize(ObjectCount);
    auto& o = out.tutorialObjects;
    o[Octopus] = objectOf(food.octopus);
    o[OctopusStove] = firstOf(food.octopusStoves);
    o[OctopusPlate] = firstOf(food.octopusPlates);
    o[Lobster] = objectOf(food.lobster);
    o[LobsterStove] = firstOf(food.lobsterStoves);
    o[LobsterPlate] = firstOf(food.lobsterPlates);
    o[CupMaker] = objectOf(food.cupMaker);
    o[Cup] = objectOf(food.cup);
    o[Juice] = firstOf(food.juices);
    o[Cucumber] = objectOf(food.cucumber);
    o[CucumberTray] = objectOf(food.cucumberTray);
    o[WhiteSauce] = objectOf(food.whiteSauce);
    o[Onion] = objectOf(food.onion);
    o[Pasta] = objectOf(food.pasta);
    o[Mince] = objectOf(food.mince);
    o[CornStove] = firstOf(food.cornStoves);
    // What each is called in the prompt that points at it.
    out.tutorialNames.resize(ObjectCount);
    auto& n = out.tutorialNames;
    n[Octopus] = "Octopus";
    n[OctopusStove] = "cooked Octopus";
    n[OctopusPlate] = "plate";
    n[Lobster] = "Lobster";
    n[LobsterStove] = "cooked Lobster";
    n[LobsterPlate] = "plate";
    n[CupMaker] = "Veggie Cup Maker";
    n[Cup] = "Veggie Cup";
    n[Juice] = "glass";
    n[Cucumber] = "Cucumber";
    n[CucumberTray] = "cut Cucumber";
    n[WhiteSauce] = "White Sauce";
    n[Onion] = "Onion Rings";
    n[Pasta] = "Pasta";
    n[Mince] = "Mince";
    n[CornStove] = "fried corn";
    return out;
}

} // namespace

const KitchenDesign& table2Kitchen() {
    static const KitchenDesign design{
        .unlockNames = kTable2UnlockNames,
        .tutorialLevel = kTable2TutorialLevel,
        .unlockItemTutorialLevels = kTable2UnlockItemTutorialLevels,
        .sceneName = "Kitchen 2",
        .backdrop = "bg_kitchen_2",
        .restaurantName = "Harbour Grill",
        .addTable = addAs<Table, Table2>,
        .addCustomers = addAs<CustomerManager, Table2_CustomerManager>,
        .buildStations = buildStations,
        .tutorialSteps = table2_tutorial::steps,
        .makeBotStrategy = makeTable2BotStrategy,
    };
    return design;
}
