/*
 * Holds the catalogue of dishes for the three kitchens: which products make up each order id, and
 * which picture belongs to each product. The constructor chooses the pictures and fills the order
 * lists, while awake registers the object as a service and builds the picture lists that getSprite
 * searches. Orders are looked up both ways through ordersOfTable, from ingredients to an id and
 * from an id to its ingredients. Kitchens are numbered from 0 in the code but from 1 in the ids,
 * so "T1_A1" belongs to kitchen 0.
 */
#include "state/ProductsGame.h"

#include <algorithm>

#include "art/SpriteRecipes.h"
#include "state/GameConstants.h"

namespace {
// The answer for ingredients that match no order. The level checker refuses the same word as a
// customer's order.
const char* const kGarbage = "Garbage";
} // namespace

// A shared catalogue for use without a scene object. Only the constructor has run on it, so its
// orders are filled, but this function does not load its picture lists.
ProductsGame& ProductsGame::standIn() {
    // Created once, on the first call, and not deleted, so no destructor runs at program exit when
    // the engine's own statics may already be gone.
    static ProductsGame* const catalogue = new ProductsGame();
    return *catalogue;
}

// Leaves the object ready for order lookups. The picture fields set here reach getSprite only
// after loadTableStuff has put them into the lists.
ProductsGame::ProductsGame() {
    using G = GameConstants;
    // Every product starts with its own picture from the art table.
    auto pic = [](const std::string& productId) { return art::productSpriteName(productId); };
    table1SteakPlateSprite = pic(G::table1SteakPlate);
    table1TikkaPlateSprite = pic(G::table1TikkaPlate);
    table1SteakSprite = pic(G::table1Steak);
    table1TikkaSprite = pic(G::table1Tikka);
    table1SaladCucumberSprite = pic(G::table1Cucumber);
    table1RotiSprite = pic(G::table1Roti);
    table1PooriSprite = pic(G::table1Poori);
    table1SaladTomatoSprite = pic(G::table1Tomato);
    table1SauceRedSprite = pic(G::table1RedSauce);
    table1SauceBrownSprite = pic(G::table1BrownSauce);
    table1juiceSprite = pic(G::table1Juice);
    table1CakeSprite = pic(G::table1Cake);

    table2SaladCucumberSprite = pic(G::table2Cucumber);
    table2SaladOnionsSprite = pic(G::table2Onion);
    table2MinceSprite = pic(G::table2Mince);
    table2SauceWhiteSprite = pic(G::table2SauceWhite);
    table2PastaSprite = pic(G::table2Pasta);
    table2LobsterSprite = pic(G::table2Lobster);
    table2OctopusSprite = pic(G::table2Octopus);
    table2VegiCupSprite = pic(G::table2VegiCup);
    table2juiceSprite = pic(G::table2Juice);
    table2LobsterPlateSprite = pic(G::table2LobsterPlate);
    table2OcopusPlateSprite = pic(G::table2OcopusPlate);

    table3juiceSprite = pic(G::table3Juice);
    table3EmpanadaSprite = pic(G::table3Empanada);
    table3GreenSauceSprite = pic(G::table3GreenSauce);
    table3RedSauceSprite = pic(G::table3RedSauce);
    table3ChickenSprite = pic(G::table3Chicken);
    table3CornSprite = pic(G::table3Corn);
    table3TomatoSprite = pic(G::table3Tomato);
    table3CupCakeSprite = pic(G::table3CupCake);
    table3PieSprite = pic(G::table3Pie);
    table3IceCreamSprite = pic(G::table3IceCream);
    table3PistaSprite = pic(G::table3Pista);
    table3MangoSprite = pic(G::table3Mango);
    table3StrawberrySprite = pic(G::table3Strawberry);
    table3SoupPlateSprite = pic(G::table3SoupPlate);
    table3EmpanadaPlateSprite = pic(G::table3EmpanadaPlate);
    table3CreamSprite = pic(G::table3Cream);
    table3PieMangoSprite = pic(G::table3PieMango);
    table3PieStrawberrySprite = pic(G::table3PieStrawberry);

    // The orders never change, so even a catalogue not yet awake answers correctly.
    fillIngridientLists();
    // Points at this object's own lists, in kitchen order, so the index is the zero-based table
    // number.
    orderImages = {&table1SpriteList, &table2SpriteList, &table3SpriteList};
}

