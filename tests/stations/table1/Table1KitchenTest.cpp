// The first kitchen's food side as the scene builds it, played through taps on the canvas and time passing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/SpriteRecipes.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ServingTarget.h"
#include "platform/AudioOut.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_Chatti.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_Jug.h"
#include "stations/shared/Table1_ReadyToServeItemHolder.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1KitchenBuilder.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CakeMaker.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_PlateManager.h"
#include "stations/table1/Table1_Stove.h"
#include "stations/table1/Table1_StoveManager.h"
#include "support/EngineFixture.h"

namespace {

using G = GameConstants;
using test_support::kFrame;

// The level controller with the side-target reports written down instead of acted on.
struct RecordingTable1 : Table1 {
    ENGINE_CLONEABLE(RecordingTable1)
    std::vector<int> reports;
    void setSideTargetStatus(int number) override { reports.push_back(number); }
    int reportsOf(int number) const { return int(std::count(reports.begin(), reports.end(), number)); }
};

// The customer side: counts offers; an accepted servable is handed straight back as served.
struct Customers : ServingTarget {
    ENGINE_CLONEABLE(Customers)
    bool accepts = false;
    // Filled before the accept check, so refused offers count as well, and an item offered twice
    // appears twice.
    std::vector<engine::Ref<OrderServingScript>> offered;
    void clickedOnItem(OrderServingScript* item) override {
        offered.push_back(item);
        // Refusing feeds the item's double-tap counter, which is how a second quick tap on an
        // unwanted plate gets to throw it away.
        if (!accepts) {
            item->increaseDoubleTapCounter();
            return;
        }
        // Plays a whole customer visit inside one call: the id is cleared before the item is
        // marked served, and the serving action comes last. Tests that look at an accepted item
        // afterwards therefore find an empty idOfProduct.
        item->isSentToCustomer = true;
        item->resetProductID();
        item->isServed = true;
        item->onServingAction();
    }
};

// Builds and drives a whole kitchen. open() makes the store, engine, economy and catalogue;
// build() stores the bought steps and unlocks, creates the kitchen and applies them with
// UpgradeAllItems. Tests then act through tap() and run(), and read the outcome from the objects
// in k, from table->reports and from customers->offered.
struct Table1Kitchen_ : ::testing::Test {
    // Declared before the engine so that it is also destroyed after it, the same order that
    // close() follows by hand.
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::Engine> engineOwner;
    // Points into the scene that the engine owns, as customers does; both are stale after close()
    // until build() sets them again.
    RecordingTable1* table = nullptr;
    Customers* customers = nullptr;
    Table1Kitchen k;

    engine::Engine& e() { return *engineOwner; }
    GameEconomy& economy() { return engine::service<GameEconomy>(); }

    void SetUp() override { open(); }
    void TearDown() override { close(); }

    void open() {
        store = engine::makeMemoryStore();
        // Has to come before the economy is created, since the economy works with the installed
        // store from its start.
        engine::setPrefs(store.get());
        engineOwner = std::make_unique<engine::Engine>();
        art::registerSpriteSizes();
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        engine::createObject("GameEconomy")->addComponent<GameEconomy>();
        engine::createObject("ProductsGame")->addComponent<ProductsGame>();
        // Patty and tikka stoves get different cook and burn times, so a stove reading the wrong
        // timer shows up at the wrong moment. Waits in the tests are built on these numbers:
        // changing one means changing those waits too.
        economy().TIMER_OF_COOKING_TABLE_1_PATTY_STOVE(3);
        economy().TIMER_OF_BURNING_TABLE_1_PATTY_STOVE(4);
        economy().TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE(5);
        economy().TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE(2);
        economy().TIMER_OF_TABLE_1_JUICER_MACHINE(2);
        economy().TIMER_OF_TABLE_1_CAKE_MAKER(3);
    }
    void close() {
        engineOwner.reset();
        engine::setPrefs(nullptr);
    }

