#pragma once
// Builds the food side of the first kitchen: stoves, plates, the shelf of raw items and add-ons, the juice
// jug with its glasses, the lassi pot with its glasses, the cake maker with its holders, and the bin, wired
// to the level controller `Table1` on `root` (made there when `root` has none). Customers and the HUD are not
// built here.
//
//   Table1Kitchen kitchen = buildTable1Kitchen(sceneRoot, Table1KitchenLayout{});
//   kitchen.table->UpgradeAllItems();   // what the level start does: applies the stored upgrade steps
#include <array>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

class Table1;
class Table1_ItemManager;
class Table1_StoveManager;
class Table1_PlateManager;
class Table1_ReadyToServeItemHolderManager;
class MakerManager;
class Dustbin;
class Table1_Steak;
class Table1_Tikka;
class Table1_Roti;
class Table1_Poori;
class Table1_Salad_Lettuce;
class Table1_Salad_Tomato;
class Table1_Sauce_Brown;
class Table1_Sauce_Red;
class Table1_SteakStove;
class Table1_TikkaStove;
class Table1_SteakPlate;
class Table1_TikkaPlate;
class Table1_Jug;
class Table1_Chatti;
class Table1_CakeMaker;
class Table1_Cake;
class Table1_SoupHolder;
class Table1_LassiHolder;
class Tabl1_CakeHolder;
class Table1_Juice;
class Table1_LassiGlass;

// Where everything stands on the 1280 x 720 canvas. Customers use the top third; the serving counter
// (y 318-420) carries the plates and the cake holders; the work surface below carries the stoves, the
// makers and the shelf. Each station has three units, bought one by one (unlock numbers 0, 1, 2).
struct Table1KitchenLayout {
    using V = engine::Vec2;
    // Every station and shelf item is drawn at this scale of its art.
    float stationScale = 0.68f;

    std::array<V, 3> steakPlates{{{190, 385}, {315, 385}, {440, 385}}};
    std::array<V, 3> cakeHolders{{{565, 392}, {640, 392}, {715, 392}}};
    std::array<V, 3> tikkaPlates{{{840, 385}, {965, 385}, {1090, 385}}};

    V jugHome{62, 520};
    std::array<V, 3> steakStoves{{{190, 528}, {315, 528}, {440, 528}}};
    V cakeMaker{640, 522};
    std::array<V, 3> tikkaStoves{{{840, 528}, {965, 528}, {1090, 528}}};
    V chattiHome{1218, 520};

    std::array<V, 3> juiceHolders{{{48, 680}, {118, 680}, {188, 680}}};
    V steak{280, 652}, roti{368, 655}, lettuce{455, 655}, brownSauce{540, 658};
    V dustbin{640, 648};
    V tikka{742, 652}, poori{828, 655}, tomato{914, 655}, redSauce{1000, 658};
    std::array<V, 3> lassiHolders{{{1092, 680}, {1162, 680}, {1232, 680}}};
    // Lassi glasses of the lassi pot (up to three).
    int lassiGlasses = 3;

    // Seconds of each leg of a cake's flight to its holder.
    float holderReachingTime = 0.25f;
};

// Refs to what the builder made, in search order where order matters.
struct Table1Kitchen {
    engine::Ref<engine::GameObject> root;
    engine::Ref<Table1> table;
    engine::Ref<Table1_ItemManager> itemManager;
    engine::Ref<Table1_StoveManager> stoveManager;
    engine::Ref<Table1_PlateManager> plateManager;
    engine::Ref<MakerManager> makerManager;
    engine::Ref<Table1_ReadyToServeItemHolderManager> holderManager;
    engine::Ref<Dustbin> dustbin;

    engine::Ref<Table1_Steak> steak;
    engine::Ref<Table1_Tikka> tikka;
    engine::Ref<Table1_Roti> roti;
    engine::Ref<Table1_Poori> poori;
    engine::Ref<Table1_Salad_Lettuce> lettuce;
    engine::Ref<Table1_Salad_Tomato> tomato;
    engine::Ref<Table1_Sauce_Brown> brownSauce;
    engine::Ref<Table1_Sauce_Red> redSauce;

    std::vector<engine::Ref<Table1_SteakStove>> steakStoves;
    std::vector<engine::Ref<Table1_TikkaStove>> tikkaStoves;
    std::vector<engine::Ref<Table1_SteakPlate>> steakPlates;
    std::vector<engine::Ref<Table1_TikkaPlate>> tikkaPlates;

    engine::Ref<Table1_Jug> jug;
    engine::Ref<Table1_Chatti> chatti;
    engine::Ref<Table1_CakeMaker> cakeMaker;
    engine::Ref<Table1_Cake> cake;
    std::vector<engine::Ref<Table1_SoupHolder>> juiceHolders;
    std::vector<engine::Ref<Table1_Juice>> juices;
    std::vector<engine::Ref<Table1_LassiHolder>> lassiHolders;
    std::vector<engine::Ref<Table1_LassiGlass>> lassis;
    std::vector<engine::Ref<Tabl1_CakeHolder>> cakeHolders;

    // The objects levels unlock, by unlock item number, in the level design's order and names
    // (Table1Unlocks.h): the juice station, the bread baskets, the salad bowls, the lassi station, the cake
    // maker with its holders, the sauce bottles. Also set as the table's `unlockItemsbyLevel`.
    std::vector<engine::Ref<engine::GameObject>> unlockItemsbyLevel;
};

Table1Kitchen buildTable1Kitchen(engine::GameObject& root, const Table1KitchenLayout& layout);
