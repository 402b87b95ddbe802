#pragma once
// A kitchen for the level run: the Table, the real counter (four places, eight customers) and the real HUD,
// with a tiny dish of our own in place of the food stations. A test sets the level on the economy, calls
// playGame and lets time pass; dishes are tapped like a player taps them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/SpriteRecipes.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerCounterBuilder.h"
#include "kitchen/hud/HudBuilder.h"
#include "kitchen/hud/TimerOrCustomer.h"
#include "kitchen/hud/UiMAnager.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/table1/Table1_CustomerManager.h"
#include "support/EngineFixture.h"

namespace level_run_test {

using test_support::kFrame;

// A servable with a fixed order id and price; tapping it offers it to the customers.
struct TestDish : OrderServingScript {
    ENGINE_CLONEABLE(TestDish)
    engine::Ref<Table> table;
    int misses = 0;
    int servingActions = 0;
    void serveOrder() override {
        if (table) table->clickedOnItemForServing(this);
    }
    void increaseDoubleTapCounter() override { ++misses; }
    void onServingAction() override {
        ++servingActions;
        gameObject()->setActive(false);
    }
};

struct Level {
    int time = 0;
    int coins = 0, dishes = 0, thumbsUp = 0;
    int customerTime = 30;
    int sideTarget = 0;
    std::vector<std::vector<std::string>> customers;
};

struct LevelRunKitchen : test_support::EngineFixture {
    engine::SeededRandom dice{7};
    engine::GameObject* root = nullptr;
    Table* table = nullptr;
    CustomerManager* manager = nullptr;
    UiMAnager* ui = nullptr;
    std::vector<Customer*> pool;
    int dishesMade = 0;

    void SetUp() override {
        store = engine::makeMemoryStore();
        startEngine();
        engine::setRandom(&dice);
        art::registerSpriteSizes();
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        engine::createObject("GameEconomy")->addComponent<GameEconomy>();
        engine::createObject("ProductsGame")->addComponent<ProductsGame>();

        root = engine::createObject("Kitchen");
        root->setActive(false);
        engine::GameObject* hub = engine::createObject("Table", root);
        table = hub->addComponent<Table>();
        table->tutorialLevel = 1;
        manager = hub->addComponent<Table1_CustomerManager>();
        pool = buildCustomerCounter(*root, *manager, table).customers;
        ui = buildKitchenHud(*root, table).ui;
        root->setActive(true);
        step();
    }

    void TearDown() override {
        stopEngine();
        engine::setRandom(nullptr);
    }

    // A clean kitchen for the next case of a table.
    void fresh() {
        TearDown();
        SetUp();
    }

    // Level 5, sub-level 1 of the first kitchen: no tutorial runs.
    void play(const Level& level) {
        GameEconomy& econ = engine::service<GameEconomy>();
        econ.levelNumber = 5;
        econ.subLevelNumber = 1;
        econ.targetTime = level.time;
        econ.targetCoins = level.coins;
        econ.targetDishes = level.dishes;
        econ.targetThumbsUp = level.thumbsUp;
        econ.targetCustomerTime = level.customerTime;
        econ.sideTarget = level.sideTarget;
        econ.gpNumber = 0;
        econ.unlockItemNumbers.clear();
        econ.levelDataList = level.customers;
        econ.totalCustomerOfLevel = int(level.customers.size());
        table->playGame();
    }

    int customersOut() const {
        int n = 0;
        for (auto* c : pool)
            n += c->isSent;
        return n;
    }
    // The customers at the counter, earliest arrival first.
    std::vector<Customer*> atCounter() const {
        std::vector<Customer*> list;
        for (const auto& c : manager->customerOnTableList)
            list.push_back(c.get());
        return list;
    }

    TestDish* dish(const std::string& id, int price) {
        engine::GameObject* o = engine::createObject("Dish" + std::to_string(dishesMade), root);
        o->localPosition = {120.0f + 90 * float(dishesMade % 10), 620};
        o->size = {80, 80};
        o->addComponent<engine::Image>("plate_steak");
        auto* d = o->addComponent<TestDish>();
        d->table = table;
        d->idOfProduct = id;
        d->PRICE_OF_SERVING_ITEM(price);
        ++dishesMade;
        return d;
    }
    // Taps a new dish and lets it fly to its customer.
    TestDish* serve(const std::string& id, int price) {
        TestDish* d = dish(id, price);
        e().tap(d->gameObject()->worldPosition());
        run(1.0);
        return d;
    }

    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
};

} // namespace level_run_test
