// The third kitchen's stations as the scene builds them, played through taps on the canvas and time passing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/SpriteRecipes.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ServingTarget.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3KitchenBuilder.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_Makers.h"
#include "stations/table3/Table3_Plate.h"
#include "stations/table3/Table3_PlateManager.h"
#include "stations/table3/Table3_ReadyItems.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"
#include "stations/table3/Table3_Stove.h"
#include "stations/table3/Table3_StoveManager.h"
#include "support/EngineFixture.h"

namespace {

using G = GameConstants;

// The level controller with the side-target reports written down instead of acted on.
struct RecordingTable3 : Table3 {
    ENGINE_CLONEABLE(RecordingTable3)
    std::vector<int> reports;
    void setSideTargetStatus(int number) override { reports.push_back(number); }
    int reportsOf(int number) const { return int(std::count(reports.begin(), reports.end(), number)); }
};

// The customer side: records what is offered; an accepted servable is handed straight back as served.
struct Customers : ServingTarget {
    ENGINE_CLONEABLE(Customers)
    bool accepts = true;
    std::vector<std::string> servedIds;
    std::vector<int> servedPrices;
    void clickedOnItem(OrderServingScript* item) override {
        if (!accepts) {
            item->increaseDoubleTapCounter();
            return;
        }
        servedIds.push_back(item->idOfProduct);
        servedPrices.push_back(item->priceOfServingItem);
        item->isSentToCustomer = true;
        item->resetProductID();
        item->isServed = true;
        item->onServingAction();
    }
};

struct Table3Kitchen_ : test_support::EngineFixture {
    RecordingTable3* table = nullptr;
    Customers* customers = nullptr;
    Table3Kitchen k;

    GameEconomy& economy() { return engine::service<GameEconomy>(); }

    void SetUp() override { open(); }
    void TearDown() override { stopEngine(); }

    void open() {
        startEngine();
        art::registerSpriteSizes();
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        engine::createObject("GameEconomy")->addComponent<GameEconomy>();
        engine::createObject("ProductsGame")->addComponent<ProductsGame>();
        economy().TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER(3);
        economy().TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER(4);
        economy().TIMER_OF_COOKING_TABLE_3_SOUP_STOVE(3);
        economy().TIMER_OF_BURNING_TABLE_3_SOUP_STOVE(2);
        economy().TIMER_OF_TABLE_3_CHICKEN_STEAMER(2);
        economy().TIMER_OF_TABLE_3_ICE_CREAM_MAKER(2);
        economy().TIMER_OF_TABLE_3_PIE_MAKER(2);
        economy().TIMER_OF_TABLE_3_JUICER(2);
    }

    // A kitchen as the level start leaves it: `bought` steps of every station, the stored progress
    // `progress` ("LevelNumber") and every object unlocked.
    void build(int bought = 2, int level = 70, int progress = 70) {
        for (const std::string* key :
             {&G::unlockTable3EmpanadaFryers, &G::unlockTable3EmpanadaPlates, &G::unlockTable3SoupStoves,
              &G::unlockTable3SoupPlates, &G::upgradeTable3ChickenSteamer, &G::upgradeTable3IceCreamMaker,
              &G::upgradeTable3PieMaker, &G::upgradeTable3JuicerMachine})
            store->setInt(*key, bought);
        store->setInt(G::levelNumber, progress);
        auto* root = engine::createObject("Kitchen");
        table = root->addComponent<RecordingTable3>();
        customers = root->addComponent<Customers>();
        table->customerManager = customers;
        table->levelNumber = level;
        economy().levelNumber = level;
        k = buildTable3Kitchen(*root, Table3KitchenLayout{});
        for (auto& o : k.unlockItemsbyLevel)
            if (o) store->setInt(G::unlockItemsStatus + o->name, 1);
        refresh();
    }
    // What the level start does, twice, as the game does it (the ready-steady-go and the play).
    void refresh() {
        table->UpgradeAllItems();
        table->UpgradeAllItems();
        step();
    }

