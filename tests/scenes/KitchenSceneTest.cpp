// The first kitchen as a player meets it: the real scene, a customer at the counter, and only taps on the
// canvas to cook, assemble and serve the dish the customer asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/SpriteRecipes.h"
#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerManager.h"
#include "kitchen/hud/UiMAnager.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "progression/Candy.h"
#include "progression/CoolCandiesManager.h"
#include "scenes/Scenes.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"
#include "support/KitchenSceneFixture.h"

namespace {

// `levels` levels (level 11 on carries no tutorial); every sub-level sends `customers` customers asking for
// `order`.
std::string levelFileWith(const std::string& order, int levels = 11, int customers = 1) {
    std::string list;
    for (int c = 0; c < customers; ++c)
        list += std::string(c ? ", " : "") + R"({"Order 1": ")" + order + R"("})";
    const std::string sub =
        R"([{"Time": 0, "Dishes": 0, "Thumbs Up": 0, "Coins": 5, "Key": 0, "Customer Time": 90,
        "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [], "Customers": [)" +
        list + "]}]";
    std::string file = "[[], ";
    for (int level = 1; level <= levels; ++level)
        file += "[" + sub + ", " + sub + ", " + sub + "]" + (level < levels ? ", " : "");
    return "[" + file + "]]";
}

struct KitchenScene : test_support::KitchenSceneFixture {
    void open(const std::string& order, int level = 11, int customers = 1) {
        loadKitchen("Kitchen 1", levelFileWith(order, level, customers), level);
    }
    Customer* waitingCustomer() const {
        auto waiting = waitingCustomers();
        return waiting.empty() ? nullptr : waiting.front();
    }
};

} // namespace

TEST_F(KitchenScene, AFullSteakPlateIsCookedAssembledAndServedThroughTapsOnly) {
    // The bowls of the full dish were unlocked by earlier levels.
    for (const char* name : {"Roti Basket", "Lettuce Bowl", "Brown Sauce Bottle"})
        store->setInt(GameConstants::unlockItemKey(name), 1);
    open("T1_A5");

    // Ready, steady, go, then the first customer walks up.
    for (int i = 0; i < 400 && !waitingCustomer(); ++i)
        run(0.1);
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
    tapOn(stove->itemOnStove.get()); // the cooked steak goes to a plate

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

// ---------- the cup-cake and candy buttons ----------

namespace {

struct CandyKitchen : KitchenScene {
    // Level 15, so both buttons are there; two customers who arrive a few seconds apart.
    void openWithTwoCustomers() {
        store->setInt(GameConstants::levelNumber, 15);
        open("T1_A1", 15, 2);
        for (int i = 0; i < 400 && waitingCustomers().size() < 2; ++i)
            run(0.1);
        ASSERT_EQ(waitingCustomers().size(), 2u);
        run(5); // patience runs down; the first to arrive has the least left
    }
    engine::GameObject* button(const std::string& name) const { return e->sceneRoot().findDeep(name); }
};

} // namespace

TEST_F(CandyKitchen, ACupCakeTapFeedsTheLeastPatientWaitingCustomerOnly) {
    store->setInt(GameConstants::totalCupCakes, 2);
    openWithTwoCustomers();
    auto waiting = waitingCustomers();
    Customer* leastPatient =
        waiting[0]->timeOfCustomer <= waiting[1]->timeOfCustomer ? waiting[0] : waiting[1];
    Customer* other = leastPatient == waiting[0] ? waiting[1] : waiting[0];
    ASSERT_LT(leastPatient->timeOfCustomer, other->timeOfCustomer);
    const float otherBefore = other->timeOfCustomer;

    tapOn(button("CupCake Button"));
    run(2);
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_CUPCAKE_OF_GAME(), 1);
    EXPECT_GT(leastPatient->timeOfCustomer, float(leastPatient->totalTime) - 2.5f)
        << "its patience was refilled";
    EXPECT_LE(other->timeOfCustomer, otherBefore) << "the other customer got nothing";
    EXPECT_EQ(button("CupCake Button Count")->getComponent<engine::Text>()->text, "1");
}

TEST_F(CandyKitchen, ACandyTapCalmsEveryWaitingCustomerAndAnEmptyJarOffersMore) {
    openWithTwoCustomers();
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_CANDIES_OF_GAME(), Candy::firstGift)
        << "the first ten come free";
    for (Customer* c : waitingCustomers())
        ASSERT_LT(c->timeOfCustomer, float(c->totalTime));

    tapOn(button("Candy Button"));
    run(1.5);
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_CANDIES_OF_GAME(), Candy::firstGift - 1);
    EXPECT_TRUE(find<CustomerManager>()->isCandyEffectRemaining);
    for (Customer* c : waitingCustomers())
        EXPECT_EQ(c->timeOfCustomer, float(c->totalTime));

    GameEconomy::instance->SUBTRACT_TOTAL_CANDIES_OF_GAME(Candy::firstGift - 1);
    tapOn(button("Candy Button"));
    EXPECT_TRUE(find<UiMAnager>()->buyDazllerDialogue->activeSelf()) << "the candy purchase opens";
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_CANDIES_OF_GAME(), 0);
}

TEST_F(CandyKitchen, TapsWithNobodyWaitingSpendNothingAndButtonsAppearWithProgress) {
    store->setInt(GameConstants::levelNumber, 15);
    store->setInt(GameConstants::totalCupCakes, 4);
    open("T1_A1", 15, 1);
    run(4); // the kitchen is prepared; nobody has reached the counter yet
    ASSERT_TRUE(waitingCustomers().empty());
    tapOn(button("CupCake Button"));
    tapOn(button("Candy Button"));
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_CUPCAKE_OF_GAME(), 4);
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_CANDIES_OF_GAME(), Candy::firstGift);

    struct Case {
        int levelsDone;
        bool cupCake, candy;
    };
    const Case cases[] = {{11, false, false}, {12, true, false}, {14, true, false}, {15, true, true}};
    auto* manager = find<CoolCandiesManager>();
    for (const auto& c : cases) {
        store->setInt(GameConstants::levelNumber, c.levelsDone);
        manager->upgradeCandies();
        EXPECT_EQ(button("CupCake Button")->activeSelf(), c.cupCake) << c.levelsDone;
        EXPECT_EQ(button("Candy Button")->activeSelf(), c.candy) << c.levelsDone;
    }
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_CANDIES_OF_GAME(), Candy::firstGift) << "given only once";
}
