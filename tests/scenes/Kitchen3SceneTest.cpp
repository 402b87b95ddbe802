// The third kitchen as a player meets it: the real scene, customers at the counter, and only taps on the
// canvas to fry, make soup, bake, scoop, top and serve what the customers ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/hud/TargetedScript.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3Tutorial.h"
#include "stations/table3/Table3Unlocks.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_Makers.h"
#include "stations/table3/Table3_Plate.h"
#include "stations/table3/Table3_ReadyItems.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"
#include "stations/table3/Table3_Stove.h"
#include "support/KitchenSceneFixture.h"
#include "support/LevelText.h"

namespace {

using G = GameConstants;

constexpr int kLevel = 70; // past every Table 3 tutorial level

// Unlike a fresh save, this fixture opens the kitchen with everything bought, so a test sets only
// the upgrades it needs, before open(), and then works through taps. The templates pick stations
// and food by their state, since the scene also holds templates and spare copies of the same type.
struct Kitchen3Scene : test_support::KitchenSceneFixture {
    // A player who has come this far: every object unlocked, the progress gates passed.
    void open(const std::vector<std::vector<std::string>>& customers) {
        // The names come from the table that the game code itself provides, so a new unlock for
        // this kitchen is covered here without a change.
        for (const char* name : kTable3UnlockNames)
            store->setInt(G::unlockItemKey(name), 1);
        // Progress is set one below the level played: 69 levels are done and level 70 is opened.
        store->setInt(G::levelNumber, kLevel - 1);
        loadKitchen("Kitchen 3",
                    test_support::levelText(
                        {.kitchen = 2, .levels = kLevel, .customerTime = 300, .customers = customers}),
                    kLevel);
        // Waits up to 60 seconds until all the customers stand at the counter together, so a test
        // must not ask for more than can wait at once.
        for (int i = 0; i < 600 && waitingCustomers().size() < customers.size(); ++i)
            run(0.1);
        ASSERT_EQ(waitingCustomers().size(), customers.size());
    }
    Table* table() const { return find<Table3>(); }
    int servedOrders() const {
        int n = 0;
        for (auto* c : all<Customer>())
            for (const std::string& id : c->orderID)
                n += id == Customer::kOrderServed;
        return n;
    }
    // Finds a finished item that still sits in its holder; one already on its way to a customer is
    // passed over, so it is not tapped a second time. Null means nothing is ready.
    template <class Kind> Kind* holding() const {
        for (auto* item : all<Kind>())
            if (item->isInHolder() && !item->isSentToCustomer) return item;
        return nullptr;
    }
    void runUntilServed(int orders) {
        for (int i = 0; i < 100 && servedOrders() + leftCustomers_ < orders; ++i)
            run(0.1);
    }
    int leftCustomers_ = 0;
};

} // namespace

// The fryer's first bought step: one frying fills two empanada plates, each then takes both sauces.
TEST_F(Kitchen3Scene, OneFryingServesTwoCustomersAnEmpanadaWithBothSauces) {
    // Both upgrades are stored before the scene loads: the fryer's step gives two empanadas per
    // frying, and the plates' step gives the second one a place.
    store->setInt(G::unlockTable3EmpanadaFryers, 1);
    store->setInt(G::unlockTable3EmpanadaPlates, 1);
    open({{"T3_A4"}, {"T3_A4"}});
    tapOn(find<Table3_Empanada>()->gameObject());
    auto* fryer = find<Table3_EmpanadaFryer>();
    ASSERT_FALSE(fryer->isFree);
    run(engine::service<GameEconomy>().TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER() + 0.5);
    tapOn(fryer->itemOnStove.get());
    // A single tap on the food empties the whole fryer, so both empanadas must have found a plate.
    EXPECT_TRUE(fryer->isFree);
    // The shelf jars, before their copies on the plates are in the scene too.
    engine::GameObject* green = find<Table3_Green_Sauce>()->gameObject();
    engine::GameObject* red = find<Table3_Red_Sauce>()->gameObject();
    // Each round puts one green and one red sauce on the plates, so two rounds make the four
    // sauces that two full dishes need.
    for (int twice = 0; twice < 2; ++twice) {
        tapOn(green);
        tapOn(red);
    }
    std::vector<Table3_EmpanadaPlate*> plates;
    for (auto* p : all<Table3_EmpanadaPlate>())
        if (p->idOfProduct == "T3_A4") plates.push_back(p);
    // Both plates must carry the id of the dish with both sauces; a sauce that went astray would
    // leave fewer than two.
    ASSERT_EQ(plates.size(), 2u);
    const int coinsBefore = table()->currentCoins;
    for (auto* p : plates)
        tapOn(p->gameObject());
    run(4);
    EXPECT_TRUE(waitingCustomers().empty()) << "both customers were served";
    const auto& economy = engine::service<GameEconomy>();
    // Each dish is worth the empanada plus its two sauces, and two are served. The difference from
    // the coins before is a lower bound, so extra money does not matter.
    EXPECT_GE(table()->currentCoins - coinsBefore,
              2 * (economy.PRICE_OF_TABLE_3_EMPANADA() + economy.PRICE_OF_TABLE_3_GREEN_SAUCE() +
                   economy.PRICE_OF_TABLE_3_RED_SAUCE()));
}