    void tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        e().tap(object->worldPosition());
        step();
    }
    template <class T> void tap(const engine::Ref<T>& thing) { tap(thing->gameObject()); }

    template <class Kind> std::vector<Kind*> live() {
        std::vector<Kind*> found;
        for (auto* c : e().sceneRoot().getComponentsInChildren<Kind>(true))
            if (!c->gameObject()->isDestroyed()) found.push_back(c);
        return found;
    }
    Table3_Empanada* friedEmpanada() {
        tap(k.empanada);
        run(3.5);
        auto* body = k.empanadaFryer->itemOnStove.get();
        return body ? body->getComponent<Table3_Empanada>() : nullptr;
    }
    // A mixture on the first soup stove, cooked and waiting for its add-in.
    void mixtureCooked() {
        tap(k.soup);
        run(3.6);
    }
    std::vector<Table3_Chicken*> steamedChickens() {
        tap(k.steamer);
        run(2.8);
        std::vector<Table3_Chicken*> out;
        for (auto* c : live<Table3_Chicken>())
            if (c != k.chicken.get() && c->table3_ChickenHolder) out.push_back(c);
        return out;
    }
    template <class Holder> Holder* firstHolding(const std::vector<engine::Ref<Holder>>& holders) {
        for (auto& h : holders)
            if (h->itemInHolder) return h.get();
        return nullptr;
    }
    int platesWithEmpanada() const {
        int n = 0;
        for (auto& p : k.empanadaPlates)
            n += p->isMainItemPlaced ? 1 : 0;
        return n;
    }
};

} // namespace

// One fried empanada fills up to the fryer's level + 1 free plates, never more plates than are free; the
// fryer is freed at once and its burn countdown with it.
TEST_F(Table3Kitchen_, OneFriedEmpanadaFillsAsManyFreePlatesAsTheFryersLevelAllows) {
    struct Case {
        int fryerLevel, platesBought, expected;
    };
    for (const Case c : {Case{0, 2, 1}, Case{1, 2, 2}, Case{2, 1, 2}, Case{2, 2, 3}}) {
        SCOPED_TRACE("fryer " + std::to_string(c.fryerLevel) + ", plates bought " +
                     std::to_string(c.platesBought));
        stopEngine();
        open();
        build(2);
        store->setInt(G::unlockTable3EmpanadaFryers, c.fryerLevel);
        store->setInt(G::unlockTable3EmpanadaPlates, c.platesBought);
        refresh();
        Table3_Empanada* fried = friedEmpanada();
        ASSERT_NE(fried, nullptr);
        ASSERT_TRUE(fried->isCooked);
        tap(fried->gameObject());
        EXPECT_EQ(platesWithEmpanada(), c.expected);
        EXPECT_TRUE(k.empanadaFryer->isFree);
        EXPECT_EQ(k.empanadaFryer->itemOnStove.get(), nullptr);
        run(6);
        EXPECT_EQ(table->reportsOf(GameEconomy::burnStatusNumber), 0) << "a served empanada never burns";
        for (auto& p : k.empanadaPlates)
            if (p->isMainItemPlaced) {
                EXPECT_EQ(p->idOfProduct, "T3_A1");
            }
    }
}

