// The second kitchen as a player meets it: the real scene, customers at the counter, and only taps on the
// canvas to roll, cook, cut, assemble, pour and serve what the customers ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/tutorial/Tutorial.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table2/Table2_ReadyToServeItemHolder.h"
#include "stations/table2/Table2_Stove.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupMaker.h"
#include "support/KitchenSceneFixture.h"
#include "support/LevelText.h"

namespace {

constexpr int kLevel = 30; // past every Table 2 tutorial level

// Tests on this fixture store the unlocks first, then open() loads the scene with the wished
// customers, and from there taps and run() move the game on. The helpers look objects up afresh on
// each call, because plates, food on stoves and cucumber pieces change from one tap to the next.
struct Kitchen2Scene : test_support::KitchenSceneFixture {
    // Writes the same stored flags that the game reads for bought objects. The tests call it
    // before open(), so the scene already finds them when it loads.
    void unlockEverything() {
        for (const char* name : {"Juice Bar", "Cucumber Board", "Cucumber Tray", "White Sauce Bowl",
                                 "Onion Bowl", "Veggie Cup Maker", "Pasta Basket"})
            store->setInt(GameConstants::unlockItemKey(name), 1);
    }
    // Each inner list is one customer and each string one dish, so {{"T2_A3"}, {"T2_B3"}} sends
    // two customers with one dish each. Kitchens are counted from zero in the level text, hence 1
    // for "Kitchen 2".
    void open(const std::vector<std::vector<std::string>>& customers) {
        const test_support::TestLevels levels{
            .kitchen = 1, .levels = kLevel, .customerTime = 240, .customers = customers};
        loadKitchen("Kitchen 2", test_support::levelText(levels), kLevel);
    }
    // Gives the customers up to 600 steps of 0.1, that is 60 seconds of game time, and stops as
    // soon as enough of them wait. A failed assertion ends only this helper; the test that called
    // it goes on with the failure recorded.
    void waitForCustomers(size_t count) {
        for (int i = 0; i < 600 && waitingCustomers().size() < count; ++i)
            run(0.1);
        ASSERT_GE(waitingCustomers().size(), count);
    }
    // The food lying on the first busy stove of a kind, once it has cooked.
    template <class StoveKind> engine::GameObject* cookedOn() {
        // Asks only for a stove that is taken and holds an item, not whether the item is done, so
        // callers run the cooking time before they tap the result. The instant-cooking test uses
        // it straight after a tap just to see that something reached a stove.
        for (auto* s : all<StoveKind>())
            if (!s->isFree && s->itemOnStove) return s->itemOnStove.get();
        return nullptr;
    }
    // A plate's product id changes with what lies on it, so finding the id of the full dish shows
    // that every ingredient arrived. Null means no plate has reached that exact combination.
    template <class PlateKind> PlateKind* plateWith(const std::string& id) {
        for (auto* p : all<PlateKind>())
            if (p->idOfProduct == id) return p;
        return nullptr;
    }
    // A piece counts only while it is flagged as lying in the plate, hangs under the tray's
    // contents object and is not destroyed; the source cucumber and pieces moved to a dish drop
    // out. The list is a snapshot, so call it again after each tap. It needs the tray in the
    // scene, as the search starts from its contents.
    std::vector<Table2_Salad_Cucumber*> piecesOnTray() {
        std::vector<Table2_Salad_Cucumber*> out;
        engine::GameObject* contents = find<Table2_Cucumber_Plate>()->parentOfItems.get();
        for (auto* c : all<Table2_Salad_Cucumber>())
            if (c->isInPlate && c->gameObject()->parent() == contents && !c->gameObject()->isDestroyed())
                out.push_back(c);
        return out;
    }
    void cutCucumber() {
        tapOn(find<Table2_Salad_Cucumber>()->gameObject());
        // One cut takes three steps; the extra half second lets the last piece settle. This is the
        // normal step length, so under instant cooking the wait is computed from the other
        // constant.
        run(3 * Table2_Salad_Cucumber::kCuttingStepSeconds + 0.5);
    }
};

} // namespace