    // A kitchen as the level start leaves it, with `bought` steps of every station and every add-on unlocked.
    void build(int bought = 2, int level = 12, int lassiGlasses = 3, bool unlocked = true) {
        // One step count for all stations. Step 0 still leaves one unit of each in use and step 2
        // gives three, so the number of usable units is bought + 1. The keys must be stored before
        // UpgradeAllItems applies them.
        for (const std::string* key :
             {&G::unlockTable1SteakStoves, &G::unlockTable1TikkaStoves, &G::unlockTable1SteakPlates,
              &G::unlockTable1TikkaPlates, &G::upgradeTable1CakeMaker, &G::upgradeTable1JuicerMachine})
            store->setInt(*key, bought);
        auto* root = engine::createObject("Kitchen");
        table = root->addComponent<RecordingTable1>();
        customers = root->addComponent<Customers>();
        table->customerManager = customers;
        // The level is set on both the controller and the economy so that they agree. It matters
        // for cooking: at level 1 food never burns, which is why the default is a later level.
        table->levelNumber = level;
        economy().levelNumber = level;
        Table1KitchenLayout layout;
        layout.lassiGlasses = lassiGlasses;
        k = buildTable1Kitchen(*root, layout);
        // The unlock key is made from the object's name, so it can be written no earlier than
        // after the kitchen is built, and no later than UpgradeAllItems, which shows or hides the
        // objects.
        for (auto& o : k.unlockItemsbyLevel)
            if (o && unlocked) store->setInt(G::unlockItemsStatus + o->name, 1);
        table->UpgradeAllItems();
        step();
    }
    // Gives each row of a table-driven test a new store and engine. Pointers taken from k, table
    // or customers before this call must not be used after it.
    void rebuild(int bought = 2, int level = 12, int lassiGlasses = 3, bool unlocked = true) {
        close();
        open();
        build(bought, level, lassiGlasses, unlocked);
    }

    void step() { e().step(kFrame); }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient landing slightly under an
        // integer does not lose a frame.
        for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i)
            step();
    }
    // A finger on the object's place on the canvas.
    void tap(engine::GameObject* object) {
        // A failed assertion in a helper leaves this function but not the calling test, which goes
        // on without the tap.
        ASSERT_NE(object, nullptr);
        // The tap goes to a place and not to an object, as a finger would. The step after it means
        // that each tap also costs one frame of game time.
        e().tap(object->worldPosition());
        step();
    }
    template <class T> void tap(const engine::Ref<T>& thing) { tap(thing->gameObject()); }

    // Collects what taps have produced: components of this kind in the scene, leaving out the
    // shelf item they are made from and those already marked destroyed. An empty result thus means
    // that no copy is left over.
    template <class Kind> std::vector<Kind*> copiesOf(const engine::Ref<Kind>& shelfItem) {
        std::vector<Kind*> copies;
        for (auto* c : e().sceneRoot().getComponentsInChildren<Kind>(true))
            if (c != shelfItem.get() && !c->gameObject()->isDestroyed()) copies.push_back(c);
        return copies;
    }
    // Taps the shelf steak and waits 3.4 s: 0.2 s before cooking starts, 3 s on the patty timer
    // and 0.2 s to spare, well before burning at about 7.3 s. `stove` must be the one the steak
    // will land on; if that stove is empty the result is null, so callers should pass the first
    // free one.
    Table1_Steak* cookedSteakOnStove(int stove) {
        tap(k.steak);
        run(3.4);
        auto* body = k.steakStoves[stove]->itemOnStove.get();
        return body ? body->getComponent<Table1_Steak>() : nullptr;
    }
    // Counts the main item and its add-ons but not the plate itself, so a steak with roti gives 2.
    int contentsOf(Plate* plate) const { return plate->parentOfItems->childCount(); }
};

} // namespace

TEST_F(Table1Kitchen_, StoveUnitsFollowTheBoughtCountAndAStoveBusyOrLockedTakesNothing) {
    struct Case {
        int bought, taps, copiesLeft;
    };
    // Each row taps once more than there are open stoves. With 1 bought, stoves 0 and 1 are open,
    // so three taps leave two copies and the third steak finds no place.
    for (const Case c : {Case{0, 2, 1}, Case{1, 3, 2}, Case{2, 4, 3}}) {
        SCOPED_TRACE("bought " + std::to_string(c.bought));
        rebuild(c.bought);
        for (int t = 0; t < c.taps; ++t)
            tap(k.steak);
        step();
        EXPECT_EQ(int(copiesOf(k.steak).size()), c.copiesLeft) << "a steak no stove takes leaves no copy";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(k.steakStoves[i]->isLocked, i > c.bought);
            EXPECT_EQ(k.steakStoves[i]->itemOnStove.get() != nullptr, i <= c.bought) << "stove " << i;
            EXPECT_EQ(k.steakStoves[i]->lockOfStove->activeSelf(), i > c.bought);
        }
        EXPECT_EQ(k.tikkaStoves[0]->itemOnStove.get(), nullptr) << "a steak never lands on a tikka stove";
    }
}

