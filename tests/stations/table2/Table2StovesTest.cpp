// The second kitchen's raw items and stoves through taps: the octopus is rolled out before its copy goes
// to a stove, a copy takes no taps while it cooks and takes them again once cooked, instant cooking skips
// the rolling, and nothing burns on the kitchen's first level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/ItemManager.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/PlateManager.h"
#include "kitchen/Table.h"
#include "platform/Components.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_ItemManager.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table2/Table2_PlateManager.h"
#include "stations/table2/Table2_Stove.h"
#include "stations/table2/Table2_StoveManager.h"
#include "support/EngineFixture.h"

namespace {

using G = GameConstants;

// Fixture holding one small kitchen at a time. The pointers below are plain observers of objects
// under root: build() overwrites them all, so a pointer saved before a rebuild must not be used
// after it.
struct Table2Stoves : test_support::EngineFixture {
    engine::GameObject* root = nullptr;
    Table* table = nullptr;
    Table2_ItemManager* items = nullptr;
    Table2_StoveManager* stoveManager = nullptr;
    Table2_PlateManager* plateManager = nullptr;
    Table2_OctopusStove* octopusStove = nullptr;
    Table2_LobsterStove* lobsterStove = nullptr;
    Table2_Octopus* octopus = nullptr;
    Table2_Lobster* lobster = nullptr;
    engine::GameObject* rollingBoard = nullptr;

    void SetUp() override {
        startEngine();
        // The path is static and set before the component is added, so it is in place whenever the
        // component comes to read the level file.
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        engine::createObject("GameEconomy")->addComponent<GameEconomy>();
        engine::createObject("ProductsGame")->addComponent<ProductsGame>();
        // Both stoves cook in 3 seconds and burn 4 seconds later, about 7 after the start. The
        // waits in the tests are worked out from these numbers, so change them together.
        engine::service<GameEconomy>().TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE(3);
        engine::service<GameEconomy>().TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE(4);
        engine::service<GameEconomy>().TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE(3);
        engine::service<GameEconomy>().TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE(4);
        build(30);
    }
    void TearDown() override { stopEngine(); }

    static engine::GameObject* thing(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                     const std::string& sprite) {
        auto* o = engine::createObject(name, parent);
        o->localPosition = at;
        o->size = {90, 90};
        o->addComponent<engine::Image>(sprite);
        return o;
    }

    // Needs root and stoveManager to be set already. The stove's own image takes no taps, so it
    // cannot catch one meant for the item on it, and the stove object itself serves as the item's
    // place.
    template <class Kind> Kind* stove(const std::string& name, engine::Vec2 at) {
        auto* o = thing(name, root, at, "stove_steak");
        imageOf(o)->tapTarget = false;
        auto* s = o->addComponent<Kind>();
        s->stoveManager = stoveManager;
        s->positionOfItem = o;
        auto* timer = thing("Timer", o, {0, -70}, "timer_back");
        thing("Ring", timer, {0, 0}, "ring_timer");
        timer->setActive(false);
        s->timer = timer;
        stoveManager->stoves.push_back(s);
        return s;
    }

    // Makes a shelf item. Its cooked picture starts fully transparent, and the three sprite names
    // run in the order raw, cooked, burnt.
    template <class Kind> Kind* raw(const std::string& name, engine::Vec2 at, const std::string& product) {
        auto* o = thing(name, root, at, "steak_raw");
        thing("Cooked", o, {0, 0}, "steak_cooked")->getComponent<engine::Image>()->setAlpha(0);
        auto* item = o->addComponent<Kind>();
        item->itemManager = items;
        item->imagesTransforamtion = {"steak_raw", "steak_cooked", "steak_burnt"};
        item->itemInPlateImage = "steak_plated";
        item->nameOfItem = product;
        item->priceOfItem = 10;
        return item;
    }

    // Builds the kitchen under an inactive root and switches it on only once every manager, stove
    // and item is linked, so nothing that runs on activation meets a half-wired kitchen. The
    // managers come first because stove() and raw() store pointers to them.
    void build(int level) {
        root = engine::createObject("Kitchen 2");
        root->setActive(false);
        auto* hub = engine::createObject("Table", root);
        table = hub->addComponent<Table>();
        table->levelNumber = level;
        // The level is kept both in the table and in the economy; the two must agree.
        engine::service<GameEconomy>().levelNumber = level;
        items = hub->addComponent<Table2_ItemManager>();
        stoveManager = hub->addComponent<Table2_StoveManager>();
        plateManager = hub->addComponent<Table2_PlateManager>();
        table->itemManager = items;
        table->stoveManager = stoveManager;
        table->plateManager = plateManager;
        items->table = table;
        stoveManager->table = table;
        plateManager->table = table;
        octopusStove = stove<Table2_OctopusStove>("Octopus Stove", {300, 350});
        lobsterStove = stove<Table2_LobsterStove>("Lobster Stove", {600, 350});
        // A braced list needs one element type, hence the casts of both stoves to their common
        // base.
        for (Stove* s : {static_cast<Stove*>(octopusStove), static_cast<Stove*>(lobsterStove)})
            s->upgradeItems();
        octopus = raw<Table2_Octopus>("Octopus", {300, 600}, G::table2Octopus);
        rollingBoard = thing("Rolling Board", octopus->gameObject(), {0, 0}, "plate");
        rollingBoard->setActive(false);
        octopus->bealon = rollingBoard;
        lobster = raw<Table2_Lobster>("Lobster", {600, 600}, G::table2Lobster);
        root->setActive(true);
        step();
    }