TEST_F(Kitchen2Scene, AFullOctopusPlateAndAFullLobsterPlateAreMadeAndPaidThroughTapsOnly) {
    unlockEverything();
    open({{"T2_A3"}, {"T2_B3"}});
    waitForCustomers(1);
    Table* table = find<Table2>();
    ASSERT_NE(table, nullptr);
    // Timers and prices are asked of the economy instead of being written as numbers, so a change
    // in balancing does not break the test.
    auto* economy = engine::Service<GameEconomy>::installed();

    // The octopus is rolled out first, then cooks; meanwhile the cucumber is cut onto its tray.
    tapOn(find<Table2_Octopus>()->gameObject());
    EXPECT_TRUE(find<Table2_Octopus>()->isWorking) << "the octopus is being rolled out";
    run(Table2_Octopus::kRollingSeconds + 0.2);
    // The time spent cutting also counts towards the octopus on its stove, so the full cooking
    // timer run afterwards has that much to spare.
    cutCucumber();
    EXPECT_EQ(piecesOnTray().size(), 3u) << "one cut makes three pieces that wait on the tray";
    run(economy->TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE());
    // The order matters: the octopus has to lie on a plate before the additions are tapped, since
    // a cucumber piece without such a plate stays on the tray.
    tapOn(cookedOn<Table2_OctopusStove>());
    tapOn(find<Table2_Mince>()->gameObject());
    tapOn(piecesOnTray().front()->gameObject());
    EXPECT_EQ(piecesOnTray().size(), 2u) << "the piece left the tray for the plate";
    tapOn(find<Table2_Salad_Onion>()->gameObject());
    Table2_OctopusPlate* octopusPlate = plateWith<Table2_OctopusPlate>("T2_A3");
    ASSERT_NE(octopusPlate, nullptr) << "octopus, mince, cucumber and onion make the full octopus plate";
    // Read before the plate is served, so that the coin checks further down do not depend on what
    // the plate holds afterwards.
    const int octopusPrice = octopusPlate->PRICE_OF_SERVING_ITEM();
    EXPECT_EQ(octopusPrice, economy->PRICE_OF_TABLE_2_OCTOPUS() + economy->PRICE_OF_TABLE_2_MINCE() +
                                economy->PRICE_OF_TABLE_2_SALAD_CUCUMBER() +
                                economy->PRICE_OF_TABLE_2_SALAD_ONION());
    tapOn(octopusPlate->gameObject());
    run(4);
    EXPECT_GE(table->currentCoins, octopusPrice) << "the first customer left and paid for the octopus plate";

    // The lobster and its pasta cook side by side; the sauce goes on once the lobster lies on its plate.
    waitForCustomers(1);
    tapOn(find<Table2_Lobster>()->gameObject());
    tapOn(find<Table2_Pasta>()->gameObject());
    // A single wait serves both stoves: it is the lobster's timer, and the pasta has to be ready
    // within it too.
    run(economy->TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE() + 0.3);
    tapOn(cookedOn<Table2_LobsterStove>());
    tapOn(cookedOn<Table2_CornStove>());
    tapOn(find<Table2_Sauce_White>()->gameObject());
    Table2_LobsterPlate* lobsterPlate = plateWith<Table2_LobsterPlate>("T2_B3");
    ASSERT_NE(lobsterPlate, nullptr) << "lobster, pasta and white sauce make the full lobster plate";
    const int lobsterPrice = lobsterPlate->PRICE_OF_SERVING_ITEM();
    EXPECT_EQ(lobsterPrice, economy->PRICE_OF_TABLE_2_LOBSTER() + economy->PRICE_OF_TABLE_2_PASTA() +
                                economy->PRICE_OF_TABLE_2_SAUCE_WHITE());
    // Null here says that no corn stove is still busy with an item, so tapping the pasta emptied
    // its stove as well as filling the plate.
    EXPECT_EQ(cookedOn<Table2_CornStove>(), nullptr) << "the pasta left its corn stove";
    tapOn(lobsterPlate->gameObject());
    run(4);
    // The coins add up over the level, so the bound is the sum of both plates; anything paid on
    // top would still pass.
    EXPECT_GE(table->currentCoins, octopusPrice + lobsterPrice) << "both customers paid";
}