// Written by hand because a default copy would take over the pointers in orderImages. They would
// still lead to the other object's lists and dangle once it is destroyed.
ProductsGame::ProductsGame(const ProductsGame& other)
    : engine::Behaviour(other),
      ProductsGameData(other), orderImages{&table1SpriteList, &table2SpriteList, &table3SpriteList} {}

void ProductsGame::awake() {
    // An object that is not adopted stops here, and its picture lists are not built by this call.
    if (!engine::adoptService(this)) return;
    // All three kitchens, not only Table 3: a kitchen entered without passing the upgrade screen
    // (a level started directly) still needs its order pictures.
    loadTableStuff(2);
    // The three calls fill separate lists, so their order does not matter.
    loadTableStuff(0);
    loadTableStuff(1);
}

void ProductsGame::onDestroy() {
    engine::releaseService(this);
}

// Repeats the release of onDestroy, for an object that is deleted without that call. Otherwise the
// service could be left pointing at freed memory.
ProductsGame::~ProductsGame() {
    engine::releaseService(this);
}

// Lists the products of each order. CompareList ignores their sequence, but getIngridientsList
// hands them out as written here. Within a table no two lists may hold the same products, or the
// later one could not be found. A new order needs a line here and an entry in ordersOfTable.
void ProductsGame::fillIngridientLists() {
    using G = GameConstants;
    // Sauce and cucumber appear only together with roti. A plate with steak and brown sauce but no
    // roti matches nothing and comes out as "Garbage".
    T1_A1 = {G::table1SteakPlate, G::table1Steak};
    T1_A2 = {G::table1SteakPlate, G::table1Roti, G::table1Steak};
    T1_A3 = {G::table1SteakPlate, G::table1Roti, G::table1Steak, G::table1Cucumber};
    T1_A4 = {G::table1SteakPlate, G::table1BrownSauce, G::table1Roti, G::table1Steak};
    T1_A5 = {G::table1SteakPlate, G::table1BrownSauce, G::table1Roti, G::table1Steak, G::table1Cucumber};
    // The tikka dishes follow a like pattern: once poori is on the plate, tomato and red sauce may
    // be added singly or together, which gives B2 to B5.
    T1_B1 = {G::table1TikkaPlate, G::table1Tikka};
    T1_B2 = {G::table1TikkaPlate, G::table1Poori, G::table1Tikka};
    T1_B3 = {G::table1TikkaPlate, G::table1Tomato, G::table1Poori, G::table1Tikka};
    T1_B4 = {G::table1TikkaPlate, G::table1RedSauce, G::table1Poori, G::table1Tikka};
    T1_B5 = {G::table1TikkaPlate, G::table1Tomato, G::table1RedSauce, G::table1Poori, G::table1Tikka};
    T1_C1 = {G::table1Cake};
    T1_D1 = {G::table1Juice};

    // Mince is part of each octopus dish, so the plate with octopus alone is not an order. Onion
    // is accepted only along with cucumber.
    T2_A1 = {G::table2OcopusPlate, G::table2Octopus, G::table2Mince};
    T2_A2 = {G::table2OcopusPlate, G::table2Octopus, G::table2Mince, G::table2Cucumber};
    T2_A3 = {G::table2OcopusPlate, G::table2Octopus, G::table2Mince, G::table2Cucumber, G::table2Onion};
    // The lobster dishes build up in steps: pasta counts only when the white sauce is there too.
    T2_B1 = {G::table2LobsterPlate, G::table2Lobster};
    T2_B2 = {G::table2LobsterPlate, G::table2SauceWhite, G::table2Lobster};
    T2_B3 = {G::table2LobsterPlate, G::table2SauceWhite, G::table2Pasta, G::table2Lobster};
    T2_C1 = {G::table2VegiCup};
    T2_D1 = {G::table2Juice};

    T3_A1 = {G::table3EmpanadaPlate, G::table3Empanada};
    T3_A2 = {G::table3EmpanadaPlate, G::table3GreenSauce, G::table3Empanada};
    T3_A3 = {G::table3EmpanadaPlate, G::table3RedSauce, G::table3Empanada};
    T3_A4 = {G::table3EmpanadaPlate, G::table3GreenSauce, G::table3RedSauce, G::table3Empanada};
    // A soup takes exactly one filling. Chicken and corn on the same plate match no list.
    T3_B1 = {G::table3SoupPlate, G::table3Chicken};
    T3_B2 = {G::table3SoupPlate, G::table3Corn};
    T3_B3 = {G::table3SoupPlate, G::table3Tomato};
    // Ice cream is served plain or with a single topping; two toppings match no list.
    T3_C1 = {G::table3IceCream};
    T3_C2 = {G::table3IceCream, G::table3Pista};
    T3_C3 = {G::table3IceCream, G::table3Mango};
    T3_C4 = {G::table3IceCream, G::table3Strawberry};
    // The pie takes any mix of cream, mango and strawberry. Three optional toppings give 2 x 2 x 2
    // = 8 orders, D1 to D8.
    T3_D1 = {G::table3Pie};
    T3_D2 = {G::table3Pie, G::table3Cream};
    T3_D3 = {G::table3Pie, G::table3PieMango};
    T3_D4 = {G::table3Pie, G::table3PieStrawberry};
    T3_D5 = {G::table3Pie, G::table3Cream, G::table3PieMango};
    T3_D6 = {G::table3Pie, G::table3Cream, G::table3PieStrawberry};
    T3_D7 = {G::table3Pie, G::table3PieMango, G::table3PieStrawberry};
    T3_D8 = {G::table3Pie, G::table3Cream, G::table3PieMango, G::table3PieStrawberry};
    T3_E1 = {G::table3Juice};
}

