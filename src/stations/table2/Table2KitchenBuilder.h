#pragma once
// Builds the food side of the second kitchen: the octopus, lobster and corn stoves, the octopus and lobster
// plates, the shelf (octopus with its rolling board, mince, onion, cucumber with its tray, lobster, pasta,
// white sauce), the juice jug with its glasses, the vegetable cup maker with its holders, and the bin, wired
// to the level controller `Table2` on `root` (made there when `root` has none). Customers and the HUD are
// not built here.
//
//   Table2Kitchen kitchen = buildTable2Kitchen(sceneRoot, Table2KitchenLayout{});
//   kitchen.table->UpgradeAllItems();   // what the level start does: applies the stored upgrade steps
#include <array>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

class Table2;
class Table2_ItemManager;
class Table2_StoveManager;
class Table2_PlateManager;
class Table2_ReadyToServeItemHolderManager;
class MakerManager;
class Dustbin;
class Table2_Octopus;
class Table2_Lobster;
class Table2_Pasta;
class Table2_Mince;
class Table2_Salad_Onion;
class Table2_Sauce_White;
class Table2_Salad_Cucumber;
class Table2_Cucumber_Plate;
class Table2_OctopusStove;
class Table2_LobsterStove;
class Table2_CornStove;
class Table2_OctopusPlate;
class Table2_LobsterPlate;
class Table2_Jug;
class Table2_Juice;
class Table2_JuiceHolder;
class Table2_Vegi_CupMaker;
class Table2_VegiCup;
class Table2_Vegi_CupHolder;

// Where everything stands on the 1280 x 720 canvas. Customers use the top third; the serving counter carries
// the plates and the cup holders; the work surface below carries the stoves and the cup maker; the shelf at
// the bottom the raw items, the add-ons, the cucumber tray and the juice glasses. Each station has three
// units, bought one by one (unlock numbers 0, 1, 2).
struct Table2KitchenLayout {
    using V = engine::Vec2;
    // Every station and shelf item is drawn at this scale of its art; the pasta pots are smaller.
    float stationScale = 0.66f;
    float cornStoveScale = 0.56f;

    std::array<V, 3> octopusPlates{{{215, 385}, {335, 385}, {455, 385}}};
    std::array<V, 3> cupHolders{{{565, 392}, {640, 392}, {715, 392}}};
    std::array<V, 3> lobsterPlates{{{840, 385}, {965, 385}, {1090, 385}}};

    std::array<V, 3> octopusStoves{{{72, 528}, {192, 528}, {312, 528}}};
    V cupMaker{440, 520};
    std::array<V, 3> cornStoves{{{562, 532}, {662, 532}, {762, 532}}};
    std::array<V, 3> lobsterStoves{{{884, 528}, {1004, 528}, {1124, 528}}};
    V jugHome{1222, 520};

    V octopus{70, 652}, mince{172, 658}, onion{258, 658}, cucumber{352, 652};
    V cucumberTray{488, 664};
    V dustbin{612, 648};
    V lobster{712, 652}, pasta{806, 655}, whiteSauce{900, 658};
    std::array<V, 3> juiceHolders{{{1010, 680}, {1090, 680}, {1170, 680}}};

    // Seconds of each leg of a cup's flight to its holder.
    float holderReachingTime = 0.25f;
};

// Refs to what the builder made, in search order where order matters.
struct Table2Kitchen {
    engine::Ref<engine::GameObject> root;
    engine::Ref<Table2> table;
    engine::Ref<Table2_ItemManager> itemManager;
    engine::Ref<Table2_StoveManager> stoveManager;
    engine::Ref<Table2_PlateManager> plateManager;
    engine::Ref<MakerManager> makerManager;
    engine::Ref<Table2_ReadyToServeItemHolderManager> holderManager;
    engine::Ref<Dustbin> dustbin;

    engine::Ref<Table2_Octopus> octopus;
    engine::Ref<Table2_Lobster> lobster;
    engine::Ref<Table2_Pasta> pasta;
    engine::Ref<Table2_Mince> mince;
    engine::Ref<Table2_Salad_Onion> onion;
    engine::Ref<Table2_Sauce_White> whiteSauce;
    engine::Ref<Table2_Salad_Cucumber> cucumber;
    engine::Ref<Table2_Cucumber_Plate> cucumberTray;

    std::vector<engine::Ref<Table2_OctopusStove>> octopusStoves;
    std::vector<engine::Ref<Table2_LobsterStove>> lobsterStoves;
    std::vector<engine::Ref<Table2_CornStove>> cornStoves;
    std::vector<engine::Ref<Table2_OctopusPlate>> octopusPlates;
    std::vector<engine::Ref<Table2_LobsterPlate>> lobsterPlates;

    engine::Ref<Table2_Jug> jug;
    std::vector<engine::Ref<Table2_JuiceHolder>> juiceHolders;
    std::vector<engine::Ref<Table2_Juice>> juices;
    engine::Ref<Table2_Vegi_CupMaker> cupMaker;
    engine::Ref<Table2_VegiCup> cup;
    std::vector<engine::Ref<Table2_Vegi_CupHolder>> cupHolders;

    // The objects levels unlock, by unlock item number, in the level design's order and names
    // (Table2Unlocks.h). Also set as the table's `unlockItemsbyLevel`.
    std::vector<engine::Ref<engine::GameObject>> unlockItemsbyLevel;
};

Table2Kitchen buildTable2Kitchen(engine::GameObject& root, const Table2KitchenLayout& layout);