// Follows the tray through three states: filled by one cut, partly emptied by hand, and filled
// again by a second cut that yields more pieces than there are free places.
TEST_F(Kitchen2Scene, ACucumberCutKeepsWhatTheTrayHoldsAndASecondTapWhileCuttingDoesNothing) {
    unlockEverything();
    open({{"T2_A2"}});
    waitForCustomers(1);
    auto* cucumber = find<Table2_Salad_Cucumber>();
    tapOn(cucumber->gameObject());
    tapOn(cucumber->gameObject()); // still cutting
    run(3 * Table2_Salad_Cucumber::kCuttingStepSeconds + 0.5);
    ASSERT_EQ(piecesOnTray().size(), 3u) << "the second tap started no second cut";

    // A piece tapped while no octopus plate has its octopus stays where it is.
    tapOn(piecesOnTray().front()->gameObject());
    // No octopus was cooked in this test, so the piece has no plate to go to and the count must
    // not drop.
    EXPECT_EQ(piecesOnTray().size(), 3u);

    // Two places are freed (their pieces gone); the third still holds its piece.
    Table2_Cucumber_Plate* tray = find<Table2_Cucumber_Plate>();
    // Freeing a place and removing its piece are two separate steps, and both are needed: the tray
    // must see the place as free, and the old piece must no longer be counted. Places are numbered
    // from 0, so places 0 and 1 are emptied and 2 stays taken.
    tray->freeTray(0);
    tray->freeTray(1);
    for (auto* piece : piecesOnTray())
        if (piece->placeNumber < 2) engine::destroy(piece->gameObject());
    run(0.1);
    ASSERT_EQ(piecesOnTray().size(), 1u);
    cutCucumber();
    // One piece was left and the cut makes three, four in all for three places, so exactly one is
    // dropped.
    EXPECT_EQ(piecesOnTray().size(), 3u) << "two free places keep two pieces; the third is lost";
}

TEST_F(Kitchen2Scene, UnderInstantCookingTheOctopusSkipsItsRollingAndTheCuttingStepsAreShort) {
    unlockEverything();
    open({{"T2_A2"}});
    waitForCustomers(1);
    // The boost is switched on at the table itself, after the scene has loaded, so neither stock
    // nor arming plays a part here.
    find<Table2>()->activeInstantCookBoost();
    tapOn(find<Table2_Octopus>()->gameObject());
    // Checked right after the tap with no run() of the rolling time between, so a rolling that had
    // begun would still show.
    EXPECT_FALSE(find<Table2_Octopus>()->isWorking);
    EXPECT_NE(cookedOn<Table2_OctopusStove>(), nullptr) << "the octopus went straight to its stove";
    tapOn(find<Table2_Salad_Cucumber>()->gameObject());
    run(3 * Table2_Salad_Cucumber::kInstantCuttingStepSeconds + 0.2);
    EXPECT_EQ(piecesOnTray().size(), 3u);
}