// Pairs each order id with a pointer to the member that holds its list. The tables are shared by
// all catalogues, and a lookup applies the pointer to its own object. They are static, so the
// returned reference stays valid after the call.
const std::vector<ProductsGame::OrderEntry>& ProductsGame::ordersOfTable(int tableNumber) {
    // Search order: the first list that matches wins.
    static const std::vector<OrderEntry> table1 = {
        {"T1_A1", &ProductsGame::T1_A1}, {"T1_A2", &ProductsGame::T1_A2}, {"T1_A3", &ProductsGame::T1_A3},
        {"T1_A4", &ProductsGame::T1_A4}, {"T1_A5", &ProductsGame::T1_A5}, {"T1_B1", &ProductsGame::T1_B1},
        {"T1_B2", &ProductsGame::T1_B2}, {"T1_B3", &ProductsGame::T1_B3}, {"T1_B4", &ProductsGame::T1_B4},
        {"T1_B5", &ProductsGame::T1_B5}, {"T1_C1", &ProductsGame::T1_C1}, {"T1_D1", &ProductsGame::T1_D1},
    };
    static const std::vector<OrderEntry> table2 = {
        {"T2_A1", &ProductsGame::T2_A1}, {"T2_A2", &ProductsGame::T2_A2}, {"T2_A3", &ProductsGame::T2_A3},
        {"T2_B1", &ProductsGame::T2_B1}, {"T2_B2", &ProductsGame::T2_B2}, {"T2_B3", &ProductsGame::T2_B3},
        {"T2_C1", &ProductsGame::T2_C1}, {"T2_D1", &ProductsGame::T2_D1},
    };
    static const std::vector<OrderEntry> table3 = {
        {"T3_A1", &ProductsGame::T3_A1}, {"T3_A2", &ProductsGame::T3_A2}, {"T3_A3", &ProductsGame::T3_A3},
        {"T3_A4", &ProductsGame::T3_A4}, {"T3_B1", &ProductsGame::T3_B1}, {"T3_B2", &ProductsGame::T3_B2},
        {"T3_B3", &ProductsGame::T3_B3}, {"T3_C1", &ProductsGame::T3_C1}, {"T3_C2", &ProductsGame::T3_C2},
        {"T3_C3", &ProductsGame::T3_C3}, {"T3_C4", &ProductsGame::T3_C4}, {"T3_D1", &ProductsGame::T3_D1},
        {"T3_D2", &ProductsGame::T3_D2}, {"T3_D3", &ProductsGame::T3_D3}, {"T3_D4", &ProductsGame::T3_D4},
        {"T3_D5", &ProductsGame::T3_D5}, {"T3_D6", &ProductsGame::T3_D6}, {"T3_D7", &ProductsGame::T3_D7},
        {"T3_D8", &ProductsGame::T3_D8}, {"T3_E1", &ProductsGame::T3_E1},
    };
    // Gives an unknown table number something to refer to, so callers loop over nothing and need
    // no range check of their own.
    static const std::vector<OrderEntry> none;
    switch (tableNumber) {
    case 0:
        return table1;
    case 1:
        return table2;
    case 2:
        return table3;
    default:
        return none;
    }
}

