// The second kitchen's plates as its plate manager fills them: the octopus plate's mince slot, dishes
// that are no dish without mince, the lobster plate's pasta and sauce, and plates coming back for more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/KitchenVisuals.h"
#include "kitchen/Table.h"
#include "platform/Components.h"
#include "state/GameConstants.h"
#include "state/ProductsGame.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table2/Table2_PlateManager.h"
#include "support/EngineFixture.h"

namespace {

using G = GameConstants;

// A cut cucumber piece as the tray holds it; it only has to report leaving its place.
struct TestCucumberPiece : Table2_Salad_Cucumber {
    ENGINE_CLONEABLE(TestCucumberPiece)
    int freed = 0;
    void doFreePLate() override { ++freed; }
};

struct Table2Plates : test_support::EngineFixture {
    engine::GameObject* root = nullptr;
    Table2_PlateManager* manager = nullptr;
    Table2_OctopusPlate* octopusPlate = nullptr;
    Table2_LobsterPlate* lobsterPlate = nullptr;

    void SetUp() override {
        startEngine();
        engine::createObject("ProductsGame")->addComponent<ProductsGame>();
        root = engine::createObject("Kitchen 2");
        auto* table = root->addComponent<Table>();
        table->levelNumber = 30; // no tutorial prompt on the way
        manager = engine::createObject("Plates", root)->addComponent<Table2_PlateManager>();
        manager->table = table;
        octopusPlate = plate<Table2_OctopusPlate>("Octopus Plate", {400, 400});
        lobsterPlate = plate<Table2_LobsterPlate>("Lobster Plate", {700, 400});
        step();
    }
    void TearDown() override { stopEngine(); }

    template <class Kind> Kind* plate(const std::string& name, engine::Vec2 at) {
        auto* slot = engine::createObject(name + " Slot", root);
        slot->localPosition = at;
        auto* o = engine::createObject(name, slot);
        o->addComponent<engine::Image>("plate");
        auto* p = o->addComponent<Kind>();
        p->parentOfItems = engine::createObject("Contents", o);
        p->positionOfItems = engine::createObject("Place", o);
        p->originalPosition = engine::createObject("Home", slot);
        p->plateManager = manager;
        p->upgradeItems();
        p->isLocked = false;
        manager->plates.push_back(p);
        return p;
    }

    template <class Kind> Kind* food(const std::string& name, const std::string& product, int price) {
        auto* o = engine::createObject(name, root);
        o->addComponent<engine::Image>("steak_raw");
        engine::createObject("Cooked", o)->addComponent<engine::Image>("steak_cooked");
        auto* item = o->addComponent<Kind>();
        item->nameOfItem = product;
        item->priceOfItem = price;
        item->itemInPlateImage = "steak_plated";
        return item;
    }
    CookingItem* cooked(CookingItem* item) {
        item->isCooked = true;
        return item;
    }

