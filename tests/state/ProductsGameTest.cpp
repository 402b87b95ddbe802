// The catalogue: contents to order ids, order ids to contents, and product pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/SpriteRecipes.h"
#include "platform/Engine.h"
#include "state/ProductsGame.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Ids = std::vector<std::string>;

// Exercises the catalogue component both ways: contents resolve to order ids, order ids to
// contents, and product ids to sprite names that the art table can draw. A fresh engine with one
// ProductsGame is made for each test, the engine being a member so that it exists before SetUp
// calls createObject. The tests number kitchens from zero, and find() turns that number into one
// of the three lookup methods, whose names count from one. A shared table of expected orders
// drives the tests that walk the whole catalogue; the others probe wrong ids, wrong kitchens,
// reloads, duplicates and copies.
struct ProductsGameTest : ::testing::Test {
    Engine e;
    ProductsGame* catalogue = nullptr;
    void SetUp() override { catalogue = createObject("ProductsGame")->addComponent<ProductsGame>(); }
    // Rows must use 0, 1 or 2: 0 asks findIdsOfTable1 and 1 asks findIdsOfTable2, while whatever
    // else is passed ends up at the third kitchen instead of failing.
    std::string find(int table, const Ids& contents) const {
        switch (table) {
        case 0:
            return catalogue->findIdsOfTable1(contents);
        case 1:
            return catalogue->findIdsOfTable2(contents);
        default:
            return catalogue->findIdsOfTable3(contents);
        }
    }
};

struct Order {
    const char* id;
    // Zero-based, unlike the ids: the T1_ orders carry 0, the T2_ orders 1 and the T3_ orders 2.
    int table;
    // Compared position by position with getIngridientsList, so a row has to keep the catalogue's
    // sequence although the reverse lookup ignores it. Spellings such as PALTE are part of the
    // product ids and must stay as they are.
    Ids contents;
};

