/*
 * Lets a test cook, plate and offer food by tapping, then read back what reached the customers,
 * the tutorial and the side target. The fixture sets short times on the economy, builds the scene
 * while it is switched off, and wakes it once the hub, managers and stations are connected. A tap
 * runs a station's shared contract, mostly with the manager that the station was given. An offer
 * ends at the recording customers, who can refuse it and so call back into the item that was
 * offered.
 */
#pragma once
// A tiny kitchen built the way a scene builder wires one: two steak stoves, two steak plates, a steak,
// lettuce, brown sauce and tomato on the shelf, a cake maker with two cake holders, and the bin. The
// stations are thin test subclasses of the first kitchen's kinds that run the shared contracts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kitchen/CookingItem.h"
#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ServingTarget.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/GameEconomy.h"
#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_ReadyToServeItemHolder.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"
#include "support/EngineFixture.h"

namespace kitchen_test {

using test_support::kFrame;

// The tap uses the manager without a check, so the reference must be set before the steak can be
// tapped.
struct TestSteak : Table1_Steak {
    ENGINE_CLONEABLE(TestSteak)
    engine::Ref<ItemManager> manager;
    void onTap() override { followRawItemTapContract(*manager); }
};

template <class Kind> struct TestAdOn : Kind {
    ENGINE_CLONEABLE(TestAdOn)
    engine::Ref<ItemManager> manager;
    // The this-> is required: the contract comes from a base that depends on Kind, and the
    // compiler would not look there for a bare name.
    void onTap() override { this->followAdOnTapContract(*manager); }
};

struct TestSteakStove : Table1_SteakStove {
    ENGINE_CLONEABLE(TestSteakStove)
    engine::Ref<StoveManager> manager;
    void getItem(CookingItem* item) override { runCookingCycle(item, manager.get()); }
    void setTimes() override {
        // Instant cooking shortens the cooking alone. With the fixture's times a steak gets 3 s to
        // cook and 4 s to burn; with the flag set the first becomes 0 and the second stays 4.
        timeOfStoveForCook =
            isInstantCook ? 0 : float(engine::service<GameEconomy>().TIMER_OF_COOKING_TABLE_1_PATTY_STOVE());
        timeOfStoveForBurn = float(engine::service<GameEconomy>().TIMER_OF_BURNING_TABLE_1_PATTY_STOVE());
    }
    // The real stove prompts the tutorial when food is cooked; this bench counts placement prompts only.
    void playTutorial() override {}
};

// The two serving hooks work as a pair: serveOrder makes the offer, and when TestCustomers refuses
// it they call increaseDoubleTapCounter on the same item, which applies the throw-away rule for a
// quick second offer.
struct TestSteakPlate : Table1_SteakPlate {
    ENGINE_CLONEABLE(TestSteakPlate)
    engine::Ref<PlateManager> manager;
    void placeMainItemInPlate(CookingItem* item) override { putMainItemOnPlate(item); }
    void serveOrder() override { offerPlate(*manager); }
    void increaseDoubleTapCounter() override { throwAwayOnQuickSecondOffer(*manager); }
};

struct TestCakeMaker : Maker {
    ENGINE_CLONEABLE(TestCakeMaker)
    void onTap() override { followMakerTapContract(); }
    void startMaker() override {
        // The time is read from the economy when a cycle starts, so a test may change it between
        // two cycles.
        runMakingCycle(engine::service<GameEconomy>().TIMER_OF_TABLE_1_CAKE_MAKER(), 1);
    }
};

// The customer side: records every offer; takes it when `accepts`, otherwise it is an unmatched tap.
struct TestCustomers : ServingTarget {
    ENGINE_CLONEABLE(TestCustomers)
    bool accepts = false;
    int offers = 0;
    void clickedOnItem(OrderServingScript* item) override {
        // Counted before the decision, so refused offers are included. An accepted one does
        // nothing more here: no serving action is called on the item.
        ++offers;
        if (!accepts) item->increaseDoubleTapCounter();
    }
    // Follows the same flag as clickedOnItem whatever the id is, so the two answers cannot
    // disagree.
    bool wouldTake(const std::string&) const override { return accepts; }
};

struct TestTutorial : TutorialPrompts {
    ENGINE_CLONEABLE(TestTutorial)
    std::vector<std::string> sent;
    int dismissed = 0;
    // Ids are kept in the order sent, repeats included, so a test can check the sequence as well
    // as the number.
    void sendIDForTutorial(const std::string& id) override { sent.push_back(id); }
    void offTutorial() override { ++dismissed; }
};

// Records side-target reports on their way into the hub.
struct TestTable : Table {
    ENGINE_CLONEABLE(TestTable)
    std::vector<int> reports;
    void setSideTargetStatus(int number) override {
        // Recorded before the hub handles it, so a report that the hub goes on to ignore still
        // shows up in the list.
        reports.push_back(number);
        Table::setSideTargetStatus(number);
    }
};

// The pointers are borrowed from the scene that build() creates. They are valid from SetUp until
// TearDown stops the engine, and nothing here deletes them.
struct KitchenFixture : test_support::EngineFixture {
    engine::GameObject* root = nullptr;