// Compares two ingredient lists without regard to sequence, so the player may assemble a dish in
// any order.
bool ProductsGame::CompareList(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    auto within = [](const std::vector<std::string>& from, const std::vector<std::string>& in) {
        return std::all_of(from.begin(), from.end(), [&](const std::string& s) {
            return std::find(in.begin(), in.end(), s) != in.end();
        });
    };
    // Both directions are needed. Plate, steak, steak has the same size as plate, roti, steak and
    // lies within it, but roti is missing the other way round, so the lists differ.
    return within(a, b) && within(b, a);
}

// Tries the kitchen's orders in table order. In kitchen 0, steak, roti and the steak plate fail
// T1_A1 on size (2 against 3) and match T1_A2. An empty list or an unknown kitchen ends in
// "Garbage", since no order is empty.
std::string ProductsGame::findIdOf(int tableNumber, const std::vector<std::string>& ingridients) const {
    for (const OrderEntry& order : ordersOfTable(tableNumber))
        if (CompareList(this->*order.list, ingridients)) return order.id;
    return kGarbage;
}

// Works without a catalogue object, because it compares ids only and does not touch the ingredient
// lists. The level checker uses it when its rules bring no test of their own.
bool ProductsGame::isKnownOrderId(const std::string& id) {
    // Keeps the index below within 0 to 2. For "T2_B3" the character '2' minus '1' gives 1, the
    // second kitchen; the rest of the id is settled by the exact comparison.
    if (id.size() < 2 || id[0] != 'T' || id[1] < '1' || id[1] > '3') return false;
    for (const OrderEntry& order : ordersOfTable(id[1] - '1'))
        if (id == order.id) return true;
    return false;
}

// The name counts tables from 1 and the argument from 0, here and in the two methods that follow.
std::string ProductsGame::findIdsOfTable1(const std::vector<std::string>& ingridients) const {
    return findIdOf(0, ingridients);
}

std::string ProductsGame::findIdsOfTable2(const std::vector<std::string>& ingridients) const {
    return findIdOf(1, ingridients);
}

std::string ProductsGame::findIdsOfTable3(const std::vector<std::string>& ingridients) const {
    return findIdOf(2, ingridients);
}

std::optional<std::vector<std::string>> ProductsGame::getIngridientsList(const std::string& idOfString,
                                                                         int tableNumber) const {
    // The id must belong to the given kitchen: "T1_A1" asked for with tableNumber 1 gives nothing,
    // which callers can tell apart from a list.
    for (const OrderEntry& order : ordersOfTable(tableNumber))
        if (idOfString == order.id) return this->*order.list;
    return std::nullopt;
}

