// The kitchen's food stations driven as a player drives them: taps on the shelf, stoves, plates and makers,
// then time passing.
#include <algorithm>

#include "kitchen/TestKitchen.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameConstants.h"

using namespace kitchen_test;

namespace {

// Plays the food stations by tapping shelf items, stoves, plates and makers and letting game time
// pass. Shelf items are templates: a tap makes a copy, which moves to a free, unlocked place or is
// destroyed. Steak goes from shelf to stove to plate, add-ons join it there, and a tapped plate is
// offered to the customers. The tests check the objects left alive and the statuses reported to
// the table. fresh gives each case of a table a new kitchen, and runUntil measures time from a
// recorded start, so checks close to a deadline stay exact.
struct KitchenStations : KitchenFixture {
    // A clean kitchen for the next case of a table.
    void fresh() {
        // The old kitchen is torn down while its store still exists. The store is replaced next,
        // so counters and flags start empty, and the lists are cleared because they still point at
        // objects of the old kitchen. SetUp comes last and fills them again.
        TearDown();
        store = engine::makeMemoryStore();
        stoves.clear();
        plates.clear();
        cakeHolders.clear();
        SetUp();
    }

    // Runs until `seconds` of game time have passed since `from`.
    void runUntil(double from, double seconds) {
        // The small tolerance stops a sum of frame times that falls a hair short of the target
        // from costing one more step. A target that has already passed runs nothing, so calls with
        // growing targets from the same start do not add up their errors.
        while (e().time() - from < seconds - 1e-9)
            step();
    }

    // A cooked steak lying on the second plate (the first is locked while it is placed).
    void steakOnSecondPlate() {
        plates[0]->isLocked = true;
        tapOn(cookedSteak()->gameObject());
        plates[0]->isLocked = false;
        ASSERT_TRUE(plates[1]->isMainItemPlaced);
        ASSERT_FALSE(plates[0]->isMainItemPlaced);
    }

    // Counts everything lying on the plate, the main item included, so a plate with a bare steak
    // gives 1.
    int countIn(Plate* plate) const { return plate->parentOfItems->childCount(); }
    bool hasBinReport() const {
        return std::count(table->reports.begin(), table->reports.end(), GameEconomy::binStatusNumber) > 0;
    }
};

} // namespace