    TestTable* table = nullptr;
    ItemManager* itemManager = nullptr;
    StoveManager* stoveManager = nullptr;
    PlateManager* plateManager = nullptr;
    MakerManager* makerManager = nullptr;
    ReadyToServeItemHolderManager* holderManager = nullptr;
    Dustbin* bin = nullptr;
    TestCustomers* customers = nullptr;
    TestTutorial* tutorial = nullptr;
    std::vector<TestSteakStove*> stoves;
    std::vector<TestSteakPlate*> plates;
    TestSteak* steak = nullptr;
    TestAdOn<Table1_Salad_Lettuce>* lettuce = nullptr;
    TestAdOn<Table1_Sauce_Brown>* brownSauce = nullptr;
    TestAdOn<Table1_Salad_Tomato>* tomato = nullptr;
    TestCakeMaker* cakeMaker = nullptr;
    Table1_Cake* cake = nullptr;
    std::vector<Tabl1_CakeHolder*> cakeHolders;

    void SetUp() override {
        startEngine();
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        engine::createObject("GameEconomy")->addComponent<GameEconomy>();
        auto* economy = engine::Service<GameEconomy>::installed();
        // The times are set before build() wakes the kitchen, so a station that reads them on
        // waking already finds these short values.
        economy->TIMER_OF_COOKING_TABLE_1_PATTY_STOVE(3);
        economy->TIMER_OF_BURNING_TABLE_1_PATTY_STOVE(4);
        economy->TIMER_OF_TABLE_1_CAKE_MAKER(2);
        build();
    }

    void TearDown() override { stopEngine(); }

    // The position is relative to the parent: the timer at {0, -70} sits 70 units from its stove's
    // own position, wherever the stove is.
    static engine::GameObject* thing(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                     const std::string& sprite) {
        auto* o = engine::createObject(name, parent);
        o->localPosition = at;
        o->size = {80, 80};
        o->addComponent<engine::Image>(sprite);
        return o;
    }

    // A bare point without a picture, for places that food or plates move to; having no image, it
    // draws nothing.
    static engine::GameObject* marker(const std::string& name, engine::GameObject* parent, engine::Vec2 at) {
        auto* o = engine::createObject(name, parent);
        o->localPosition = at;
        return o;
    }