    // Taps a screen position, not the object itself, so whatever takes taps at that spot receives
    // it. The step then lets one frame pass before the test looks at the result.
    void tapOn(engine::GameObject* o) {
        e().tap(o->worldPosition());
        step();
    }
    // Gives null for an empty stove and also for an object without a CookingItem, so tests assert
    // on the result before using it.
    CookingItem* onStove(Stove* s) const {
        engine::GameObject* o = s->itemOnStove.get();
        return o ? o->getComponent<CookingItem>() : nullptr;
    }
};

TEST_F(Table2Stoves, TheOctopusIsRolledOutOnceHoweverOftenItIsTapped) {
    tapOn(octopus->gameObject());
    EXPECT_TRUE(octopus->isWorking);
    EXPECT_TRUE(rollingBoard->activeSelf()) << "the rolling board shows while the dough is rolled";
    EXPECT_TRUE(octopusStove->isFree) << "nothing goes to the stove before the rolling is done";
    // The extra taps land 0.3 seconds into the rolling. After another second the rolling is over,
    // but the copy has not yet had its 3 seconds of cooking.
    run(0.3);
    tapOn(octopus->gameObject());
    tapOn(octopus->gameObject());
    run(1.0);
    EXPECT_FALSE(octopus->isWorking);
    EXPECT_FALSE(rollingBoard->activeSelf());
    EXPECT_FALSE(octopusStove->isFree);
    ASSERT_NE(onStove(octopusStove), nullptr);
    // Inactive objects are counted too, so a hidden extra copy would also show up as a third
    // octopus.
    EXPECT_EQ(int(root->getComponentsInChildren<Table2_Octopus>(true).size()), 2)
        << "the shelf one and one copy";
}

TEST_F(Table2Stoves, ACopyTakesNoTapsWhileItCooksAndTakesThemWhenCooked) {
    tapOn(lobster->gameObject());
    // A lobster needs no rolling, so its copy is on the stove right after the tap.
    CookingItem* copy = onStove(lobsterStove);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(imageOf(copy->gameObject())->tapTarget);
    // Half a second past the 3 of cooking and well before burning at about 7, so the copy is
    // cooked but not burnt.
    run(3.5);
    EXPECT_TRUE(copy->isCooked);
    EXPECT_TRUE(imageOf(copy->gameObject())->tapTarget);
    EXPECT_EQ(onStove(octopusStove), nullptr) << "a lobster never goes onto the octopus stove";
}

TEST_F(Table2Stoves, InstantCookingSkipsTheRolling) {
    // Two switches are set before the tap: the item's own, and the stove's flag for the cooking
    // itself.
    octopus->activeInstantCooking();
    octopusStove->isInstantCook = true;
    tapOn(octopus->gameObject());
    EXPECT_FALSE(octopus->isWorking);
    EXPECT_FALSE(rollingBoard->activeSelf());
    ASSERT_NE(onStove(octopusStove), nullptr);
    // Half a second is far short of the normal 3, so a cooked octopus here proves the stove
    // skipped its timer.
    run(0.5);
    EXPECT_TRUE(onStove(octopusStove)->isCooked);
}

TEST_F(Table2Stoves, NothingBurnsOnTheKitchensFirstLevel) {
    for (const int level : {21, 30}) {
        SCOPED_TRACE(level);
        // SetUp has already built a kitchen, and each round replaces the previous one. The step
        // comes before the rebuild because the new items stand at the same positions, where a
        // leftover could take the tap.
        engine::destroy(root);
        step();
        build(level);
        tapOn(lobster->gameObject());
        // Waits 8.5 seconds against the 7 needed to cook and burn. Level 30 shows the wait is long
        // enough to burn a lobster, which gives the unburnt one on level 21 its meaning.
        run(3.5 + 4 + 1);
        ASSERT_NE(onStove(lobsterStove), nullptr);
        EXPECT_EQ(onStove(lobsterStove)->isBurnt, level != 21);
    }
}

} // namespace