// Every order of the three kitchens with its product ids, in drawing order.
const std::vector<Order>& allOrders() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid across tests.
    static const std::vector<Order> orders = {
        {"T1_A1", 0, {"TABLE1_STEAK_PLATE", "TABLE1_STEAK"}},
        {"T1_A2", 0, {"TABLE1_STEAK_PLATE", "TABLE1_ROTI", "TABLE1_STEAK"}},
        {"T1_A3", 0, {"TABLE1_STEAK_PLATE", "TABLE1_ROTI", "TABLE1_STEAK", "TABLE1_CUCUMBER"}},
        {"T1_A4", 0, {"TABLE1_STEAK_PLATE", "TABLE1_BROWN_SAUCE", "TABLE1_ROTI", "TABLE1_STEAK"}},
        {"T1_A5",
         0,
         {"TABLE1_STEAK_PLATE", "TABLE1_BROWN_SAUCE", "TABLE1_ROTI", "TABLE1_STEAK", "TABLE1_CUCUMBER"}},
        {"T1_B1", 0, {"TABLE1_TIKKA_PLATE", "TABLE1_TIKKA"}},
        {"T1_B2", 0, {"TABLE1_TIKKA_PLATE", "TABLE1_POORI", "TABLE1_TIKKA"}},
        {"T1_B3", 0, {"TABLE1_TIKKA_PLATE", "TABLE1_TOMATO", "TABLE1_POORI", "TABLE1_TIKKA"}},
        {"T1_B4", 0, {"TABLE1_TIKKA_PLATE", "TABLE1_RED_SAUCE", "TABLE1_POORI", "TABLE1_TIKKA"}},
        {"T1_B5",
         0,
         {"TABLE1_TIKKA_PLATE", "TABLE1_TOMATO", "TABLE1_RED_SAUCE", "TABLE1_POORI", "TABLE1_TIKKA"}},
        {"T1_C1", 0, {"TABLE1_CAKE"}},
        {"T1_D1", 0, {"TABLE1_JUICE"}},
        {"T2_A1", 1, {"TABLE2_OCTOPUS_PALTE", "TABLE2_OCTOPUS", "TABLE2_MINCE"}},
        {"T2_A2", 1, {"TABLE2_OCTOPUS_PALTE", "TABLE2_OCTOPUS", "TABLE2_MINCE", "TABLE2_CUCUMBER"}},
        {"T2_A3",
         1,
         {"TABLE2_OCTOPUS_PALTE", "TABLE2_OCTOPUS", "TABLE2_MINCE", "TABLE2_CUCUMBER", "TABLE2_ONION"}},
        {"T2_B1", 1, {"TABLE2_LOBSTER_PALTE", "TABLE2_LOBSTER"}},
        {"T2_B2", 1, {"TABLE2_LOBSTER_PALTE", "TABLE2_WHITE_SAUCE", "TABLE2_LOBSTER"}},
        {"T2_B3", 1, {"TABLE2_LOBSTER_PALTE", "TABLE2_WHITE_SAUCE", "TABLE2_PASTA", "TABLE2_LOBSTER"}},
        {"T2_C1", 1, {"TABLE2_VEGI_CUP"}},
        {"T2_D1", 1, {"TABLE2_JUICE"}},
        {"T3_A1", 2, {"TABLE3_EMPANADA_PLATE", "TABLE3_EMPANADA"}},
        {"T3_A2", 2, {"TABLE3_EMPANADA_PLATE", "TABLE3_GREEN_SAUCE", "TABLE3_EMPANADA"}},
        {"T3_A3", 2, {"TABLE3_EMPANADA_PLATE", "TABLE3_RED_SAUCE", "TABLE3_EMPANADA"}},
        {"T3_A4", 2, {"TABLE3_EMPANADA_PLATE", "TABLE3_GREEN_SAUCE", "TABLE3_RED_SAUCE", "TABLE3_EMPANADA"}},
        {"T3_B1", 2, {"TABLE3_SOUP_PLATE", "TABLE3_CHICKEN"}},
        {"T3_B2", 2, {"TABLE3_SOUP_PLATE", "TABLE3_CORN"}},
        {"T3_B3", 2, {"TABLE3_SOUP_PLATE", "TABLE3_TOMATO"}},
        {"T3_C1", 2, {"TABLE3_ICE_CREAM"}},
        {"T3_C2", 2, {"TABLE3_ICE_CREAM", "TABLE3_PISTA"}},
        {"T3_C3", 2, {"TABLE3_ICE_CREAM", "TABLE3_MANGO"}},
        {"T3_C4", 2, {"TABLE3_ICE_CREAM", "TABLE3_STRAWBERRY"}},
        {"T3_D1", 2, {"TABLE3_PIE"}},
        {"T3_D2", 2, {"TABLE3_PIE", "TABLE3_CREAM"}},
        {"T3_D3", 2, {"TABLE3_PIE", "TABLE3_PIE_MANGO"}},
        {"T3_D4", 2, {"TABLE3_PIE", "TABLE3_PIE_STRAWBERRY"}},
        {"T3_D5", 2, {"TABLE3_PIE", "TABLE3_CREAM", "TABLE3_PIE_MANGO"}},
        {"T3_D6", 2, {"TABLE3_PIE", "TABLE3_CREAM", "TABLE3_PIE_STRAWBERRY"}},
        {"T3_D7", 2, {"TABLE3_PIE", "TABLE3_PIE_MANGO", "TABLE3_PIE_STRAWBERRY"}},
        {"T3_D8", 2, {"TABLE3_PIE", "TABLE3_CREAM", "TABLE3_PIE_MANGO", "TABLE3_PIE_STRAWBERRY"}},
        {"T3_E1", 2, {"TABLE3_JUICE"}},
    };
    return orders;
}

} // namespace

TEST_F(ProductsGameTest, EveryOrderListsItsProductsAndItsContentsFindItBackInAnyOrder) {
    // The kitchens reach the catalogue through the service, so the object under test must also be
    // the one installed there.
    ASSERT_EQ(engine::Service<ProductsGame>::installed(), catalogue);
    for (const Order& order : allOrders()) {
        const auto list = catalogue->getIngridientsList(order.id, order.table);
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(list.has_value()) << order.id;
        EXPECT_EQ(*list, order.contents) << order.id;

        EXPECT_EQ(find(order.table, order.contents), order.id);
        // T1_A2, for example, is asked as steak, roti, plate. Single-product orders such as T1_C1
        // read the same both ways, so for them this repeats the check above.
        const Ids reversed(order.contents.rbegin(), order.contents.rend());
        EXPECT_EQ(find(order.table, reversed), order.id) << "matching ignores the order of the contents";
    }
}