std::optional<std::string> ProductsGame::getSprite(const std::string& spriteName, int tableNumber) const {
    // Unlike ordersOfTable, orderImages has no fallback entry, so the number must be checked
    // before it is used as an index.
    if (tableNumber < 0 || tableNumber >= int(orderImages.size())) return std::nullopt;
    // Searches only what loadTableStuff has put in the list. A product of another kitchen is not
    // found here.
    for (const ProductSprite& picture : *orderImages[size_t(tableNumber)])
        if (picture.name == spriteName) return picture.sprite;
    return std::nullopt;
}

// Rebuilds the picture list of one kitchen from the current picture fields, so it has to run again
// after a field changes.
void ProductsGame::loadTableStuff(int tableNumber) {
    using G = GameConstants;
    // Each kitchen's pictures in their fixed order, each named after its product id.
    switch (tableNumber) {
    case 0:
        // Assigning replaces the whole list, so a repeated call adds no duplicates. The list
        // object itself stays where it is, which keeps the pointer in orderImages valid.
        table1SpriteList = {
            {G::table1SteakPlate, table1SteakPlateSprite},
            {G::table1TikkaPlate, table1TikkaPlateSprite},
            {G::table1Steak, table1SteakSprite},
            {G::table1Tikka, table1TikkaSprite},
            {G::table1Cucumber, table1SaladCucumberSprite},
            {G::table1Roti, table1RotiSprite},
            {G::table1Poori, table1PooriSprite},
            {G::table1Tomato, table1SaladTomatoSprite},
            {G::table1RedSauce, table1SauceRedSprite},
            {G::table1BrownSauce, table1SauceBrownSprite},
            {G::table1Juice, table1juiceSprite},
            {G::table1Cake, table1CakeSprite},
        };
        break;
    case 1:
        // Each name must be the same product id the order lists use, since getSprite finds a
        // picture by comparing that text.
        table2SpriteList = {
            {G::table2Cucumber, table2SaladCucumberSprite},
            {G::table2Onion, table2SaladOnionsSprite},
            {G::table2Mince, table2MinceSprite},
            {G::table2SauceWhite, table2SauceWhiteSprite},
            {G::table2Pasta, table2PastaSprite},
            {G::table2Lobster, table2LobsterSprite},
            {G::table2Octopus, table2OctopusSprite},
            {G::table2VegiCup, table2VegiCupSprite},
            {G::table2Juice, table2juiceSprite},
            {G::table2LobsterPlate, table2LobsterPlateSprite},
            {G::table2OcopusPlate, table2OcopusPlateSprite},
        };
        break;
    case 2:
        table3SpriteList = {
            {G::table3Juice, table3juiceSprite},
            {G::table3Empanada, table3EmpanadaSprite},
            {G::table3GreenSauce, table3GreenSauceSprite},
            {G::table3RedSauce, table3RedSauceSprite},
            {G::table3Chicken, table3ChickenSprite},
            {G::table3Corn, table3CornSprite},
            {G::table3Tomato, table3TomatoSprite},
            {G::table3CupCake, table3CupCakeSprite},
            {G::table3Pie, table3PieSprite},
            {G::table3IceCream, table3IceCreamSprite},
            {G::table3Pista, table3PistaSprite},
            {G::table3Mango, table3MangoSprite},
            {G::table3Strawberry, table3StrawberrySprite},
            {G::table3SoupPlate, table3SoupPlateSprite},
            {G::table3EmpanadaPlate, table3EmpanadaPlateSprite},
            {G::table3Cream, table3CreamSprite},
            {G::table3PieMango, table3PieMangoSprite},
            {G::table3PieStrawberry, table3PieStrawberrySprite},
        };
        break;
    // An unknown kitchen leaves all three lists as they were.
    default:
        break;
    }
}