TEST_F(Table3Kitchen_, AnEmpanadaWithBothSaucesIsA4AndWithNoFreePlateItStaysInTheFryerAndBurns) {
    build(0);
    Table3_Empanada* fried = friedEmpanada();
    ASSERT_NE(fried, nullptr);
    tap(fried->gameObject());
    tap(k.greenSauce);
    tap(k.redSauce);
    Table3_EmpanadaPlate* plate = k.empanadaPlates[0].get();
    EXPECT_EQ(plate->idOfProduct, "T3_A4");
    EXPECT_EQ(plate->priceOfServingItem, economy().PRICE_OF_TABLE_3_EMPANADA() +
                                             economy().PRICE_OF_TABLE_3_GREEN_SAUCE() +
                                             economy().PRICE_OF_TABLE_3_RED_SAUCE());
    Table3_Empanada* second = friedEmpanada();
    ASSERT_NE(second, nullptr);
    tap(second->gameObject());
    EXPECT_EQ(k.empanadaFryer->itemOnStove.get(), second->gameObject()) << "the only plate is taken";
    run(5);
    EXPECT_TRUE(second->isBurnt);
    EXPECT_EQ(table->reportsOf(GameEconomy::burnStatusNumber), 1);
}

TEST_F(Table3Kitchen_, NothingBurnsOnTheKitchensFirstLevel) {
    build(0, 41, 40);
    Table3_Empanada* fried = friedEmpanada();
    ASSERT_NE(fried, nullptr);
    run(20);
    EXPECT_TRUE(fried->isCooked);
    EXPECT_FALSE(fried->isBurnt);
}

// Mixture, steamed chicken, bowl: "T3_B1" at the soup's price plus the chicken's. Neither stage burns, and
// the stove stays free while the mixture cooks but takes no second mixture.
TEST_F(Table3Kitchen_, AChickenSoupIsMadeInTwoStagesNeverBurnsAndPaysSoupAndChicken) {
    build(0);
    Table3_SoupStove* stove = k.soupStoves[0].get();
    tap(k.soup);
    EXPECT_TRUE(stove->isMixtureAdded);
    EXPECT_TRUE(stove->isFree) << "the first stage leaves the stove free";
    const size_t soups = live<Table3_Soup>().size();
    tap(k.soup);
    EXPECT_EQ(live<Table3_Soup>().size(), soups) << "a second mixture finds no empty stove and is dropped";
    run(3.6);
    EXPECT_TRUE(stove->isMixtureCooked);
    auto* soup = stove->itemOnStove->getComponent<Table3_Soup>();
    tap(soup->gameObject());
    EXPECT_FALSE(k.soupBowls[0]->isMainItemPlaced) << "a mixture without its add-in is no soup yet";
    run(30);
    EXPECT_EQ(table->reportsOf(GameEconomy::burnStatusNumber), 0);

    std::vector<Table3_Chicken*> chickens = steamedChickens();
    ASSERT_EQ(chickens.size(), 1u);
    tap(chickens[0]->gameObject());
    EXPECT_FALSE(stove->isFree);
    EXPECT_FALSE(k.chickenHolder->havingChicken[0]) << "the chicken's place is free again";
    run(3.6);
    EXPECT_TRUE(soup->isCooked);
    run(30);
    EXPECT_FALSE(soup->isBurnt);
    tap(soup->gameObject());
    Table3_SoupPlate* bowl = k.soupBowls[0].get();
    EXPECT_TRUE(bowl->isMainItemPlaced);
    EXPECT_EQ(bowl->idOfProduct, "T3_B1");
    EXPECT_EQ(bowl->priceOfServingItem,
              economy().PRICE_OF_TABLE_3_SOUP() + economy().PRICE_OF_TABLE_3_CHICKEN());
    EXPECT_TRUE(stove->isFree);
    EXPECT_FALSE(stove->isMixtureAdded);
    EXPECT_EQ(table->reportsOf(GameEconomy::burnStatusNumber), 0);
}