    void build() {
        root = engine::createObject("Kitchen");
        // The root stays inactive until the last lines of build(), so the components do not start
        // running while their references are still being filled in.
        root->setActive(false);
        auto* hub = engine::createObject("Table", root);
        table = hub->addComponent<TestTable>();
        itemManager = hub->addComponent<ItemManager>();
        stoveManager = hub->addComponent<StoveManager>();
        plateManager = hub->addComponent<PlateManager>();
        makerManager = hub->addComponent<MakerManager>();
        holderManager = hub->addComponent<ReadyToServeItemHolderManager>();
        customers = hub->addComponent<TestCustomers>();
        tutorial = hub->addComponent<TestTutorial>();
        // A static pointer, for code that sends prompts without holding a reference to the
        // tutorial.
        TutorialPrompts::active = tutorial;
        table->itemManager = itemManager;
        table->stoveManager = stoveManager;
        table->plateManager = plateManager;
        table->makerManager = makerManager;
        table->readyToServeItemHolderManager = holderManager;
        table->customerManager = customers;
        // These links run both ways: the hub finds its managers, and these four managers find the
        // hub. A new manager that calls the table needs its line here as well.
        itemManager->table = table;
        stoveManager->table = table;
        plateManager->table = table;
        makerManager->table = table;

        auto* binObject = thing("Dustbin", root, {1200, 650}, "dustbin");
        bin = binObject->addComponent<Dustbin>();
        bin->table = table;
        table->dustbin = bin;

        // Stations first, so the food laid on them draws (and catches taps) on top.
        for (int i = 0; i < 2; ++i) {
            auto* stoveObject =
                thing("SteakStove" + std::to_string(i), root, {200.0f + 200 * i, 300}, "stove_steak");
            // The stove's picture must not catch taps, so that they are left to the food lying on
            // it.
            imageOf(stoveObject)->tapTarget = false;
            auto* stove = stoveObject->addComponent<TestSteakStove>();
            stove->manager = stoveManager;
            stove->isLocked = false;
            // Food is laid on the stove's own position, drawn at 0.8 of its size.
            stove->positionOfItem = stoveObject;
            stove->scaleOfItem = 0.8f;
            auto* timer = thing("Timer", stoveObject, {0, -70}, "timer_back");
            thing("Ring", timer, {0, 0}, "ring_timer");
            // Hidden until it is needed; the ring is a child of the timer and is hidden with it.
            timer->setActive(false);
            stove->timer = timer;
            stoves.push_back(stove);
            stoveManager->stoves.push_back(stove);
        }
        for (int i = 0; i < 2; ++i) {
            auto* plateObject =
                thing("SteakPlate" + std::to_string(i), root, {200.0f + 200 * i, 500}, "plate_steak");
            auto* plate = plateObject->addComponent<TestSteakPlate>();
            plate->manager = plateManager;
            plate->nameOfItem = "TABLE1_STEAK_PLATE";
            // The rest point hangs on the root and not on the plate, so it stays where it is when
            // the plate moves away. The middle and the contents are children of the plate and
            // travel with it.
            plate->originalPosition = marker("Rest", root, plateObject->localPosition);
            plate->positionOfItems = marker("Middle", plateObject, {0, 0});
            plate->parentOfItems = engine::createObject("Contents", plateObject);
            plates.push_back(plate);
            plateManager->plates.push_back(plate);
        }

        auto* shelf = engine::createObject("Shelf", root);
        auto* steakObject = thing("Steak", shelf, {100, 100}, "steak_raw");
        // The cooked picture lies over the raw one and starts fully transparent, so the steak
        // looks raw at first.
        thing("CookedLayer", steakObject, {0, 0}, "steak_cooked")->getComponent<engine::Image>()->setAlpha(0);
        steak = steakObject->addComponent<TestSteak>();
        steak->manager = itemManager;
        // The order matters: raw, cooked, burnt.
        steak->imagesTransforamtion = {"steak_raw", "steak_cooked", "steak_burnt"};
        steak->itemInPlateImage = "steak_plated";
        steak->nameOfItem = "TABLE1_STEAK";
        steak->priceOfItem = 10;
        // The lettuce goes by the id TABLE1_CUCUMBER, so a test has to use that id for it. It
        // costs 6 like the tomato, so the price does not tell the two apart.
        lettuce = addOn<Table1_Salad_Lettuce>(shelf, "Lettuce", {300, 100}, "TABLE1_CUCUMBER", 6);
        brownSauce = addOn<Table1_Sauce_Brown>(shelf, "BrownSauce", {450, 100}, "TABLE1_BROWN_SAUCE", 4);
        tomato = addOn<Table1_Salad_Tomato>(shelf, "Tomato", {600, 100}, "TABLE1_TOMATO", 6);

        auto* makerObject = thing("CakeMaker", root, {900, 300}, "cake_maker");
        cakeMaker = makerObject->addComponent<TestCakeMaker>();
        cakeMaker->makerManager = makerManager;
        // Two copies to match the two holders set up below, so one making cycle can fill both.
        cakeMaker->copiesToMake = 2;
        makerManager->makers.push_back(cakeMaker);
        auto* cakeObject = thing("Cake", makerObject, {0, 0}, "cake_slice");
        cake = cakeObject->addComponent<Table1_Cake>();
        // The cake under the maker is the template for the copies and stays out of sight.
        cakeObject->setActive(false);
        cakeMaker->readyToServeItem = cake;
        for (int i = 0; i < 2; ++i) {
            auto* holderObject =
                thing("CakeHolder" + std::to_string(i), root, {850.0f + 150 * i, 500}, "cake_holder");
            auto* holder = holderObject->addComponent<Tabl1_CakeHolder>();
            // Two points in the order of travel: first a spot below the maker, the same for both
            // holders, then the holder itself.
            holder->positionOfItem = {marker("Via", root, {900, 420}), marker("Rest", holderObject, {0, 0})};
            cakeHolders.push_back(holder);
            holderManager->readyToServeHolder.push_back(holder);
        }
        root->setActive(true);
        step();
    }

