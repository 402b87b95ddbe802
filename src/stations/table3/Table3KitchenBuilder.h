#pragma once
// Builds the food side of the third kitchen: the empanada fryer and plates with their sauces, the soup
// stoves, bowls and the chicken steamer with its holder, the ice cream and pie makers with their holders
// and toppings, the juicer with its holders, the cup cake stand and the bin, wired to the level controller
// `Table3` on `root` (made there when `root` has none). Customers and the HUD are not built here.
//
//   Table3Kitchen kitchen = buildTable3Kitchen(sceneRoot, Table3KitchenLayout{});
//   kitchen.table->UpgradeAllItems();   // what the level start does: applies the stored upgrade steps
#include <array>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

class Table3;
class Table3_ItemManager;
class Table3_StoveManager;
class Table3_PlateManager;
class Table3_ReadyToServeItemHolderManager;
class MakerManager;
class Dustbin;
class Table3_Empanada;
class Table3_Soup;
class Table3_Corn;
class Table3_Tomato;
class Table3_Chicken;
class Table3_Green_Sauce;
class Table3_Red_Sauce;
class Table3_Pista;
class Table3_Mango;
class Table3_Strawberry;
class Table3_Cream;
class Table3_PieMango;
class Table3_PieStrawberry;
class Table3_EmpanadaFryer;
class Table3_SoupStove;
class Table3_EmpanadaPlate;
class Table3_SoupPlate;
class Table3_Steamer;
class Table3_ChickenHolder;
class Table3_Ice_Cream_Maker;
class Table3_Pie_Maker;
class Table3_Juicer;
class Table3_Ice_Cream;
class Table3_Pie;
class Table3_Juice;
class Table3_CupCake;
class Table3_Ice_Cream_CupHolder;
class Table3_PieHolder;
class Table3_JuiceHolder;

// Where everything stands on the 1280 x 720 canvas. Customers use the top third. The serving counter
// (y 340-440) carries, left to right and clear of the combo meter, the empanada plates, the soup bowls, the
// ice cream cups, the pie holders and the cup cake stand, in the order of the stations below them. The work
// surface carries the fryer, the soup stoves, the steamer with its chicken tray, the ice cream and pie makers
// and the juicer with its glasses (clear of the advert button in the corner); the shelf along the front
// holds the raw items and toppings, each group under its station, with the bin in the middle. Stations of
// three units are bought one by one (unlock numbers 0, 1, 2).
struct Table3KitchenLayout {
    using V = engine::Vec2;
    // Every station and shelf item is drawn at this scale of its art.
    float stationScale = 0.62f;

    std::array<V, 3> empanadaPlates{{{200, 392}, {312, 392}, {424, 392}}};
    std::array<V, 3> soupBowls{{{530, 396}, {606, 396}, {682, 396}}};
    std::array<V, 3> iceCreamCups{{{762, 402}, {832, 402}, {902, 402}}};
    std::array<V, 3> pieHolders{{{982, 402}, {1052, 402}, {1122, 402}}};
    V cupCakeStand{1206, 398};

    V empanadaFryer{92, 532};
    std::array<V, 3> soupStoves{{{212, 532}, {324, 532}, {436, 532}}};
    V steamer{556, 524};
    // The chicken tray beside the steamer and its three places (one per chicken the steamer makes).
    V chickenHolder{652, 562};
    std::array<V, 3> chickenPlaces{{{624, 538}, {652, 528}, {680, 538}}};
    V iceCreamMaker{760, 522};
    V pieMaker{870, 522};
    V juicer{982, 520};
    std::array<V, 3> juiceHolders{{{1082, 556}, {1152, 556}, {1222, 556}}};
    // Glasses are small: their holders stand a little larger than the other stations.
    float juiceHolderScale = 0.74f;

    V empanada{52, 656}, greenSauce{128, 660}, redSauce{204, 660};
    V soupMixture{286, 656}, corn{364, 658}, tomato{440, 658};
    V dustbin{528, 652};
    V pista{612, 662}, mango{684, 662}, strawberry{756, 662};
    V cream{844, 662}, pieMango{920, 662}, pieStrawberry{996, 662};

    // Seconds of each leg of a ready item's flight to its holder.
    float holderReachingTime = 0.25f;
};

// Refs to what the builder made, in search order where order matters.
struct Table3Kitchen {
    engine::Ref<engine::GameObject> root;
    engine::Ref<Table3> table;
    engine::Ref<Table3_ItemManager> itemManager;
    engine::Ref<Table3_StoveManager> stoveManager;
    engine::Ref<Table3_PlateManager> plateManager;
    engine::Ref<MakerManager> makerManager;
    engine::Ref<Table3_ReadyToServeItemHolderManager> holderManager;
    engine::Ref<Dustbin> dustbin;

    engine::Ref<Table3_Empanada> empanada;
    engine::Ref<Table3_Soup> soup;
    engine::Ref<Table3_Corn> corn;
    engine::Ref<Table3_Tomato> tomato;
    engine::Ref<Table3_Chicken> chicken; // the steamer's template
    engine::Ref<Table3_Green_Sauce> greenSauce;
    engine::Ref<Table3_Red_Sauce> redSauce;
    engine::Ref<Table3_Pista> pista;
    engine::Ref<Table3_Mango> mango;
    engine::Ref<Table3_Strawberry> strawberry;
    engine::Ref<Table3_Cream> cream;
    engine::Ref<Table3_PieMango> pieMango;
    engine::Ref<Table3_PieStrawberry> pieStrawberry;

    engine::Ref<Table3_EmpanadaFryer> empanadaFryer;
    std::vector<engine::Ref<Table3_SoupStove>> soupStoves;
    std::vector<engine::Ref<Table3_EmpanadaPlate>> empanadaPlates;
    std::vector<engine::Ref<Table3_SoupPlate>> soupBowls;

    engine::Ref<Table3_Steamer> steamer;
    engine::Ref<Table3_ChickenHolder> chickenHolder;
    engine::Ref<Table3_Ice_Cream_Maker> iceCreamMaker;
    engine::Ref<Table3_Ice_Cream> iceCream;
    std::vector<engine::Ref<Table3_Ice_Cream_CupHolder>> iceCreamCups;
    engine::Ref<Table3_Pie_Maker> pieMaker;
    engine::Ref<Table3_Pie> pie;
    std::vector<engine::Ref<Table3_PieHolder>> pieHolders;
    engine::Ref<Table3_Juicer> juicer;
    engine::Ref<Table3_Juice> juice;
    std::vector<engine::Ref<Table3_JuiceHolder>> juiceHolders;
    engine::Ref<Table3_CupCake> cupCake;

    // The objects levels unlock, by unlock item number, in the level design's order and names
    // (Table3Unlocks.h). Also set as the table's `unlockItemsbyLevel`.
    std::vector<engine::Ref<engine::GameObject>> unlockItemsbyLevel;
};

Table3Kitchen buildTable3Kitchen(engine::GameObject& root, const Table3KitchenLayout& layout);