// Corn and tomato come from the shelf: they take no holder place, so none is given back (a chicken waiting
// in the tray keeps its place). A corn with no soup ready for it is dropped.
TEST_F(Table3Kitchen_, CornAndTomatoGoIntoAReadySoupWithoutFreeingAChickensPlace) {
    for (const bool tomato : {false, true}) {
        SCOPED_TRACE(tomato ? "tomato" : "corn");
        stopEngine();
        open();
        build(0);
        std::vector<Table3_Chicken*> chickens = steamedChickens();
        ASSERT_EQ(chickens.size(), 1u);
        engine::GameObject* addIn = tomato ? k.tomato->gameObject() : k.corn->gameObject();
        tap(k.soup);
        run(0.5);
        const size_t before = tomato ? live<Table3_Tomato>().size() : live<Table3_Corn>().size();
        tap(addIn);
        EXPECT_EQ(tomato ? live<Table3_Tomato>().size() : live<Table3_Corn>().size(), before)
            << "the mixture is still cooking: the add-in is dropped";
        run(3.4);
        tap(addIn);
        EXPECT_FALSE(k.soupStoves[0]->isFree);
        EXPECT_TRUE(k.chickenHolder->havingChicken[0]) << "the waiting chicken keeps its place";
        run(3.6);
        tap(k.soupStoves[0]->itemOnStove.get());
        EXPECT_EQ(k.soupBowls[0]->idOfProduct, tomato ? "T3_B3" : "T3_B2");
    }
}

TEST_F(Table3Kitchen_, AChickenWithNoSoupReadyStaysInItsPlace) {
    build(0);
    std::vector<Table3_Chicken*> chickens = steamedChickens();
    ASSERT_EQ(chickens.size(), 1u);
    tap(chickens[0]->gameObject());
    EXPECT_FALSE(chickens[0]->gameObject()->isDestroyed());
    EXPECT_EQ(chickens[0]->table3_ChickenHolder.get(), k.chickenHolder.get());
    EXPECT_TRUE(k.chickenHolder->havingChicken[0]);
}

// The steamer makes one chicken per bought step; the tray has exactly that many places, and extra chickens
// are dropped. Buying a step while a chicken waits keeps that chicken's place.
TEST_F(Table3Kitchen_, TheSteamerFillsOnePlacePerStepAndARefreshNeverRemakesAnOccupiedPlace) {
    build(2);
    EXPECT_EQ(k.chickenHolder->havingChicken.size(), 3u);
    EXPECT_EQ(steamedChickens().size(), 3u);
    EXPECT_EQ(steamedChickens().size(), 3u) << "a second steaming finds every place taken";

    stopEngine();
    open();
    build(0);
    ASSERT_EQ(steamedChickens().size(), 1u);
    store->setInt(G::upgradeTable3ChickenSteamer, 1);
    refresh();
    ASSERT_EQ(k.chickenHolder->havingChicken.size(), 2u);
    EXPECT_TRUE(k.chickenHolder->havingChicken[0]);
    EXPECT_EQ(k.chickenHolder->getFreePosition(), 1);
}

// Soup stoves and bowls wait for progress past 41, pie holders past 43, ice cream cups from 45, whatever
// their purchases say.
TEST_F(Table3Kitchen_, StationsBehindAProgressGateStayHiddenUntilThePlayerGetsThere) {
    struct Case {
        int progress;
        bool soup, pie, iceCream;
    };
    for (const Case c :
         {Case{40, false, false, false}, Case{41, false, false, false}, Case{42, true, false, false},
          Case{43, true, false, false}, Case{44, true, true, false}, Case{45, true, true, true}}) {
        SCOPED_TRACE("LevelNumber " + std::to_string(c.progress));
        stopEngine();
        open();
        build(2, c.progress + 1, c.progress);
        EXPECT_EQ(k.soupStoves[0]->gameObject()->activeSelf(), c.soup);
        EXPECT_EQ(!k.soupStoves[0]->isLocked, c.soup);
        EXPECT_EQ(!k.soupBowls[0]->isLocked, c.soup);
        EXPECT_EQ(!k.pieHolders[0]->isLocked, c.pie);
        EXPECT_EQ(!k.iceCreamCups[0]->isLocked, c.iceCream);
        EXPECT_EQ(k.iceCreamCups[0]->gameObject()->activeSelf(), c.iceCream);
    }
}