TEST_F(ProductsGameTest, ContentsThatMatchNoOrderAreGarbage) {
    // The rows with a doubled steak rule out two shortcuts in the matching. Plate, steak, steak
    // has as many entries as T1_A2 and each of them occurs in T1_A2, so equal size plus membership
    // is not enough. Plate, roti, steak, steak contains all of T1_A2, so finding each wanted
    // product is not enough either: duplicates have to count.
    const struct {
        const char* what;
        int table;
        Ids contents;
    } cases[] = {
        {"an empty plate", 0, {"TABLE1_STEAK_PLATE"}},
        {"nothing at all", 0, {}},
        {"steak on the tikka plate", 0, {"TABLE1_TIKKA_PLATE", "TABLE1_STEAK"}},
        {"a doubled steak in place of the roti", 0, {"TABLE1_STEAK_PLATE", "TABLE1_STEAK", "TABLE1_STEAK"}},
        {"a doubled steak beside the roti",
         0,
         {"TABLE1_STEAK_PLATE", "TABLE1_ROTI", "TABLE1_STEAK", "TABLE1_STEAK"}},
        {"a Table 1 dish asked of Table 2", 1, {"TABLE1_STEAK_PLATE", "TABLE1_STEAK"}},
        {"a Table 2 juice asked of Table 3", 2, {"TABLE2_JUICE"}},
        {"soup with two fillings", 2, {"TABLE3_SOUP_PLATE", "TABLE3_CORN", "TABLE3_TOMATO"}},
        {"raw soup mixture", 2, {"TABLE3_SOUP"}},
        {"pie toppings without the pie", 2, {"TABLE3_CREAM", "TABLE3_PIE_MANGO"}},
    };
    // A failed match comes back as the text "Garbage", not as an empty string, and empty contents
    // are treated the same way.
    for (const auto& c : cases)
        EXPECT_EQ(find(c.table, c.contents), "Garbage") << c.what;
}

TEST_F(ProductsGameTest, AddingToADishMovesItToTheBiggerOrder) {
    // Steak before plate is already the reverse of the listed order, and additions go to the end.
    // T1_A4 is therefore found from steak, plate, roti, sauce although its own list has the sauce
    // second.
    Ids plate = {"TABLE1_STEAK", "TABLE1_STEAK_PLATE"};
    EXPECT_EQ(catalogue->findIdsOfTable1(plate), "T1_A1");
    plate.push_back("TABLE1_ROTI");
    EXPECT_EQ(catalogue->findIdsOfTable1(plate), "T1_A2");
    // T1_A3 and T1_A4 both hold four products and differ in one, cucumber against brown sauce, so
    // the size alone could not tell them apart.
    plate.push_back("TABLE1_BROWN_SAUCE");
    EXPECT_EQ(catalogue->findIdsOfTable1(plate), "T1_A4");
}

TEST_F(ProductsGameTest, AnOrderIdIsLookedUpOnlyAmongItsOwnKitchensOrders) {
    // The id exists, but kitchen 1 holds the T2_ orders, so the answer is an empty optional and
    // not another kitchen's list.
    EXPECT_FALSE(catalogue->getIngridientsList("T1_A1", 1).has_value());
    EXPECT_FALSE(catalogue->getIngridientsList("T3_E1", 0).has_value());
    // The find methods' answer for no match is not an order itself, so passing it back in yields
    // nothing.
    EXPECT_FALSE(catalogue->getIngridientsList("Garbage", 0).has_value());
    // 3 and -1 lie just outside the valid 0 to 2; both must give an empty optional instead of
    // indexing past the kitchens.
    EXPECT_FALSE(catalogue->getIngridientsList("T1_A1", 3).has_value()) << "no fourth kitchen";
    EXPECT_FALSE(catalogue->getIngridientsList("T1_A1", -1).has_value());
    EXPECT_FALSE(catalogue->getIngridientsList("t1_a1", 0).has_value()) << "ids are exact";
}

TEST_F(ProductsGameTest, EveryProductOfAnOrderHasAPictureOfItsKitchenThatTheArtTableDraws) {
    for (const Order& order : allOrders()) {
        for (const std::string& product : order.contents) {
            const auto sprite = catalogue->getSprite(product, order.table);
            ASSERT_TRUE(sprite.has_value()) << product;
            // getSprite yields just a name. A name without a recipe gives null here, which catches
            // a catalogue picture that the art table does not know.
            EXPECT_NE(art::findRecipe(*sprite), nullptr) << product << " -> " << *sprite;
        }
    }
    // The order rows name 12 different products for the first kitchen and 11 for the second,
    // matching these sizes. For the third they name 17, one fewer than its list holds, so this
    // number cannot be derived from the orders.
    EXPECT_EQ(catalogue->table1SpriteList.size(), 12u);
    EXPECT_EQ(catalogue->table2SpriteList.size(), 11u);
    EXPECT_EQ(catalogue->table3SpriteList.size(), 18u);
}