TEST_F(Table1Kitchen_, CookAndBurnTimesComeFromTheEconomyAndTheBoostsAndTheFirstLevel) {
    struct Case {
        const char* name;
        bool tikka, instant, noBurn;
        int level;
        double cookedAt, burntAt; // burntAt < 0: never burns
    };
    // Cooking starts 0.2 s after the tap, and the burn time runs from the moment the food is
    // cooked, plus 0.1 s. A steak is cooked at 3.2 s and burnt at 7.3 s; a tikka is cooked at 5.2
    // s and, with its shorter burn time, burnt at 7.3 s as well. Instant cook removes the 3 s but
    // leaves the burn time whole: 0.2 + 4 + 0.1 = 4.3 s.
    const Case cases[] = {
        {"steak: patty timers", false, false, false, 12, 0.2 + 3, 0.2 + 3 + 4 + 0.1},
        {"tikka: tikka timers", true, false, false, 12, 0.2 + 5, 0.2 + 5 + 2 + 0.1},
        {"instant cook: cooked at once, burns after the full burn time", false, true, false, 12, 0.2,
         0.2 + 4 + 0.1},
        {"no burn boost", false, false, true, 12, 0.2 + 3, -1},
        {"the first level never burns", true, false, false, 1, 0.2 + 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(0, c.level);
        if (c.instant) table->activeInstantCookBoost();
        if (c.noBurn) k.stoveManager->noBurntPowerUp();
        // Taken before the tap, because the tap itself advances a frame.
        const double start = e().time();
        if (c.tikka)
            tap(k.tikka);
        else
            tap(k.steak);
        // The two stove types need a cast to their common base, since both branches of ?: must
        // have one type.
        Stove* stove = c.tikka ? static_cast<Stove*>(k.tikkaStoves[0].get()) : k.steakStoves[0].get();
        auto* copy = stove->itemOnStove->getComponent<CookingItem>();
        ASSERT_NE(copy, nullptr);
        // Waits for a moment counted from `start` instead of for a duration, so rounding in one
        // wait does not shift the next check.
        auto until = [&](double at) {
            while (e().time() - start < at)
                step();
        };
        // The state is checked 0.1 s before and 0.1 s after the expected moment, which pins the
        // time from both sides.
        until(c.cookedAt - 0.1);
        EXPECT_FALSE(copy->isCooked);
        until(c.cookedAt + 0.1);
        EXPECT_TRUE(copy->isCooked);
        // For food that must not burn, the check moves to 30 s after cooking, far beyond the burn
        // times of 2 s and 4 s set in open().
        const double burnCheck = c.burntAt < 0 ? c.cookedAt + 30 : c.burntAt;
        until(burnCheck - 0.1);
        EXPECT_FALSE(copy->isBurnt);
        until(burnCheck + 0.2);
        EXPECT_EQ(copy->isBurnt, c.burntAt >= 0);
        if (c.burntAt >= 0) {
            // The picture list runs raw, cooked, burnt, so index 2 is the burnt look; it replaces
            // the sprite on the cooked layer.
            EXPECT_EQ(imageOf(copy->cookedLayer())->sprite, copy->imagesTransforamtion[2])
                << "it looks burnt";
            EXPECT_TRUE(stove->smoke[1]->activeSelf());
            EXPECT_FALSE(stove->smoke[0]->activeSelf());
        }
        // Leaves the burnt food lying for a while, so a report repeated in later frames would push
        // the count above one.
        run(3);
        EXPECT_EQ(table->reportsOf(GameEconomy::burnStatusNumber), c.burntAt >= 0 ? 1 : 0)
            << "a burn is reported once, when it happens";
    }
}

TEST_F(Table1Kitchen_, AnOvercookedSteakTappedGoesToTheBinAndItsStoveCoolsDown) {
    build(0);
    tap(k.steak);
    // 7.5 s in all, just past the burn moment of 7.3 s.
    run(0.2 + 3 + 4 + 0.3);
    auto* copy = k.steakStoves[0]->itemOnStove->getComponent<Table1_Steak>();
    ASSERT_TRUE(copy->isBurnt);
    tap(copy->gameObject());
    // The stove is free again as soon as the tap is handled, although the copy gets another 0.4 s
    // before it has to be gone.
    EXPECT_TRUE(k.steakStoves[0]->isFree);
    EXPECT_FALSE(k.steakStoves[0]->oilLayer->activeSelf()) << "the grill stops glowing";
    EXPECT_EQ(table->reportsOf(GameEconomy::binStatusNumber), 1);
    run(0.4);
    EXPECT_TRUE(copiesOf(k.steak).empty());
}

TEST_F(Table1Kitchen_, APlatesIdAndPriceFollowItsContentsAndItsLayersStayInOrder) {
    struct Dish {
        const char* name;
        bool tikka;
        std::vector<std::string> addOns; // in tap order
        const char* id;                  // nullptr: the catalogue's answer for these contents
    };
    // Tap order varies on purpose: T1_A5 is reached by sauce, lettuce, roti although the catalogue
    // lists the sauce before the roti and the lettuce last. Tikka with tomato matches no order,
    // because the tikka dishes with tomato also need the poori.
    const Dish dishes[] = {
        {"steak alone", false, {}, "T1_A1"},
        {"steak, roti", false, {"roti"}, "T1_A2"},
        {"steak, lettuce, roti (any order)", false, {"lettuce", "roti"}, "T1_A3"},
        {"steak, roti, brown sauce", false, {"roti", "brown"}, "T1_A4"},
        {"steak, brown sauce, lettuce, roti", false, {"brown", "lettuce", "roti"}, "T1_A5"},
        {"steak, lettuce, brown sauce", false, {"lettuce", "brown"}, nullptr},
        {"tikka, tomato without poori", true, {"tomato"}, "Garbage"},
        {"tikka, red sauce, tomato, poori", true, {"red", "tomato", "poori"}, "T1_B5"},
    };
    for (const Dish& d : dishes) {
        SCOPED_TRACE(d.name);
        rebuild(0);
        // Expected names are the plate, the main item, then the add-ons as tapped. The plate's
        // orderNames keeps that sequence even where the layers are drawn in a different one.
        std::vector<std::string> names = {d.tikka ? G::table1TikkaPlate : G::table1SteakPlate,
                                          d.tikka ? G::table1Tikka : G::table1Steak};
        // The price starts from the main dish and grows by each add-on's priceOfItem; the plate
        // itself adds nothing.
        int price = d.tikka ? economy().PRICE_OF_TABLE_1_TIKKA() : economy().PRICE_OF_TABLE_1_STEAK();
        tap(d.tikka ? k.tikka->gameObject() : k.steak->gameObject());
        // Cook time plus 0.4 s: 5 + 0.4 for the tikka and 3 + 0.4 for the steak, so the food is
        // cooked but not yet burnt when it is tapped.
        run(d.tikka ? 5.4 : 3.4);
        Stove* stove = d.tikka ? static_cast<Stove*>(k.tikkaStoves[0].get()) : k.steakStoves[0].get();
        tap(stove->itemOnStove.get());
        for (const std::string& a : d.addOns) {
            Table1_AdOns* item = nullptr;
            if (a == "roti") item = k.roti.get();
            if (a == "lettuce") item = k.lettuce.get();
            if (a == "brown") item = k.brownSauce.get();
            if (a == "tomato") item = k.tomato.get();
            if (a == "poori") item = k.poori.get();
            if (a == "red") item = k.redSauce.get();
            ASSERT_NE(item, nullptr);
            tap(item->gameObject());
            names.push_back(item->nameOfItem);
            price += item->priceOfItem;
        }
        Table1_Plate* plate =
            d.tikka ? static_cast<Table1_Plate*>(k.tikkaPlates[0].get()) : k.steakPlates[0].get();
        EXPECT_EQ(plate->orderNames, names);
        EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), price);
        EXPECT_EQ(plate->idOfProduct,
                  d.id ? std::string(d.id) : engine::service<ProductsGame>().findIdsOfTable1(names));
        // The one extra child is the steak or tikka; the plate's name is in orderNames, but the
        // plate is no child of parentOfItems.
        EXPECT_EQ(contentsOf(plate), int(d.addOns.size()) + 1);
        // Roti under everything and lettuce on top; tomato under everything and the tikka on top.
        engine::GameObject* contents = plate->parentOfItems.get();
        auto has = [&](const std::string& a) { return std::count(d.addOns.begin(), d.addOns.end(), a) > 0; };
        // Child 0 is the lowest layer and the last child the topmost. Red sauce, tomato, poori
        // still has to end with the tomato at child 0, so its placing cannot depend on tap order.
        engine::GameObject* bottom = contents->child(0);
        engine::GameObject* top = contents->child(contents->childCount() - 1);
        if (has("roti")) {
            EXPECT_TRUE(bottom->getComponent<Table1_Roti>());
        }
        if (has("lettuce")) {
            EXPECT_TRUE(top->getComponent<Table1_Salad_Lettuce>());
        }
        if (has("tomato")) {
            EXPECT_TRUE(bottom->getComponent<Table1_Salad_Tomato>());
        }
        if (d.tikka) {
            EXPECT_TRUE(top->getComponent<Table1_Tikka>());
        }
    }
}