// The kitchen is refreshed twice as a level starts: a made item's names are set afresh each time, so what
// comes out of the makers still matches its dish.
TEST_F(Table3Kitchen_, AfterTheDoubleRefreshEveryMakersItemsStillMatchTheirDishes) {
    build(0);
    refresh();
    EXPECT_EQ(k.iceCream->orderNames, std::vector<std::string>{G::table3IceCream});
    EXPECT_EQ(k.pie->orderNames, std::vector<std::string>{G::table3Pie});
    EXPECT_EQ(k.cupCake->orderNames, std::vector<std::string>{G::table3Pie});
    tap(k.iceCreamMaker);
    tap(k.pieMaker);
    run(2.8);
    tap(firstHolding(k.iceCreamCups)->itemInHolder->gameObject());
    tap(firstHolding(k.pieHolders)->itemInHolder->gameObject());
    tap(k.cupCake);
    EXPECT_EQ(customers->servedIds, (std::vector<std::string>{"T3_C1", "T3_D1", "T3_D1"}));
}

TEST_F(Table3Kitchen_, AnIceCreamTakesOneToppingInItsCupAndPaysItsOwnPricePlusTheTopping) {
    build(0);
    tap(k.iceCreamMaker);
    run(2.8);
    Table3_Ice_Cream_CupHolder* cup = firstHolding(k.iceCreamCups);
    ASSERT_NE(cup, nullptr);
    auto* iceCream = dynamic_cast<Table3_Ice_Cream*>(cup->itemInHolder.get());
    tap(k.mango);
    EXPECT_EQ(iceCream->idOfProduct, "T3_C3");
    const size_t toppings = live<Table3_Strawberry>().size();
    tap(k.strawberry);
    EXPECT_EQ(live<Table3_Strawberry>().size(), toppings) << "the only ice cream has its topping: dropped";
    tap(iceCream->gameObject());
    ASSERT_EQ(customers->servedIds, std::vector<std::string>{"T3_C3"});
    EXPECT_EQ(customers->servedPrices[0],
              economy().PRICE_OF_TABLE_3_ICE_CREAM() + economy().PRICE_OF_TABLE_3_MANGO());
    EXPECT_TRUE(cup->isFree);
}

TEST_F(Table3Kitchen_, APieTakesOneOfEachToppingWithTheStrawberryOnTopAndASecondCreamGoesToTheNextPie) {
    build(1);
    tap(k.pieMaker);
    run(2.8);
    std::vector<Table3_Pie*> pies;
    for (auto& h : k.pieHolders)
        if (auto* p = dynamic_cast<Table3_Pie*>(h->itemInHolder.get())) pies.push_back(p);
    ASSERT_EQ(pies.size(), 2u);
    tap(k.pieStrawberry);
    tap(k.cream);
    tap(k.pieMango);
    EXPECT_EQ(pies[0]->idOfProduct, "T3_D8");
    EXPECT_NE(pies[0]
                  ->gameObject()
                  ->child(pies[0]->gameObject()->childCount() - 1)
                  ->getComponent<Table3_PieStrawberry>(),
              nullptr);
    tap(k.cream);
    EXPECT_EQ(pies[1]->idOfProduct, "T3_D2");
    tap(pies[0]->gameObject());
    ASSERT_EQ(customers->servedIds, std::vector<std::string>{"T3_D8"});
    EXPECT_EQ(customers->servedPrices[0],
              economy().PRICE_OF_TABLE_3_PIE() + economy().PRICE_OF_TABLE_3_CREAM() +
                  economy().PRICE_OF_TABLE_3_PIE_MANGO() + economy().PRICE_OF_TABLE_3_PIE_STRAWBERRY());
}