TEST_F(ProductsGameTest, PicturesAreFoundOnlyByTheirProductIdInTheirOwnKitchen) {
    EXPECT_FALSE(catalogue->getSprite("TABLE1_STEAK", 1).has_value());
    EXPECT_FALSE(catalogue->getSprite("TABLE3_SOUP", 2).has_value())
        << "the raw mixture is never shown in an order";
    EXPECT_FALSE(catalogue->getSprite("table1_steak", 0).has_value())
        << "looked up by product id, not sprite name";
    EXPECT_FALSE(catalogue->getSprite("TABLE1_STEAK", 5).has_value());
    EXPECT_FALSE(catalogue->getSprite("TABLE1_STEAK", -1).has_value());
}

TEST_F(ProductsGameTest, ReloadingAKitchenPicksUpReplacedPicturesAndOtherNumbersDoNothing) {
    // getSprite answers from the list filled at load time and not from this field, so a replaced
    // picture stays invisible until loadTableStuff runs for its kitchen.
    catalogue->table2LobsterSprite = "lobster_cooked";
    EXPECT_EQ(catalogue->getSprite("TABLE2_LOBSTER", 1), "table2_lobster") << "not seen before the reload";
    catalogue->loadTableStuff(1);
    EXPECT_EQ(catalogue->getSprite("TABLE2_LOBSTER", 1), "lobster_cooked");
    EXPECT_EQ(catalogue->table2SpriteList.size(), 11u) << "a reload replaces the list, it does not grow it";

    // 3 and -1 are the nearest numbers outside the valid range; the lists must be neither emptied
    // nor extended by them.
    const auto before = catalogue->table1SpriteList.size();
    catalogue->loadTableStuff(3);
    catalogue->loadTableStuff(-1);
    EXPECT_EQ(catalogue->table1SpriteList.size(), before);
    EXPECT_EQ(catalogue->table3SpriteList.size(), 18u);
}

TEST_F(ProductsGameTest, ALaterCatalogueDestroysItselfAndTheFirstSurvivesSceneLoads) {
    // This pointer is dead after the step below, so the test looks the object up by name instead
    // of touching it.
    auto* second = createObject("ProductsGame 2")->addComponent<ProductsGame>();
    e.step(test_support::kFrame);
    EXPECT_EQ(engine::Service<ProductsGame>::installed(), catalogue);
    EXPECT_EQ(e.find("ProductsGame 2"), nullptr);
    (void)second;

    e.registerScene({"Next", 1, [](GameObject&) {}});
    auto load = e.loadSceneAsync("Next");
    // The load advances with the engine's frames. The cap of 120 turns a load that never finishes
    // into a failed assertion instead of an endless loop.
    for (int i = 0; i < 120 && !load->isDone; ++i)
        e.step(test_support::kFrame);
    ASSERT_TRUE(load->isDone);
    ASSERT_EQ(engine::Service<ProductsGame>::installed(), catalogue);
    EXPECT_EQ(catalogue->findIdsOfTable3({"TABLE3_JUICE"}), "T3_E1");
}

TEST_F(ProductsGameTest, ACopyLooksUpItsOwnPicturesAndTheInstanceIsForgottenWhenDestroyed) {
    GameObject* copyObject = instantiate(*catalogue->gameObject());
    auto* copy = copyObject->getComponent<ProductsGame>();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->orderImages.size(), 3u);
    // orderImages holds pointers to the sprite lists. Copied member by member they would still
    // point into the original and dangle once it is destroyed, so a copy has to aim them at its
    // own lists.
    EXPECT_EQ(copy->orderImages[1], &copy->table2SpriteList);

    destroy(catalogue->gameObject());
    e.step(test_support::kFrame);
    // The service ends up empty: the copy made above does not step into the place of the destroyed
    // original.
    EXPECT_EQ(engine::Service<ProductsGame>::installed(), nullptr);
}
