// The first kitchen as a player meets it: the real scene, a customer at the counter, and only taps on the
// canvas to cook, assemble and serve the dish the customer asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/SpriteRecipes.h"
#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerManager.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "scenes/Scenes.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Eleven levels so the one played (11) carries no tutorial; every level is one customer asking for `order`.
std::string levelFileWith(const std::string& order) {
    const std::string sub = R"([{"Time": 0, "Dishes": 0, "Thumbs Up": 0, "Coins": 5, "Key": 0, "Customer Time": 90,
        "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [], "Customers": [{"Order 1": ")" +
                            order + R"("}]}])";
    std::string levels = "[[], ";
    for (int level = 1; level <= 11; ++level) levels += "[" + sub + ", " + sub + ", " + sub + "]" + (level < 11 ? ", " : "");
    return "[" + levels + "]]";
}

struct KitchenScene : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    engine::SeededRandom dice{3};
    std::unique_ptr<engine::Engine> e;

    void open(const std::string& order) {
        engine::setPrefs(store.get());
        engine::setRandom(&dice);
        art::registerSpriteSizes();
        LevelFileCheck check = checkLevelText(levelFileWith(order), "test levels");
        ASSERT_TRUE(check.ok()) << check.error;
        GameEconomy::preparsedLevelFile = check.document;
        e = std::make_unique<engine::Engine>();
        registerScenes(*e);
        auto load = e->loadSceneAsync("Kitchen 1");
        ASSERT_TRUE(load);
        while (!load->isDone) e->step(kFrame);
        ASSERT_TRUE(GameEconomy::instance);
        GameEconomy::instance->initializeData(11, 1);
    }
    void TearDown() override {
        e.reset();
        GameEconomy::preparsedLevelFile.reset();
        engine::setRandom(nullptr);
        engine::setPrefs(nullptr);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i) e->step(kFrame);
    }
    template <class T>
    T* find() const {
        return e->findComponent<T>();
    }
    // A tap where the object is drawn; it must be what the tap reaches.
    void tapOn(engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        const engine::Vec2 at = o->worldPosition();
        engine::GameObject* hit = e->hitTest(at);
        ASSERT_TRUE(hit == o || (hit && hit->isDescendantOf(o)) || (hit && o->isDescendantOf(hit)))
            << "a tap at " << o->name << " reaches " << (hit ? hit->name : "nothing");
        e->tap(at);
        run(0.4);
    }
    Customer* waitingCustomer() const {
        for (auto* c : e->sceneRoot().getComponentsInChildren<Customer>())
            if (c->isWaiting) return c;
        return nullptr;
    }
};

} // namespace

TEST_F(KitchenScene, AFullSteakPlateIsCookedAssembledAndServedThroughTapsOnly) {
    // The bowls of the full dish were unlocked by earlier levels.
    for (const char* name : {"Roti Basket", "Lettuce Bowl", "Brown Sauce Bottle"})
        store->setInt(GameConstants::unlockItemKey(name), 1);
    open("T1_A5");

    // Ready, steady, go, then the first customer walks up.
    for (int i = 0; i < 400 && !waitingCustomer(); ++i) run(0.1);
    Customer* customer = waitingCustomer();
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->orderID, std::vector<std::string>{"T1_A5"});
    Table* table = find<Table1>();
    ASSERT_NE(table, nullptr);

    tapOn(find<Table1_Steak>()->gameObject());
    Table1_SteakStove* stove = nullptr;
    for (auto* s : e->sceneRoot().getComponentsInChildren<Table1_SteakStove>())
        if (!s->isFree) stove = s;
    ASSERT_NE(stove, nullptr) << "the raw steak went to a stove";
    run(GameEconomy::instance->TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() + 0.5);
    ASSERT_TRUE(stove->itemOnStove);
    tapOn(stove->itemOnStove.get());  // the cooked steak goes to a plate

    for (auto* addOn : std::initializer_list<engine::GameObject*>{find<Table1_Roti>()->gameObject(),
                                                                  find<Table1_Salad_Lettuce>()->gameObject(),
                                                                  find<Table1_Sauce_Brown>()->gameObject()})
        tapOn(addOn);

    Table1_SteakPlate* plate = nullptr;
    for (auto* p : e->sceneRoot().getComponentsInChildren<Table1_SteakPlate>())
        if (p->idOfProduct == "T1_A5") plate = p;
    ASSERT_NE(plate, nullptr) << "steak, roti, lettuce and brown sauce make the catalogue's full steak plate";
    const int price = plate->PRICE_OF_SERVING_ITEM();
    auto* economy = GameEconomy::instance;
    EXPECT_EQ(price, economy->PRICE_OF_TABLE_1_STEAK() + economy->PRICE_OF_TABLE_1_ROTI() +
                         economy->PRICE_OF_TABLE_1_SALAD_LETTUCE() + economy->PRICE_OF_TABLE_1_SAUCE_BROWN());

    tapOn(plate->gameObject());
    run(4);
    EXPECT_GE(table->currentCoins, price) << "the customer left and paid for the dish";
    EXPECT_FALSE(customer->isWaiting);
}