TEST_F(Table1Kitchen_, BreadsAndOtherAddOnsGoToTheFirstPlateThatHasTheirDishAndRoomOrAreDestroyed) {
    build(2);
    tap(k.roti);
    step();
    EXPECT_EQ(copiesOf(k.roti).size(), 0u) << "no plate holds a steak yet";

    // A steak on the second plate only (the first is taken out of use while it is placed).
    k.steakPlates[0]->isLocked = true;
    // With the first plate locked, the cooked steak has to take the second. That sets up a first
    // plate that is open but has no steak, which the add-ons must pass over.
    tap(cookedSteakOnStove(0)->gameObject());
    k.steakPlates[0]->isLocked = false;
    ASSERT_TRUE(k.steakPlates[1]->isMainItemPlaced);

    struct Case {
        const char* name;
        engine::GameObject* shelfItem;
        int onSecondPlate; // contents of the second steak plate afterwards
    };
    // The rows run in order on the same kitchen, so the counts build up from the steak alone: 2
    // with roti, 3 with sauce, 4 with lettuce. A row that repeats the previous count is an add-on
    // that was turned away.
    const Case cases[] = {
        {"roti skips the first plate, which has no steak", k.roti->gameObject(), 2},
        {"a second roti finds no free bread slot", k.roti->gameObject(), 2},
        {"poori belongs to the tikka plate", k.poori->gameObject(), 2},
        {"tomato belongs to the tikka plate", k.tomato->gameObject(), 2},
        {"brown sauce takes the sauce slot", k.brownSauce->gameObject(), 3},
        {"lettuce takes the salad slot", k.lettuce->gameObject(), 4},
        {"a second brown sauce finds every sauce slot taken", k.brownSauce->gameObject(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tap(c.shelfItem);
        step();
        EXPECT_EQ(contentsOf(k.steakPlates[1].get()), c.onSecondPlate);
        EXPECT_EQ(contentsOf(k.steakPlates[0].get()), 0);
        for (auto& p : k.tikkaPlates)
            EXPECT_EQ(contentsOf(p.get()), 0);
    }
    EXPECT_EQ(copiesOf(k.poori).size() + copiesOf(k.tomato).size(), 0u) << "unplaced add-ons are destroyed";
    EXPECT_TRUE(table->reports.empty()) << "a discarded add-on costs nothing";
}

TEST_F(Table1Kitchen_, TwoUnmatchedTapsOnAPlateWithinHalfASecondThrowItAway) {
    // The two gaps sit on either side of the half-second limit, so one row must empty the plate
    // and the other must leave it.
    for (double gap : {0.3, 0.6}) {
        SCOPED_TRACE("taps " + std::to_string(gap) + " s apart");
        rebuild(0);
        tap(cookedSteakOnStove(0)->gameObject());
        tap(k.lettuce);
        auto* plate = k.steakPlates[0].get();
        tap(plate->gameObject());
        run(gap);
        tap(plate->gameObject());
        run(0.5);
        const bool thrown = gap < 0.5;
        EXPECT_EQ(plate->isMainItemPlaced, !thrown);
        EXPECT_EQ(table->reportsOf(GameEconomy::binStatusNumber), thrown ? 1 : 0);
        // Both taps reach the customer side in either row. The plate is offered first each time,
        // and the refusals are what lead to throwing it away.
        EXPECT_EQ(customers->offered.size(), 2u);
        if (thrown) {
            EXPECT_EQ(plate->gameObject()->worldPosition(), plate->originalPosition->worldPosition())
                << "an emptied plate is back in its place";
            EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), 0);
        }
    }
}