    std::vector<std::string> contents(const Plate& p) const { return p.orderNames; }
};

TEST_F(Table2Plates, EachAdditionNamesTheDishTheOctopusPlateHasBecome) {
    manager->placeCookingItemInPlate(cooked(food<Table2_Octopus>("Octopus", G::table2Octopus, 10)));
    EXPECT_TRUE(octopusPlate->isMainItemPlaced);
    EXPECT_EQ(octopusPlate->idOfProduct, "Garbage") << "an octopus alone is no dish";

    manager->adAdOn(food<Table2_Mince>("Mince", G::table2Mince, 4));
    EXPECT_EQ(octopusPlate->idOfProduct, "T2_A1");
    manager->placeCucumberInPlate(food<TestCucumberPiece>("Piece", G::table2Cucumber, 3));
    EXPECT_EQ(octopusPlate->idOfProduct, "T2_A2");
    manager->adAdOn(food<Table2_Salad_Onion>("Onion", G::table2Onion, 3));
    EXPECT_EQ(octopusPlate->idOfProduct, "T2_A3");
    EXPECT_EQ(octopusPlate->priceOfServingItem, 20);
    // Every slot is taken: a second mince finds no plate and is destroyed.
    engine::Ref<engine::GameObject> extra(food<Table2_Mince>("Mince 2", G::table2Mince, 4)->gameObject());
    manager->adAdOn(extra->getComponent<Table2_Mince>());
    step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(octopusPlate->orderNames.size(), 5u);
}

TEST_F(Table2Plates, WithoutMinceAnOctopusPlateIsNoDishAndMinceWaitsForTheOctopus) {
    // Mince before any octopus lies on a plate: destroyed, nothing placed.
    engine::Ref<engine::GameObject> early(food<Table2_Mince>("Early Mince", G::table2Mince, 4)->gameObject());
    manager->adAdOn(early->getComponent<Table2_Mince>());
    step();
    EXPECT_FALSE(early);
    EXPECT_FALSE(octopusPlate->isMincePlaced);

    // A cucumber piece with no octopus on a plate stays on its tray.
    auto* waiting = food<TestCucumberPiece>("Waiting Piece", G::table2Cucumber, 3);
    manager->placeCucumberInPlate(waiting);
    EXPECT_EQ(waiting->freed, 0);

    manager->placeCookingItemInPlate(cooked(food<Table2_Octopus>("Octopus", G::table2Octopus, 10)));
    manager->placeCucumberInPlate(waiting);
    EXPECT_EQ(waiting->freed, 1) << "the piece's tray place is freed once the plate took it";
    manager->adAdOn(food<Table2_Salad_Onion>("Onion", G::table2Onion, 3));
    EXPECT_EQ(octopusPlate->idOfProduct, "Garbage");
}

TEST_F(Table2Plates, TheLobsterPlateTakesPastaFromItsStoveAndWhiteSauce) {
    // Pasta before the lobster stays where it is.
    CookingItem* pasta = cooked(food<Table2_Pasta>("Pasta", G::table2Pasta, 5));
    manager->placeCookingItemInPlate(pasta);
    EXPECT_TRUE(lobsterPlate->orderNames.empty());

    manager->placeCookingItemInPlate(cooked(food<Table2_Lobster>("Lobster", G::table2Lobster, 12)));
    EXPECT_EQ(lobsterPlate->idOfProduct, "T2_B1");
    manager->adAdOn(food<Table2_Sauce_White>("Sauce", G::table2SauceWhite, 3));
    EXPECT_EQ(lobsterPlate->idOfProduct, "T2_B2");
    manager->placeCookingItemInPlate(pasta);
    EXPECT_EQ(lobsterPlate->idOfProduct, "T2_B3");
    EXPECT_EQ(pasta->gameObject()->parent(), lobsterPlate->parentOfItems.get());
    EXPECT_EQ(lobsterPlate->parentOfItems->child(0), pasta->gameObject()) << "the pasta lies under the rest";
    EXPECT_FALSE(imageOf(pasta->gameObject())->tapTarget);
    EXPECT_TRUE(octopusPlate->orderNames.empty()) << "nothing of the lobster's went to the octopus plate";
}

// A served or binned plate comes back empty. Its mince slot must be free again too, or the plate would
// never take mince (and never become a dish) again.
TEST_F(Table2Plates, ARecycledOctopusPlateTakesMinceAgain) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        manager->placeCookingItemInPlate(cooked(food<Table2_Octopus>("Octopus", G::table2Octopus, 10)));
        manager->adAdOn(food<Table2_Mince>("Mince", G::table2Mince, 4));
        EXPECT_TRUE(octopusPlate->isMincePlaced);
        EXPECT_EQ(octopusPlate->idOfProduct, "T2_A1");
        octopusPlate->onServingAction();
        run(0.5);
        EXPECT_FALSE(octopusPlate->isMincePlaced);
        EXPECT_TRUE(octopusPlate->orderNames.empty());
    }
}

} // namespace