TEST_F(Kitchen2Scene, TheTrayComesOnlyWithItsOwnUnlockAndMinceIsThereFromTheStart) {
    // Only the board's flag is stored; the tray has a flag of its own, and that one stays unset.
    store->setInt(GameConstants::unlockItemKey("Cucumber Board"), 1);
    open({{"T2_A1"}});
    waitForCustomers(1);
    EXPECT_TRUE(find<Table2_Mince>()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(find<Table2_Salad_Cucumber>()->gameObject()->activeInHierarchy());
    Table2_Cucumber_Plate* tray = nullptr;
    // The argument true brings in inactive objects too, which is needed because the tray is
    // expected to be switched off.
    for (auto* t : e->sceneRoot().getComponentsInChildren<Table2_Cucumber_Plate>(true))
        tray = t;
    ASSERT_NE(tray, nullptr);
    // Looks at the tray's own switch, not at its parents', so a hidden parent cannot make this
    // pass.
    EXPECT_FALSE(tray->gameObject()->activeSelf()) << "the cucumber's unlock is not the tray's";
}

// A padlock marks a station that can be bought; a station kept out of sight until then shows none either.
TEST_F(Kitchen2Scene, EveryPadlockShownSitsOnAStationThatIsShown) {
    // Nothing is unlocked beforehand, so the stations stand as in a fresh save.
    open({{"T2_A1"}});
    waitForCustomers(1);
    int locks = 0;
    for (auto* stove : all<Stove>()) {
        engine::GameObject* lock = stove->lockOfStove.get();
        if (!lock || !lock->activeInHierarchy()) continue;
        ++locks;
        // A station can be hidden by switching off its picture while its object stays active, so
        // the picture is what is checked.
        auto* art = stove->gameObject()->getComponent<engine::Image>();
        EXPECT_TRUE(art && art->enabled) << stove->gameObject()->name << " shows its padlock over bare floor";
    }
    // Without this the loop could pass by finding no padlock at all.
    EXPECT_GT(locks, 0) << "a fresh save owns every stove";
}

TEST_F(Kitchen2Scene, JuiceAndVegetableCupsAreServedFromTheirHoldersAndAnUnwantedCupStays) {
    unlockEverything();
    store->setInt(GameConstants::upgradeTable2VegiCupMaker, 1); // two cups per making, two holders
    // The order of the dishes matters: juice is served first, the cup second, and the last
    // customer wants juice again, which leaves the second cup without a taker.
    open({{"T2_D1"}, {"T2_C1"}, {"T2_D1"}});
    waitForCustomers(1);
    Table* table = find<Table2>();
    auto* economy = engine::Service<GameEconomy>::installed();

    // The jug fills the glasses on its own; a full one is served by a tap.
    run(economy->TIMER_OF_TABLE_2_JUG() + 1.5);
    Table2_Juice* full = nullptr;
    for (auto* g : all<Table2_Juice>())
        if (g->isFilled && !full) full = g;
    ASSERT_NE(full, nullptr) << "the jug filled a glass";
    tapOn(full->gameObject());
    run(4);
    EXPECT_GE(table->currentCoins, economy->PRICE_OF_TABLE_2_JUICE());
    // The same glass object is used again after serving, so the pointer taken before the tap is
    // still the one to look at.
    EXPECT_TRUE(full->gameObject()->activeInHierarchy()) << "the glass is back in its holder";

    waitForCustomers(1);
    tapOn(find<Table2_Vegi_CupMaker>()->gameObject());
    run(economy->TIMER_OF_TABLE_2_VEGI_CUP_MAKER() + 1.5);
    std::vector<Table2_VegiCup*> cups;
    for (auto* c : all<Table2_VegiCup>())
        if (c->isInHolder()) cups.push_back(c);
    ASSERT_EQ(cups.size(), 2u) << "the maker's second step makes two cups";
    // Juice money is already in the till, so the cup's price is measured from here.
    const int before = table->currentCoins;
    tapOn(cups[0]->gameObject());
    run(4);
    EXPECT_GE(table->currentCoins, before + economy->PRICE_OF_TABLE_2_VEGI_CUP());

    // Nobody wants the second cup: two quick taps do not throw it away.
    Table2_VegiCup* left = cups[1];
    tapOn(left->gameObject());
    // The second tap goes straight to the engine at the cup's position, close behind the first, to
    // act as a quick double tap.
    e->tap(left->gameObject()->worldPosition());
    run(1);
    EXPECT_TRUE(left->isInHolder()) << "an unwanted cup keeps its holder";
}

TEST_F(Kitchen2Scene, CupsMadeWhileATutorialStepHoldsTheKitchenStillAllTakeTaps) {
    unlockEverything();
    store->setInt(GameConstants::upgradeTable2VegiCupMaker, 2); // three cups per making
    open({{"T2_C1"}, {"T2_C1"}});
    waitForCustomers(1);
    // A step locks the numbered objects, the cup template among them, while the making ends.
    Tutorial* tutorial = engine::Service<Tutorial>::installed();
    ASSERT_NE(tutorial, nullptr);
    // The making has to fall between the two calls: new cups are copied from a template that is
    // locked at that moment, and the unlocking afterwards reaches the numbered objects, not the
    // copies. A cup that took over the lock would stay dead to taps.
    tutorial->setObjectsForTutorialTappable(false);
    find<Table2_Vegi_CupMaker>()->serveCakeAuto();
    tutorial->setObjectsForTutorialTappable(true);
    run(1);
    int cups = 0;
    for (auto* c : all<Table2_VegiCup>()) {
        if (!c->isInHolder()) continue;
        ++cups;
        EXPECT_TRUE(c->gameObject()->getComponent<engine::Image>()->tapTarget) << c->gameObject()->name;
    }
    // The loop checks only the cups it finds, so the count makes sure that all three were made and
    // looked at.
    EXPECT_EQ(cups, 3);
}
