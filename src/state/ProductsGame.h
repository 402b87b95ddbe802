#pragma once
// The catalogue of what customers can order: every order id, the product ids that make it up, and the
// picture of each product. Servables turn their contents into an order id here; customers draw their
// order bubbles from it.
//
//   engine::service<ProductsGame>().findIdsOfTable1({"TABLE1_STEAK", "TABLE1_STEAK_PLATE"});  // "T1_A1"
//   if (auto list = engine::service<ProductsGame>().getIngridientsList("T2_B3", 1)) ...       // 4 product
//   ids slot->sprite = engine::service<ProductsGame>().getSprite("TABLE3_PIE", 2).value_or("");
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Service.h"

// Written by a customer into each ingredient slot of its order bubble: the product id that slot shows.
class IngridientName : public engine::Component {
  public:
    ENGINE_CLONEABLE(IngridientName)
    std::string ingridientName;
};

// One picture of a table's list: `name` is the product id it is looked up by once its table is loaded;
// `sprite` is the sprite drawn for it.
struct ProductSprite {
    std::string name;
    std::string sprite;
};

using ProductSpriteList = std::vector<ProductSprite>;

// The catalogue's plain data, kept apart so a copy of the catalogue copies it in one step.
struct ProductsGameData {
    // Ingredient lists, one per order id, filled when the catalogue starts.
    std::vector<std::string> T1_A1, T1_A2, T1_A3, T1_A4, T1_A5, T1_B1, T1_B2, T1_B3, T1_B4, T1_B5, T1_C1,
        T1_D1;
    std::vector<std::string> T2_A1, T2_A2, T2_A3, T2_B1, T2_B2, T2_B3, T2_C1, T2_D1;
    std::vector<std::string> T3_A1, T3_A2, T3_A3, T3_A4, T3_B1, T3_B2, T3_B3, T3_C1, T3_C2, T3_C3, T3_C4,
        T3_D1, T3_D2, T3_D3, T3_D4, T3_D5, T3_D6, T3_D7, T3_D8, T3_E1;

    // One picture per product; the scene may replace any of them. Table 1.
    std::string table1SteakPlateSprite, table1TikkaPlateSprite, table1SteakSprite, table1TikkaSprite,
        table1SaladCucumberSprite, table1RotiSprite, table1PooriSprite, table1SaladTomatoSprite,
        table1SauceRedSprite, table1SauceBrownSprite, table1juiceSprite, table1CakeSprite;
    // Table 2.
    std::string table2SaladCucumberSprite, table2SaladOnionsSprite, table2MinceSprite, table2SauceWhiteSprite,
        table2PastaSprite, table2LobsterSprite, table2OctopusSprite, table2VegiCupSprite, table2juiceSprite,
        table2LobsterPlateSprite, table2OcopusPlateSprite;
    // Table 3.
    std::string table3juiceSprite, table3EmpanadaSprite, table3GreenSauceSprite, table3RedSauceSprite,
        table3ChickenSprite, table3CornSprite, table3TomatoSprite, table3CupCakeSprite, table3PieSprite,
        table3IceCreamSprite, table3PistaSprite, table3MangoSprite, table3StrawberrySprite,
        table3SoupPlateSprite, table3EmpanadaPlateSprite, table3CreamSprite, table3PieMangoSprite,
        table3PieStrawberrySprite;

    ProductSpriteList table1SpriteList, table2SpriteList, table3SpriteList;
};

class ProductsGame : public engine::Behaviour, public ProductsGameData {
  public:
    ENGINE_CLONEABLE(ProductsGame)
    ProductsGame();
    // A copy's picture index points at its own lists, never at the original's.
    ProductsGame(const ProductsGame& other);
    // Also forgets the instance when the engine itself shuts down, which runs no onDestroy.
    ~ProductsGame() override;

    // The catalogue engine::service<ProductsGame>() gives while none is installed: the orders (they never
    // change) without the kitchens' order pictures.
    static ProductsGame& standIn();

    // The order id of that table whose product list holds exactly `ingridients` (any order), or "Garbage".
    std::string findIdsOfTable1(const std::vector<std::string>& ingridients) const;
    std::string findIdsOfTable2(const std::vector<std::string>& ingridients) const;
    std::string findIdsOfTable3(const std::vector<std::string>& ingridients) const;

    // The product ids of an order id of kitchen `tableNumber` (0, 1, 2 for Tables 1, 2, 3); nothing when the
    // id is not one of that kitchen's orders.
    std::optional<std::vector<std::string>> getIngridientsList(const std::string& idOfString,
                                                               int tableNumber) const;

    // The sprite of the first picture named `spriteName` in kitchen `tableNumber`'s list, or nothing.
    std::optional<std::string> getSprite(const std::string& spriteName, int tableNumber) const;

    // Rebuilds one kitchen's picture list from the picture members and names each after its product id
    // (0, 1, 2 for Tables 1, 2, 3; other numbers do nothing).
    void loadTableStuff(int tableNumber);

    // True when both lists have the same length and each holds every entry of the other.
    // True for an order id that a kitchen serves ("T1_A1"); false for "Garbage" and ids nobody cooks.
    static bool isKnownOrderId(const std::string& id);
    static bool CompareList(const std::vector<std::string>& a, const std::vector<std::string>& b);

    void awake() override;
    void onDestroy() override;

    // table1SpriteList, table2SpriteList, table3SpriteList in table order; always the same three objects, so
    // a reload is seen at once.
    std::vector<ProductSpriteList*> orderImages;

  private:
    using OrderList = std::vector<std::string> ProductsGameData::*;
    struct OrderEntry {
        const char* id;
        OrderList list;
    };
    static const std::vector<OrderEntry>& ordersOfTable(int tableNumber);
    std::string findIdOf(int tableNumber, const std::vector<std::string>& ingridients) const;
    void fillIngridientLists();
};