    template <class Kind>
    TestAdOn<Kind>* addOn(engine::GameObject* shelf, const std::string& name, engine::Vec2 at,
                          const std::string& id, int price) {
        // The add-ons share the lettuce pictures; what distinguishes them is their type, id and
        // price.
        auto* o = thing(name, shelf, at, "salad_lettuce");
        auto* a = o->addComponent<TestAdOn<Kind>>();
        a->manager = itemManager;
        a->itemInPlateImage = "salad_lettuce_plated";
        a->nameOfItem = id;
        a->priceOfItem = price;
        return a;
    }

    // A real tap at the object's place, so whatever lies on top there receives it, not necessarily
    // this object. The step lets the engine act on it before the test looks.
    void tapOn(engine::GameObject* object) {
        e().tap(object->worldPosition());
        step();
    }

    template <class T> int countAlive() const {
        int n = 0;
        // The true includes inactive objects, so hidden templates are counted too: with one steak
        // copy made, TestSteak gives 2. Objects already marked destroyed may still hang in the
        // scene and are left out.
        for (auto* c : e().sceneRoot().getComponentsInChildren<T>(true))
            if (!c->gameObject()->isDestroyed()) ++n;
        return n;
    }

    // The copies of the steak, in the order they were made (the template excluded).
    std::vector<TestSteak*> steakCopies() const {
        std::vector<TestSteak*> copies;
        // Inactive copies are included, so a steak that was hidden rather than destroyed still
        // appears.
        for (auto* s : e().sceneRoot().getComponentsInChildren<TestSteak>(true))
            if (s != steak && !s->gameObject()->isDestroyed()) copies.push_back(s);
        return copies;
    }

    // Cooks one steak on the first free stove and waits until it is done.
    TestSteak* cookedSteak() {
        tapOn(steak->gameObject());
        // The fixture's 3 s of cooking and a margin of 0.4 s, well before the steak would burn
        // after 4 s more.
        run(3.4);
        // The newest copy is the last one. This relies on the tap having made one, so a stove must
        // be free when the helper is called.
        TestSteak* copy = steakCopies().back();
        EXPECT_TRUE(copy->isCooked);
        return copy;
    }
};

} // namespace kitchen_test