TEST_F(Table1Kitchen_, UnderAutoServeAPlateIsOfferedHalfASecondAfterItsLastAddition) {
    build(0);
    customers->accepts = true;
    table->plateManager->autoServePowerUpisActive();
    auto* steak = cookedSteakOnStove(0);
    tap(steak->gameObject());
    // 0.3 s plus 0.4 s is more than half a second since the steak was plated, but only the 0.4 s
    // since the roti counts. The last 0.2 s brings that to 0.6 s, and the plate is offered once.
    run(0.3);
    tap(k.roti);
    run(0.4);
    EXPECT_TRUE(customers->offered.empty()) << "the roti restarted the wait";
    run(0.2);
    ASSERT_EQ(customers->offered.size(), 1u);
    EXPECT_EQ(customers->offered[0].get(), k.steakPlates[0].get());
}

TEST_F(Table1Kitchen_, TheJugFillsUnlockedGlassesInHolderOrderRefillsServedOnesInTurnAndGoesHome) {
    build(2);
    customers->accepts = true;
    auto* jug = k.jug.get();
    const engine::Vec2 home = jug->originalPosition->worldPosition();
    // The expected order is 0, 1, 0, 2: the first glass is emptied during the second pour, and the
    // jug goes back to it before the third glass, because the earlier holder comes first.
    std::vector<int> fillOrder;
    std::vector<bool> wasFilled(3, false);
    bool servedFirst = false;
    // One pour takes 0.3 + 0.1 + 2 + 0.1 = 2.5 s, so the four expected pours need 10 s and the
    // rest leaves the jug time to return home.
    for (double t = 0; t < 12; t += kFrame) {
        // Compares each glass with its state a frame earlier, so a glass is noted once per
        // filling, not in each frame it stays full.
        for (int i = 0; i < 3; ++i) {
            const bool filled = k.juices[i]->isFilled;
            if (filled && !wasFilled[i]) fillOrder.push_back(i);
            wasFilled[i] = filled;
        }
        // The first glass is drunk while the jug pours the second.
        if (!servedFirst && k.juices[1]->liquid()->localScale.y > 0.5f) {
            tap(k.juices[0]);
            servedFirst = true;
            EXPECT_FALSE(k.juices[0]->isFilled) << "a served glass comes back empty";
            // The tap has already advanced a frame, so the step below is skipped for this round.
            continue;
        }
        step();
    }
    // One pour: 0.3 s to the glass, 0.1 s tipping, the juicer timer (2 s), 0.1 s back.
    EXPECT_EQ(fillOrder, (std::vector<int>{0, 1, 0, 2}));
    EXPECT_EQ(jug->gameObject()->worldPosition(), home);
    EXPECT_FALSE(jug->isWorking);
    EXPECT_EQ(customers->offered.size(), 1u);
    EXPECT_EQ(customers->offered[0]->idOfProduct, "") << "the customer side reset its id";
}