TEST_F(KitchenStations, RawItemsGoToTheFirstFreeUnlockedStoveOfTheirKindOrVanish) {
    struct Case {
        const char* name;
        bool locked[2];
        int taps;
        int copyOnStove[2]; // which copy (in order made) lies on each stove, -1 none
        int copiesLeft;
    };
    // In the third case the first copy skips the locked stove and lies on the second, and the
    // second copy finds no place and is destroyed. That leaves {-1, 0} and one copy.
    const Case cases[] = {
        {"the first stove in order gets the first steak", {false, false}, 1, {0, -1}, 1},
        {"a steak tapped with every stove busy leaves no copy", {false, false}, 3, {0, 1}, 2},
        {"a locked stove never takes food, even when free", {true, false}, 2, {-1, 0}, 1},
        {"with every stove locked the copy is destroyed at once", {true, true}, 1, {-1, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        for (int i = 0; i < 2; ++i)
            stoves[i]->isLocked = c.locked[i];
        for (int t = 0; t < c.taps; ++t)
            tapOn(steak->gameObject());
        // One step lets rejected copies disappear before the survivors are counted.
        step();
        const auto copies = steakCopies();
        // An ASSERT, because the loop below uses the expected numbers as indexes into this list.
        ASSERT_EQ(int(copies.size()), c.copiesLeft);
        for (int i = 0; i < 2; ++i) {
            const int expected = c.copyOnStove[i];
            EXPECT_EQ(stoves[i]->itemOnStove.get(), expected < 0 ? nullptr : copies[expected]->gameObject());
            // A locked stove that never got food still counts as free, so being free alone does
            // not mean that a stove may be used.
            EXPECT_EQ(stoves[i]->isFree, expected < 0);
        }
        EXPECT_TRUE(steak->isClickable) << "the shelf item stays usable";
    }
}

TEST_F(KitchenStations, CookAndBurnTimesComeFromTheEconomyAndTheBoosts) {
    // Economy: cook 3 s, burn 4 s. The copy settles on the stove for 0.2 s before cooking starts, and the
    // burn lands 0.1 s after the burn ring fills.
    struct Case {
        const char* name;
        bool instantCook, noBurn, tutorialLevel;
        double cookedAt, burntAt; // seconds after the tap; burntAt < 0: never
    };
    // The plain stove is cooked at 0.2 + 3 = 3.2 s and burnt at 3.2 + 4 + 0.1 = 7.3 s. Instant
    // cook drops the 3 s, which gives 0.2 and 4.3.
    const Case cases[] = {
        {"plain stove", false, false, false, 3.2, 7.3},
        {"instant cook removes the cooking time, not the burning", true, false, false, 0.2, 4.3},
        {"no-burn boost keeps it cooked for good", false, true, false, 3.2, -1},
        {"a tutorial level never burns", false, false, true, 3.2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The boosts and the tutorial flag are set before the tap, so they apply to the whole
        // cycle of this copy.
        if (c.instantCook) table->activeInstantCookBoost();
        if (c.noBurn) stoveManager->noBurntPowerUp();
        stoves[0]->isTutorialLevel = c.tutorialLevel;
        const double tappedAt = e().time();
        tapOn(steak->gameObject());
        TestSteak* copy = steakCopies().at(0);

        // Each change is checked 0.1 s before and 0.1 s after its time, which catches a cycle that
        // runs early as well as one that runs late.
        runUntil(tappedAt, c.cookedAt - 0.1);
        EXPECT_FALSE(copy->isCooked);
        runUntil(tappedAt, c.cookedAt + 0.1);
        EXPECT_TRUE(copy->isCooked);
        EXPECT_TRUE(stoves[0]->hasDoneCook);

        if (c.burntAt < 0) {
            // Thirty seconds are far beyond the normal burning time of 7.3 s, so a burn that was
            // only delayed would still be noticed.
            runUntil(tappedAt, 30);
            EXPECT_TRUE(copy->isCooked);
            EXPECT_FALSE(copy->isBurnt);
            EXPECT_TRUE(table->reports.empty());
            continue;
        }
        runUntil(tappedAt, c.burntAt - 0.1);
        EXPECT_FALSE(copy->isBurnt);
        EXPECT_TRUE(table->reports.empty());
        runUntil(tappedAt, c.burntAt + 0.1);
        EXPECT_TRUE(copy->isBurnt);
        // Burnt replaces cooked, so code that asks for cooked food does not pick up a burnt copy.
        EXPECT_FALSE(copy->isCooked);
        EXPECT_EQ(imageOf(copy->cookedLayer())->sprite, "steak_burnt");
        // Ten more seconds with the burnt copy left on the stove would reveal a report that
        // repeats.
        runUntil(tappedAt, c.burntAt + 10);
        EXPECT_EQ(table->reports, std::vector<int>{GameEconomy::burnStatusNumber})
            << "the burn is reported once";
        // Expected to be 1 in each burning case, so the count must start again with the new
        // kitchen.
        EXPECT_EQ(AchievmentAndMissionHandler::FOOD_ON_FIRE(), 1);
    }
}

TEST_F(KitchenStations, ABurntCopyTappedGoesToTheBinAndFreesItsStove) {
    struct Case {
        int coinsOfTheRun;
        int outOfCoins;
    };
    for (const Case c : {Case{0, 1}, Case{5, 0}}) {
        SCOPED_TRACE(c.coinsOfTheRun);
        fresh();
        // Set before the burnt steak is thrown away, because binning food with no coins counts as
        // one out-of-coins event, while with 5 coins it counts none.
        table->currentCoins = c.coinsOfTheRun;
        tapOn(steak->gameObject());
        // The steak burns at 7.3 s, so 7.5 s is just enough.
        run(7.5);
        TestSteak* copy = steakCopies().at(0);
        ASSERT_TRUE(copy->isBurnt);
        // The burn has already been reported. Clearing the list leaves the bin report as the one
        // expected entry.
        table->reports.clear();

        tapOn(copy->gameObject());
        EXPECT_EQ(table->reports, std::vector<int>{GameEconomy::binStatusNumber});
        // The stove is free as soon as the copy is tapped, before the copy has reached the bin, so
        // the player can cook again without waiting.
        EXPECT_TRUE(stoves[0]->isFree);
        EXPECT_FALSE(stoves[0]->itemOnStove);
        run(0.4);
        EXPECT_TRUE(steakCopies().empty()) << "the bin destroys what is not a servable";
        EXPECT_EQ(AchievmentAndMissionHandler::OUT_OF_COINS(), c.outOfCoins);

        tapOn(steak->gameObject());
        EXPECT_EQ(stoves[0]->itemOnStove.get(), steakCopies().at(0)->gameObject())
            << "the freed stove cooks again";
    }
}

TEST_F(KitchenStations, AddOnsGoOnlyOntoAPlateWithItsMainItemOrAreDestroyed) {
    enum Tap { Lettuce, Brown, Tomato };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        // The steak counts as one item, so {2, 3} means steak with lettuce and then with brown
        // sauce. The final price follows from the same contents: 10 for the steak, 6 for the
        // lettuce and 4 for the sauce make 20.
        std::vector<int> onPlate1; // contents of the second plate after each tap (main item included)
        int price;
    };
    const Case cases[] = {
        {"lettuce skips the first plate, which has no steak", {Lettuce}, {2}, 16},
        {"a second lettuce finds slot 1 taken everywhere and is destroyed", {Lettuce, Lettuce}, {2, 2}, 16},
        {"brown sauce takes slot 2 beside the lettuce", {Lettuce, Brown}, {2, 3}, 20},
        {"a tikka add-on finds no tikka plate and is destroyed", {Tomato}, {1}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // With the steak on the second plate, an add-on that simply took the first plate would be
        // noticed.
        steakOnSecondPlate();
        for (size_t i = 0; i < c.taps.size(); ++i) {
            // The casts give the three shelf items one common pointer type, which the conditional
            // expression needs.
            AdOns* shelf = c.taps[i] == Lettuce ? static_cast<AdOns*>(lettuce)
                           : c.taps[i] == Brown ? static_cast<AdOns*>(brownSauce)
                                                : static_cast<AdOns*>(tomato);
            tapOn(shelf->gameObject());
            step();
            EXPECT_EQ(countIn(plates[1]), c.onPlate1[i]);
            EXPECT_EQ(countIn(plates[0]), 0);
        }
        // What remains after the templates are taken off must equal the plate's contents without
        // the steak. A rejected add-on that stayed alive elsewhere would make the number too high.
        const int addOnsAlive = countAlive<AdOns>() - 3; // the three shelf templates
        EXPECT_EQ(addOnsAlive, c.onPlate1.back() - 1) << "an add-on no plate takes leaves no copy";
        EXPECT_EQ(plates[1]->PRICE_OF_SERVING_ITEM(), c.price);
    }
    // The full plate of the brown-sauce case: names in placing order, the price the sum of its contents.
    fresh();
    steakOnSecondPlate();
    tapOn(lettuce->gameObject());
    tapOn(brownSauce->gameObject());
    // The list begins with the plate's own name, followed by the items in the order they were
    // placed. The lettuce is listed as TABLE1_CUCUMBER, so the object's name in the kitchen and
    // its order name differ.
    EXPECT_EQ(plates[1]->orderNames, (std::vector<std::string>{"TABLE1_STEAK_PLATE", "TABLE1_STEAK",
                                                               "TABLE1_CUCUMBER", "TABLE1_BROWN_SAUCE"}));
}

TEST_F(KitchenStations, PlacingFoodSendsTheLevelsTutorialIdFirst) {
    struct Case {
        int level;
        int steakFlag;
        std::vector<std::string> sent; // steak onto the plate, then lettuce onto it
    };
    // Level 1 sends its id only while the steak flag is 1. Levels 3 and 5 send theirs for both
    // placements, level 9 sends one id in all, and level 2 sends nothing even with the flag set.
    const Case cases[] = {
        {1, 1, {"T1_A1"}},          {1, 0, {}},        {3, 0, {"T1_A2", "T1_A2"}},
        {5, 0, {"T1_A3", "T1_A3"}}, {9, 0, {"T1_A4"}}, {2, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        fresh();
        table->levelNumber = c.level;
        // The flag is written before any food is placed, since it decides whether level 1 sends
        // its id.
        store->setInt(GameConstants::table1SteakToturial, c.steakFlag);
        tapOn(cookedSteak()->gameObject());
        tapOn(lettuce->gameObject());
        // Comparing the whole list also fails on an id that is sent too often or in the wrong
        // order.
        EXPECT_EQ(tutorial->sent, c.sent);
    }
}

TEST_F(KitchenStations, TwoUnmatchedTapsWithinHalfASecondThrowThePlateAway) {
    struct Case {
        double gap;
        bool thrownAway;
    };
    // The limit is half a second, so 0.3 s lies inside it and 0.6 s outside.
    for (const Case c : {Case{0.3, true}, Case{0.6, false}}) {
        SCOPED_TRACE(c.gap);
        fresh();
        steakOnSecondPlate();
        tapOn(plates[0]->gameObject());
        EXPECT_EQ(customers->offers, 0) << "a plate without its main item is not offered";

        tapOn(plates[1]->gameObject());
        run(c.gap);
        tapOn(plates[1]->gameObject());
        // Both taps still offer the plate. Throwing it away comes on top of the second refused
        // offer and does not replace it.
        EXPECT_EQ(customers->offers, 2);
        EXPECT_EQ(hasBinReport(), c.thrownAway);
        // The report is made at the tap, but the contents take a moment to go, so the plate is
        // checked after a short wait.
        run(0.4);
        EXPECT_EQ(plates[1]->isMainItemPlaced, !c.thrownAway);
        EXPECT_EQ(countIn(plates[1]), c.thrownAway ? 0 : 1);
        if (!c.thrownAway) continue;
        EXPECT_EQ(plates[1]->PRICE_OF_SERVING_ITEM(), 0);
        // The emptied plate needs this extra time to return to its original position and become
        // tappable again.
        run(0.4);
        EXPECT_TRUE(plates[1]->gameObject()->activeSelf()) << "an emptied plate comes back";
        EXPECT_EQ(plates[1]->gameObject()->worldPosition(), plates[1]->originalPosition->worldPosition());
        EXPECT_TRUE(imageOf(plates[1]->gameObject())->tapTarget);
    }
}

TEST_F(KitchenStations, AutoServeOffersAPlateHalfASecondAfterItsLastAddition) {
    struct Case {
        const char* name;
        double lettuceAt; // < 0: no addition after the main item
        double offeredAt;
    };
    // The wait counts from the last addition: with lettuce at 0.3 s the offer comes at 0.3 + 0.5 =
    // 0.8 s, and none is made at 0.5 s.
    const Case cases[] = {
        {"main item alone", -1, 0.5},
        {"a later add-on restarts the wait", 0.3, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        customers->accepts = true;
        plateManager->autoServePowerUpisActive();
        // Locking the first plate sends the steak to the second one, so the offer is not tied to
        // the first plate.
        plates[0]->isLocked = true;
        TestSteak* copy = cookedSteak();
        // Taken after the steak is cooked, because cooking uses game time that must not count
        // toward the wait.
        const double placedAt = e().time();
        tapOn(copy->gameObject());
        if (c.lettuceAt >= 0) {
            runUntil(placedAt, c.lettuceAt);
            tapOn(lettuce->gameObject());
        }
        runUntil(placedAt, c.offeredAt - 0.05);
        EXPECT_EQ(customers->offers, 0);
        runUntil(placedAt, c.offeredAt + 0.05);
        EXPECT_EQ(customers->offers, 1);
        // Two more seconds would show a timer that keeps offering the same plate.
        runUntil(placedAt, c.offeredAt + 2);
        EXPECT_EQ(customers->offers, 1) << "one addition, one offer";
    }
}

TEST_F(KitchenStations, AMakersCycleFillsOnlyFreeUnlockedHolders) {
    struct Case {
        const char* name;
        bool free[2], locked[2];
        bool holds[2];
    };
    // One cycle makes two cakes. A holder that is busy or locked takes none, and its cake is
    // destroyed instead of waiting for a place.
    const Case cases[] = {
        {"two cakes, one per holder", {true, true}, {false, false}, {true, true}},
        {"a busy holder is skipped and the extra cake destroyed",
         {false, true},
         {false, false},
         {false, true}},
        {"a locked holder is skipped", {true, true}, {true, false}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        for (int i = 0; i < 2; ++i) {
            // The busy holder is marked as not free without putting a cake in it, so its item must
            // still be null at the end.
            cakeHolders[i]->isFree = c.free[i];
            cakeHolders[i]->isLocked = c.locked[i];
        }
        tapOn(cakeMaker->gameObject());
        EXPECT_TRUE(cakeMaker->isWorking);
        // A second tap on the working maker must not start another cycle or add cakes, which the
        // counts below would show.
        tapOn(cakeMaker->gameObject());
        run(1.8);
        // The one cake alive at this point is the template, which is also why 1 is subtracted in
        // the last check.
        EXPECT_EQ(countAlive<Table1_Cake>(), 1) << "nothing is made before the making time";
        run(1.2);
        EXPECT_FALSE(cakeMaker->isWorking);
        int held = 0;
        for (int i = 0; i < 2; ++i) {
            ReadyToServeItems* inHolder = cakeHolders[i]->itemInHolder.get();
            EXPECT_EQ(inHolder != nullptr, c.holds[i]) << "holder " << i;
            if (!inHolder) continue;
            ++held;
            EXPECT_EQ(inHolder->gameObject()->parent(), cakeHolders[i]->gameObject());
            EXPECT_FALSE(cakeHolders[i]->isFree);
        }
        EXPECT_EQ(countAlive<Table1_Cake>() - 1, held) << "cakes with no holder are destroyed";
    }
}

TEST_F(KitchenStations, UnlockedObjectsShowAndSparkleOnlyTheFirstTime) {
    auto* sparkle = engine::createObject("Sparkle", lettuce->gameObject());
    sparkle->setActive(false);
    lettuce->unlockParticles = sparkle;
    lettuce->gameObject()->setActive(false);
    // The numbers passed to markUnlockedItems are positions in this list, counted from 0, so 1
    // means the lettuce and the tomato stays locked.
    table->unlockItemsbyLevel = {tomato->gameObject(), lettuce->gameObject()};

    table->markUnlockedItems({1});
    // The key ends with the name of the object, so renaming the object would lose its unlocked
    // state.
    EXPECT_EQ(store->getInt("Unlock_Item_StatusLettuce"), 1);
    EXPECT_TRUE(lettuce->gameObject()->activeSelf());

    lettuce->DoActiveItems();
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_EQ(store->getInt("Unlock_Item_StatusLettuceParticles"), 1);
    // The sparkle is hidden by hand, so it would be seen if the second call played it again. The
    // stored particles key is what prevents that.
    sparkle->setActive(false);
    lettuce->DoActiveItems();
    EXPECT_FALSE(sparkle->activeSelf()) << "the sparkle plays once, ever";

    struct Case {
        bool byDefault;
        bool shown;
    };
    // The tomato was never marked as unlocked, so byDefaultUnlock alone decides whether it shows.
    // The first case hides it and the second has to bring it back.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        tomato->byDefaultUnlock = c.byDefault;
        tomato->DoActiveItems();
        EXPECT_EQ(tomato->gameObject()->activeSelf(), c.shown);
    }
}

TEST_F(KitchenStations, APausedStoveFreezesItsCycleAndResumesWhereItStopped) {
    const double tappedAt = e().time();
    tapOn(steak->gameObject());
    TestSteak* copy = steakCopies().at(0);
    // Cooking ends 0.2 + 3 = 3.2 s after the tap, so stopping at 2.0 leaves 1.2 s to go.
    runUntil(tappedAt, 2.0);
    stoveManager->stopGame();
    // The pause is longer than the 1.2 s that were left, so a stove that kept running would have
    // finished during it.
    run(5);
    EXPECT_FALSE(copy->isCooked);
    stoveManager->resumeGame();
    const double resumedAt = e().time();
    // The remaining 1.2 s count from the resume: still raw at 1.1 s and cooked by 1.3 s. A cycle
    // that started over would need about 3 s.
    runUntil(resumedAt, 1.1);
    EXPECT_FALSE(copy->isCooked);
    runUntil(resumedAt, 1.3);
    EXPECT_TRUE(copy->isCooked) << "the cooking goes on from where it was paused";
}