// A served cup cake is a copy of the stand: the stand stays, and the copy frees no holder (a pie waiting
// in one keeps it). A copy nobody wants goes at once and counts for nothing.
TEST_F(Table3Kitchen_, TheCupCakeStandServesCopiesThatFreeNothing) {
    build(0);
    tap(k.pieMaker);
    run(2.8);
    Table3_PieHolder* holder = firstHolding(k.pieHolders);
    ASSERT_NE(holder, nullptr);
    tap(k.cupCake);
    ASSERT_EQ(customers->servedIds, std::vector<std::string>{"T3_D1"});
    EXPECT_EQ(customers->servedPrices[0], economy().PRICE_OF_TABLE_3_CUPCAKE());
    EXPECT_FALSE(holder->isFree) << "the pie still stands in its holder";
    EXPECT_FALSE(k.cupCake->gameObject()->isDestroyed());
    customers->accepts = false;
    tap(k.cupCake);
    tap(k.cupCake);
    step();
    EXPECT_EQ(live<Table3_CupCake>().size(), 1u);
    EXPECT_EQ(table->reportsOf(GameEconomy::binStatusNumber), 0);
}

// Under instant making every third-kitchen maker finishes at once; the juicer starts by itself and again
// whenever a juice is served.
TEST_F(Table3Kitchen_, InstantMakingFinishesAtOnceAndTheJuicerRestartsOnEveryServedJuice) {
    build(0);
    run(2.8);
    Table3_JuiceHolder* juiceHolder = firstHolding(k.juiceHolders);
    ASSERT_NE(juiceHolder, nullptr) << "the juicer started by itself";
    EXPECT_FALSE(k.juicer->isWorking);
    k.makerManager->activeInstantMaking();
    tap(juiceHolder->itemInHolder->gameObject());
    EXPECT_EQ(customers->servedIds, std::vector<std::string>{"T3_E1"});
    tap(k.iceCreamMaker);
    tap(k.steamer);
    tap(k.pieMaker);
    step();
    for (Maker* m : std::initializer_list<Maker*>{k.juicer.get(), k.iceCreamMaker.get(), k.steamer.get(),
                                                  k.pieMaker.get()}) {
        EXPECT_EQ(m->timeToMake, 0);
        EXPECT_FALSE(m->isWorking);
    }
    run(0.6);
    EXPECT_NE(firstHolding(k.juiceHolders), nullptr) << "a new juice after the served one";
    EXPECT_NE(firstHolding(k.iceCreamCups), nullptr);
    EXPECT_NE(firstHolding(k.pieHolders), nullptr);
}

// The fish fryer fries nothing any dish needs: even listed first among the stoves, it is passed over.
TEST_F(Table3Kitchen_, NoItemIsEverRoutedToAFishFryer) {
    build(0);
    auto* o = engine::createObject("Fish Fryer", k.root.get());
    auto* fish = o->addComponent<Table3_FishFryer>();
    fish->stoveManager = k.stoveManager;
    fish->positionOfItem = o;
    fish->isLocked = false;
    k.stoveManager->stoves.insert(k.stoveManager->stoves.begin(), fish);
    tap(k.empanada);
    EXPECT_TRUE(fish->isFree);
    EXPECT_FALSE(k.empanadaFryer->isFree);
}

// The tutorial makes the things its steps point at tappable, templates included; a template left in sight
// in its maker would then take the taps meant for the maker.
TEST_F(Table3Kitchen_, AMakerTakesTheTapsAtItsPlaceEvenWithItsTemplateMadeTappable) {
    build(0);
    for (OrderServingScript* item : std::initializer_list<OrderServingScript*>{k.pie.get(), k.iceCream.get()})
        if (auto* image = imageOf(item->gameObject())) image->tapTarget = true;
    for (Maker* m : std::initializer_list<Maker*>{k.pieMaker.get(), k.iceCreamMaker.get(), k.steamer.get()})
        EXPECT_EQ(e().hitTest(m->gameObject()->worldPosition()), m->gameObject()) << m->gameObject()->name;
}