TEST_F(Table1Kitchen_, TheJugLeavesGlassesOfUnboughtHoldersAloneAndTakesTheJuicerTime) {
    build(0);
    // Stops at 2.3 s, 0.1 s short of the end of the first pour; the next 0.3 s carries it past 2.4
    // s.
    run(0.3 + 0.1 + 2 - 0.1);
    EXPECT_FALSE(k.juices[0]->isFilled);
    run(0.3);
    EXPECT_TRUE(k.juices[0]->isFilled);
    EXPECT_EQ(k.juices[0]->idOfProduct, "T1_D1");
    EXPECT_EQ(k.juices[0]->PRICE_OF_SERVING_ITEM(), economy().PRICE_OF_TABLE_1_JUICE());
    // Longer than another full pour of 2.5 s, so the second glass would be full by now if the jug
    // served holders that were not bought.
    run(3);
    EXPECT_FALSE(k.juices[1]->isFilled);
    EXPECT_FALSE(k.juiceHolders[1]->gameObject()->activeSelf());
    EXPECT_EQ(k.jug->gameObject()->worldPosition(), k.jug->originalPosition->worldPosition());
}

TEST_F(Table1Kitchen_, ObjectsNoLevelHasUnlockedYetStayHiddenAndTheirStationsIdle) {
    // The last argument leaves the unlock keys unwritten although all stations are bought to step
    // 2: buying a station does not make an object appear whose unlock is missing.
    build(2, 12, 3, false);
    run(4);
    for (const char* name :
         {"Juice Station", "Lassi Station", "Cake Maker", "Roti Basket", "Red Sauce Bottle"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = k.root->findDeep(name);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->activeSelf());
    }
    EXPECT_EQ(k.unlockItemsbyLevel.size(), 9u);
    EXPECT_EQ(table->unlockItemsbyLevel[0]->name, "Juice Station") << "the level file's unlock numbers";
    EXPECT_FALSE(k.juices[0]->isFilled) << "a jug not unlocked yet pours nothing";
    EXPECT_FALSE(k.jug->isWorking);
    EXPECT_TRUE(k.steak->gameObject()->activeInHierarchy()) << "steak and tikka are always there";

    // A level unlocks the juice station: from the next level start on it is there and pours.
    store->setInt(G::unlockItemsStatus + "Juice Station", 1);
    // Unlocks are applied when this runs, not when the key is stored, so the jug starts from here
    // and has its first glass full within the 2.6 s.
    table->UpgradeAllItems();
    run(2.6);
    EXPECT_TRUE(k.juices[0]->isFilled);
}