// Follows the soup from station to station: the mix goes on a stove, the steamed chicken is added
// to it there, and after cooking a tap fills the bowl that is served.
TEST_F(Kitchen3Scene, AChickenSoupIsMixedSteamedFilledAndServedInItsBowl) {
    open({{"T3_B1"}});
    tapOn(find<Table3_Soup>()->gameObject());
    tapOn(find<Table3_Steamer>()->gameObject());
    run(engine::service<GameEconomy>().TIMER_OF_TABLE_3_CHICKEN_STEAMER() + 0.5);
    Table3_Chicken* chicken = nullptr;
    // A chicken with a holder is one that the steamer has put out, which tells it from any other
    // chicken in the scene.
    for (auto* c : all<Table3_Chicken>())
        if (c->table3_ChickenHolder) chicken = c;
    ASSERT_NE(chicken, nullptr) << "the steamer put a chicken on its tray";
    tapOn(chicken->gameObject());
    Table3_SoupStove* stove = nullptr;
    for (auto* s : all<Table3_SoupStove>())
        if (s->itemOnStove) stove = s;
    ASSERT_NE(stove, nullptr);
    // The soup's full time is run only after the chicken has gone in, so the earlier wait for the
    // steamer is not relied on.
    run(engine::service<GameEconomy>().TIMER_OF_COOKING_TABLE_3_SOUP_STOVE() + 0.5);
    tapOn(stove->itemOnStove.get());
    Table3_SoupPlate* bowl = nullptr;
    for (auto* b : all<Table3_SoupPlate>())
        if (b->idOfProduct == "T3_B1") bowl = b;
    ASSERT_NE(bowl, nullptr);
    tapOn(bowl->gameObject());
    run(4);
    EXPECT_TRUE(waitingCustomers().empty());
}

TEST_F(Kitchen3Scene, APieWithThreeToppingsAndAnIceCreamWithOneAreServedFromTheirHolders) {
    // One customer with two dishes, who leaves only when both are served; the empty counter at the
    // end therefore proves both.
    open({{"T3_D8", "T3_C2"}});
    tapOn(find<Table3_Pie_Maker>()->gameObject());
    tapOn(find<Table3_Ice_Cream_Maker>()->gameObject());
    // The two makers work side by side, and the pie maker's time plus a second has to be enough
    // for the ice cream as well.
    run(engine::service<GameEconomy>().TIMER_OF_TABLE_3_PIE_MAKER() + 1);
    const std::vector<engine::GameObject*> toppings{
        find<Table3_PieStrawberry>()->gameObject(), find<Table3_Cream>()->gameObject(),
        find<Table3_PieMango>()->gameObject(), find<Table3_Pista>()->gameObject()};
    for (engine::GameObject* topping : toppings)
        tapOn(topping);
    // Looked up after the toppings, so the ids below show what each item has taken: all four taps
    // must have gone to the right one of the two.
    Table3_Pie* pie = holding<Table3_Pie>();
    Table3_Ice_Cream* iceCream = holding<Table3_Ice_Cream>();
    ASSERT_NE(pie, nullptr);
    ASSERT_NE(iceCream, nullptr);
    EXPECT_EQ(pie->idOfProduct, "T3_D8");
    EXPECT_EQ(iceCream->idOfProduct, "T3_C2");
    tapOn(pie->gameObject());
    tapOn(iceCream->gameObject());
    run(4);
    EXPECT_TRUE(waitingCustomers().empty());
}

TEST_F(Kitchen3Scene, TheJuicerFillsItsGlassByItselfAndAServedJuiceStartsItAgain) {
    open({{"T3_E1"}, {"T3_E1"}});
    Table3_Juice* juice = nullptr;
    // The assignment inside the condition ends the wait at the first finished juice, after 20
    // seconds at the latest. No tap is made before that.
    for (int i = 0; i < 200 && !(juice = holding<Table3_Juice>()); ++i)
        run(0.1);
    ASSERT_NE(juice, nullptr) << "the juicer made a juice without a tap";
    tapOn(juice->gameObject());
    run(2);
    // Two seconds after the tap the juicer must be busy with the next glass; the second customer
    // still wants one.
    EXPECT_TRUE(find<Table3_Juicer>()->isWorking) << "serving a juice starts the juicer again";
}

// The tutorial's objects by name: the mango of the ice creams; the side-target hint has its own number.
TEST_F(Kitchen3Scene, TheTutorialPointsAtTheMangoAndTheSideTargetIconByTheirOwnNumbers) {
    open({{"T3_A1"}});
    Tutorial* tutorial = engine::Service<Tutorial>::installed();
    ASSERT_NE(tutorial, nullptr);
    // Checked first because the list is indexed by this number below; a list that is too short
    // would otherwise be read past its end.
    ASSERT_GT(tutorial->objectsForTutorial.size(), size_t(kSideTargetHintObject));
    EXPECT_EQ(tutorial->objectsForTutorial[table3_tutorial::Mango].get(), find<Table3_Mango>()->gameObject());
    engine::Image* icon = find<UiMAnager>()->targetedScript->sideTargetImage.get();
    ASSERT_NE(icon, nullptr);
    // The tutorial keeps objects while the hint is held as a picture, so the comparison goes
    // through the picture's object.
    EXPECT_EQ(tutorial->objectsForTutorial[kSideTargetHintObject].get(), icon->gameObject());
}