TEST_F(Table1Kitchen_, TheLassiPotPoursOnTheJuicerTimerForTheGlassesTheCakeMakerStepUnlocks) {
    rebuild(0);
    // Overwrites the step 0 from rebuild() and applies it again. The juicer stays at step 0, so
    // two filled lassi glasses can be owed only to the cake maker's step.
    store->setInt(G::upgradeTable1CakeMaker, 1);
    table->UpgradeAllItems();
    // Room for two pours on the 2 s juicer timer, 5.3 s in all. On the 3 s cake timer the second
    // glass would not be full until about 6.9 s, so this wait also shows which timer is used.
    run(2 * (0.3 + 0.1 + 2 + 0.1) + 0.3);
    EXPECT_TRUE(k.lassis[0]->isFilled);
    EXPECT_TRUE(k.lassis[1]->isFilled);
    EXPECT_FALSE(k.lassis[2]->isFilled) << "the third lassi holder needs the cake maker's second step";
    EXPECT_EQ(k.lassis[0]->idOfProduct, "T1_C1") << "a lassi is sold as the cake's order";
    // The pot has to be upright again after pouring.
    EXPECT_EQ(k.chatti->gameObject()->localRotation, 0);
}

TEST_F(Table1Kitchen_, ACakeMakerCutsOneCakePerBoughtStepAndOnlyFreeHoldersKeepThem) {
    struct Case {
        int bought, servedBefore, cakesInHolders;
    };
    // With every holder full from a first run, serving one frees exactly one place for the second run.
    for (const Case c : {Case{0, 0, 1}, Case{2, 0, 3}, Case{2, 1, 3}}) {
        SCOPED_TRACE("bought " + std::to_string(c.bought) + ", served " + std::to_string(c.servedBefore));
        rebuild(c.bought);
        customers->accepts = true;
        // Waits for the 3 s cake timer, then allows two quarter-second intervals for the cakes to
        // reach their holders. The maker must already be idle before that second wait.
        auto makeCakes = [&] {
            tap(k.cakeMaker);
            run(3 + 0.1);
            EXPECT_FALSE(k.cakeMaker->isWorking);
            run(2 * 0.25 + 0.1);
        };
        makeCakes();
        if (c.servedBefore > 0) {
            // The middle holder is emptied, so the later count of three shows that a gap between
            // full holders gets filled too.
            tap(k.cakeHolders[1]->itemInHolder.get()->gameObject());
            step();
            EXPECT_TRUE(k.cakeHolders[1]->isFree);
            makeCakes();
        }
        step();
        int held = 0;
        for (auto& h : k.cakeHolders)
            held += h->itemInHolder ? 1 : 0;
        EXPECT_EQ(held, c.cakesInHolders);
        // Copies in the scene are compared with the same number as the filled holders, so a
        // surplus cake left lying outside a holder would show up.
        EXPECT_EQ(int(copiesOf(k.cake).size()), c.cakesInHolders)
            << "cakes with no free holder are destroyed";
        for (auto& h : k.cakeHolders) {
            if (auto* cake = h->itemInHolder.get()) {
                EXPECT_EQ(cake->idOfProduct, "T1_C1");
            }
        }
    }
}

TEST_F(Table1Kitchen_, TheLevelStartAppliesUpgradedLooksAndPrices) {
    for (const std::string* key : {&G::upgradeTable1Steak, &G::upgradeTableRoti, &G::upgradeTable1SauceBrown})
        store->setInt(*key, 2);
    // The price goes to the economy before the kitchen is built, and the level start passes it on
    // to the shelf item's priceOfItem.
    economy().PRICE_OF_TABLE_1_STEAK(18);
    build(2);
    EXPECT_EQ(imageOf(k.steak->gameObject())->sprite, "steak_raw_up2");
    EXPECT_EQ(k.steak->itemInPlateImage, "steak_plated_up2");
    EXPECT_EQ(k.steak->imagesTransforamtion,
              (std::vector<std::string>{"steak_raw_up2", "steak_cooked_up2", "steak_burnt_up2"}));
    EXPECT_EQ(k.steak->priceOfItem, 18);
    EXPECT_EQ(imageOf(k.roti->gameObject())->sprite, "roti_up2");
    EXPECT_EQ(k.brownSauce->itemInPlateImage, "sauce_brown_plated_up2");
    // A counter-check: three items are upgraded here, and the upgrade must not spill over to an
    // item whose key was not set.
    EXPECT_EQ(imageOf(k.tikka->gameObject())->sprite, "tikka_raw") << "the tikka was not upgraded";
    EXPECT_EQ(imageOf(k.steakStoves[0]->gameObject())->sprite, "stove_steak_up2");
    EXPECT_EQ(imageOf(k.cakeMaker->gameObject())->sprite, "cake_maker_up2");
    // Two bought steps mean three cakes per run, the same bought + 1 rule as for the stoves.
    EXPECT_EQ(k.cakeMaker->copiesToMake, 3);

    // A raw copy cooks and burns in the upgraded looks.
    tap(k.steak);
    // The copy must take its looks from the shelf item as it stands after the level start, the
    // hidden cooked layer included; otherwise an upgraded steak would turn plain again on the
    // stove.
    auto* copy = k.steakStoves[0]->itemOnStove->getComponent<Table1_Steak>();
    EXPECT_EQ(imageOf(copy->gameObject())->sprite, "steak_raw_up2");
    EXPECT_EQ(imageOf(copy->cookedLayer())->sprite, "steak_cooked_up2");
}

// A tap that cannot do anything shakes what was tapped and says a soft "nope"; a tap that acts does not.
TEST_F(Table1Kitchen_, ATapThatDoesNothingShakesTheItemAndSaysNope) {
    engine::RecordingAudioOut audio;
    engine::setAudioOut(&audio);
    SoundManager sound;
    // This manager is a plain local and not a component in the scene, so it is registered by hand
    // for the stations to find.
    sound.registerInstance();
    // The recorded shots are told apart by clip name, so ten silent samples are enough to make a
    // usable clip.
    auto named = [](const std::string& name) {
        auto c = std::make_shared<engine::AudioClip>();
        c->name = name;
        c->samples.assign(10, 0);
        return engine::ClipHandle(c);
    };
    sound.nope = named("nope");
    sound.itemTap = named("itemTap");
    build();
    // Counts the refusals and clears the record, so each check covers just the taps since the
    // previous call.
    auto nopes = [&] {
        int n = 0;
        for (const auto& s : audio.oneShots)
            n += s.clip == "nope";
        audio.oneShots.clear();
        return n;
    };
    // Steps 20 frames and keeps the largest sideways offset. A shake swings through zero, so
    // looking at a single frame could miss it. The call also uses up game time, which the food on
    // the stoves spends cooking.
    auto shakes = [&](engine::GameObject* o) {
        float most = 0;
        for (int i = 0; i < 20; ++i) {
            step();
            most = std::max(most, std::fabs(o->visualOffset.x));
        }
        return most > 2;
    };

    // The brown sauce with no steak on any plate.
    tap(k.brownSauce);
    EXPECT_EQ(nopes(), 1) << "an add-on with no dish to go on";
    EXPECT_TRUE(shakes(k.brownSauce->gameObject()));

    // A steak still cooking.
    tap(k.steak);
    EXPECT_EQ(nopes(), 0) << "a raw steak onto a free stove acts";
    engine::GameObject* cooking = k.steakStoves[0]->itemOnStove.get();
    ASSERT_NE(cooking, nullptr);
    tap(cooking);
    EXPECT_EQ(nopes(), 1) << "food still cooking";
    EXPECT_TRUE(shakes(cooking));

    // Every steak stove busy: the shelf steak has nowhere to go.
    int free = 0;
    // The steak tapped above already occupies one of the three stoves, so two are left to fill.
    // Counting them keeps the test right if build()'s default changes.
    for (auto& stove : k.steakStoves)
        free += stove->isFree && !stove->isLocked;
    for (int i = 0; i < free; ++i)
        tap(k.steak);
    EXPECT_EQ(nopes(), 0);
    tap(k.steak);
    EXPECT_EQ(nopes(), 1) << "no free stove";

    // A plate nobody waits for: one nope, and the quick second tap still throws it away.
    run(3.4);
    // The first steak has had more than its 3.2 s by now, so this tap moves it to the first plate.
    tap(k.steakStoves[0]->itemOnStove.get());
    Plate* plate = k.steakPlates[0].get();
    ASSERT_TRUE(plate->isMainItemPlaced);
    // Drops whatever was played while the food was plated, so the next count concerns the plate
    // tap alone.
    audio.oneShots.clear();
    tap(plate->gameObject());
    EXPECT_EQ(nopes(), 1) << "a dish nobody ordered";
    // The recorder is a local of this test, so it is detached before it goes out of scope.
    engine::setAudioOut(nullptr);
}
