// What the player buys between levels, seen in the first kitchen: boosts armed on the target screen are
// used up when the level starts and change the whole run; bought upgrades show in the next level.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "art/SpriteRecipes.h"
#include "boosts/BoostTable.h"
#include "boosts/Boosts.h"
#include "boosts/BoostsManager.h"
#include "boosts/Shop.h"
#include "kitchen/GetSetGo.h"
#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/hud/UiMAnager.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "progression/UpgradesAndLevelUI.h"
#include "scenes/BoostPanel.h"
#include "scenes/Scenes.h"
#include "scenes/UpgradeTiles.h"
#include "services/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/ProductsGame.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"
#include "support/EngineFixture.h"
#include "support/LevelText.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"
#include "upgrades/UpgradeWindows.h"

namespace {

using test_support::kFrame;
// Customer time of the test levels: a one-dish customer waits a third of it.
constexpr int kPatience = 90;

// Twenty levels, so that every boost is unlocked at progress 20, and the one played (11) carries no
// tutorial; each sub-level sends `orders`, one per customer.
std::string levelFileWith(const std::vector<std::string>& orders) {
    // Turns a flat list into one-dish customers: {"T1_A1", "T1_D1"} becomes {{"T1_A1"},
    // {"T1_D1"}}, a steak eater followed by a juice drinker.
    std::vector<std::vector<std::string>> customers;
    for (const std::string& o : orders)
        customers.push_back({o});
    return test_support::levelText({.levels = 20, .customerTime = kPatience, .customers = customers});
}

// Runs the game as it goes between levels: startEngine() brings up the economy and the map, a test
// may then buy or arm something there, and the kitchen is entered either by load() or through the
// play button. The store outlives every scene change, which is how a choice on the map reaches the
// kitchen.
struct KitchenAfterTheMap : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    // A fixed seed makes every run draw the same random numbers.
    engine::SeededRandom dice{3};
    std::unique_ptr<engine::Engine> e;

    void SetUp() override {
        // The store and the dice are installed before any engine exists, so whatever is created
        // later finds them in place.
        engine::setPrefs(store.get());
        engine::setRandom(&dice);
        art::registerSpriteSizes();
        store->setInt(GameConstants::levelNumber, 20);
    }
    void TearDown() override {
        // The engine goes first, while the store and the dice are still installed, because objects
        // may use them as they are torn down. The global pointers are cleared afterwards so that
        // they do not outlast this fixture.
        e.reset();
        engine::setRandom(nullptr);
        engine::setPrefs(nullptr);
    }
    void startEngine(const std::vector<std::string>& orders) {
        // The level text is checked before use, so a mistake in a test's own level shows as a
        // plain error and not as odd behaviour in the kitchen.
        LevelFileCheck check = checkLevelText(levelFileWith(orders), "test levels");
        ASSERT_TRUE(check.ok()) << check.error;
        e = std::make_unique<engine::Engine>();
        // The economy must exist before the first scene is loaded, since load() asks for it as a
        // service. It can only be created once there is an engine to hold it.
        engine::createObject("GameEconomy")->addComponent<GameEconomy>(check.document);
        registerScenes(*e);
        // The long-lived services come up with the first scene, the map.
        load("Levels Upgrades");
    }
    // Steps the engine until the scene is up, then sets level 11, sub-level 1. This happens on the
    // map too, and a kitchen entered through the play button depends on it, as that way does not
    // pass through here.
    void load(const std::string& scene) {
        auto loading = e->loadSceneAsync(scene);
        ASSERT_TRUE(loading);
        while (!loading->isDone)
            e->step(kFrame);
        engine::service<GameEconomy>().initializeData(11, 1);
    }
    void run(double seconds) {
        // Adding a half rounds to the nearest number of frames; cutting off alone could lose a
        // frame when the division falls just short of a whole number.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            e->step(kFrame);
    }
    // Taps as a player would, at a point on the canvas, and fails if something else lies on top
    // there. A hit on a child or a parent of the object counts too, since a picture inside a
    // button may catch the tap. Each tap also moves the game on by 0.3 seconds, which adds to the
    // waits in the tests.
    void tapOn(engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        const engine::Vec2 at = o->worldPosition();
        engine::GameObject* hit = e->hitTest(at);
        ASSERT_TRUE(hit == o || (hit && hit->isDescendantOf(o)) || (hit && o->isDescendantOf(hit)))
            << "a tap at " << o->name << " reaches " << (hit ? hit->name : "nothing");
        e->tap(at);
        run(0.3);
    }
    template <class T> T* find() const { return e->findComponent<T>(); }
    template <class T> std::vector<T*> all() const { return e->sceneRoot().getComponentsInChildren<T>(); }
    // Returns the first customer who has reached the counter and waits, after at most 30 seconds.
    // Null means nobody came, which callers check.
    Customer* waitingCustomer() {
        for (int i = 0; i < 300; ++i) {
            for (auto* c : all<Customer>())
                if (c->isWaiting) return c;
            run(0.1);
        }
        return nullptr;
    }
    // With several stoves in use this gives the first in scene order, so a test that follows one
    // steak keeps the pointer.
    Table1_SteakStove* busyStove() const {
        for (auto* s : all<Table1_SteakStove>())
            if (!s->isFree && s->itemOnStove) return s;
        return nullptr;
    }
    // Takes a null stove and an empty one alike and answers null, so the result of busyStove() can
    // be passed straight in.
    CookingItem* steakOn(Table1_SteakStove* stove) const {
        return stove && stove->itemOnStove ? stove->itemOnStove->getComponent<CookingItem>() : nullptr;
    }
    // The map's target screen for level 11-1, as a tap on its stone opens it.
    UpgradesAndLevelUI* openTargetScreen() {
        auto* ui = find<UpgradesAndLevelUI>();
        ui->showTargetScreen();
        run(0.6);
        return ui;
    }
    // Armed by a tap on the target screen's boost row.
    void armOnTargetScreen(int powerUpNumber) {
        // One number stands for a boost everywhere: it indexes the table of kinds, the icons in
        // the dialogs and the pictures in the level. One piece is put in stock first, so the tap
        // arms the boost and has nothing to buy.
        const BoostKind& kind = boostKinds()[size_t(powerUpNumber)];
        (engine::service<GameEconomy>().*(kind.addStock))(1);
        UpgradesAndLevelUI* ui = openTargetScreen();
        ASSERT_NE(BoostsManager::of(*ui), nullptr);
        tapOn(BoostsManager::of(*ui)->boosts.at(size_t(powerUpNumber))->gameObject());
        // Arming only sets this stored mark; it is used up when the level starts.
        ASSERT_EQ(store->getInt(kind.armedKey, 0), 1);
    }
    // The target screen's play button, then the loading screen, then the kitchen.
    void playFromTargetScreen() {
        tapOn(find<UpgradesAndLevelUI>()->playButton.get());
        // Passing through the loading screen takes a number of frames that is not fixed, so the
        // name of the active scene is watched, for 600 frames at most.
        for (int i = 0; i < 600 && e->activeSceneName() != "Kitchen 1"; ++i)
            e->step(kFrame);
        ASSERT_EQ(e->activeSceneName(), "Kitchen 1");
    }
    // The steak on the shelf (a tapped one makes a copy of itself that goes to a stove).
    Table1_Steak* shelfSteak() const {
        // Copies on stoves are not clickable in this sense, so this finds the source of the next
        // steak however many are cooking.
        for (auto* steak : all<Table1_Steak>())
            if (steak->isClickable) return steak;
        return nullptr;
    }
    void cookASteak() {
        tapOn(shelfSteak()->gameObject());
        // Shows only that some stove is busy, which proves the tap worked as long as all stoves
        // were free before.
        ASSERT_NE(busyStove(), nullptr) << "the raw steak went to a stove";
    }
};

// One row of the table further down: the name ends up in the test's name, the number picks the
// boost, and the function gets the fixture so that it can use its helpers.
struct BoostCase {
    const char* name;
    int powerUp;
    // Plays the start of the level through taps and checks what the boost does.
    std::function<void(KitchenAfterTheMap&)> play;
};

// Cooks one steak, plates it and reports what the plate was worth and what the till then held.
// With tapThePlate false the plate is left alone, so coins can only come from automatic serving.
// If an assertion stops it early the two results keep their old values, so callers start them at
// 0.
void servesASteakPlate(KitchenAfterTheMap& k, bool tapThePlate, int* paid, int* price) {
    k.cookASteak();
    Table1_SteakStove* stove = k.busyStove();
    k.run(engine::service<GameEconomy>().TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() + 0.5);
    ASSERT_TRUE(k.steakOn(stove) && k.steakOn(stove)->isCooked);
    // Tapping the cooked steak moves it to a plate, which then carries the id of the plain steak
    // dish.
    k.tapOn(stove->itemOnStove.get());
    Table1_SteakPlate* plate = nullptr;
    for (auto* p : k.all<Table1_SteakPlate>())
        if (p->idOfProduct == "T1_A1") plate = p;
    ASSERT_NE(plate, nullptr);
    *price = plate->PRICE_OF_SERVING_ITEM();
    // The price was taken before this tap, while the steak still lay on the plate.
    if (tapThePlate) k.tapOn(plate->gameObject());
    k.run(4);
    *paid = k.find<Table>()->currentCoins;
}

const BoostCase kBoostCases[] = {
    {"NoAngryCustomer", 0,
     [](KitchenAfterTheMap& k) {
         Customer* customer = k.waitingCustomer();
         ASSERT_NE(customer, nullptr);
         // Runs five seconds past the customer's own waiting time, so a customer without the boost
         // would have given up.
         k.run(customer->timeOfCustomer + 5);
         EXPECT_TRUE(customer->isWaiting) << "the customer still waits, long past its patience";
         EXPECT_FALSE(customer->isAngery);
     }},
    {"NoBurn", 1,
     [](KitchenAfterTheMap& k) {
         k.cookASteak();
         Table1_SteakStove* stove = k.busyStove();
         auto* economy = engine::Service<GameEconomy>::installed();
         // Cooking and burning time together, plus three seconds; the test without a boost shows
         // that two seconds on top are already enough to burn the steak.
         k.run(economy->TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() +
               economy->TIMER_OF_BURNING_TABLE_1_PATTY_STOVE() + 3);
         ASSERT_NE(k.steakOn(stove), nullptr);
         EXPECT_TRUE(k.steakOn(stove)->isCooked);
         EXPECT_FALSE(k.steakOn(stove)->isBurnt);
     }},
    {"InstantCook", 2,
     [](KitchenAfterTheMap& k) {
         k.cookASteak();
         // Far shorter than the stove's timer: the test without a boost makes the same wait and
         // finds the steak still raw.
         k.run(0.2);
         ASSERT_NE(k.steakOn(k.busyStove()), nullptr);
         EXPECT_TRUE(k.steakOn(k.busyStove())->isCooked);
     }},
    {"DoubleCoins", 3,
     [](KitchenAfterTheMap& k) {
         ASSERT_NE(k.waitingCustomer(), nullptr);
         int paid = 0, price = 0;
         servesASteakPlate(k, true, &paid, &price);
         // Needed for the next check to mean anything, since with a price of 0 twice the price
         // would also be 0.
         EXPECT_GT(price, 0);
         EXPECT_EQ(paid, 2 * price);
     }},
    {"AutoServe", 4,
     [](KitchenAfterTheMap& k) {
         Customer* customer = k.waitingCustomer();
         ASSERT_NE(customer, nullptr);
         int paid = 0, price = 0;
         servesASteakPlate(k, false, &paid, &price);
         // Exactly the plain price: only this boost is armed, so the coins are not doubled.
         EXPECT_EQ(paid, price) << "the plate went to its customer without a tap";
         EXPECT_FALSE(customer->isWaiting);
     }},
};

struct EachBoostInPlay : KitchenAfterTheMap, ::testing::WithParamInterface<BoostCase> {};

// Checks first what all boosts share, from arming on the map to being used up and shown in the
// kitchen, and only then plays the part that belongs to this boost.
TEST_P(EachBoostInPlay, IsUsedUpAtTheStartAndWorksForTheRun) {
    const BoostCase& c = GetParam();
    startEngine({"T1_A1", "T1_A1"});
    armOnTargetScreen(c.powerUp);
    playFromTargetScreen();
    ASSERT_NE(waitingCustomer(), nullptr);

    const BoostKind& kind = boostKinds()[size_t(c.powerUp)];
    EXPECT_EQ(store->getInt(kind.armedKey, 0), 0);
    // One piece was stocked for arming, and starting the level must have taken it: 1 - 1 = 0.
    EXPECT_EQ((engine::service<GameEconomy>().*(kind.stock))(), 0);
    BoostsManager* boosts = BoostsManager::of(*find<UiMAnager>());
    ASSERT_NE(boosts, nullptr);
    engine::GameObject* inLevel = boosts->powerUpImages.at(size_t(c.powerUp)).get();
    EXPECT_TRUE(inLevel->activeInHierarchy());
    // Only one boost is running, so its picture must sit in slot 0; half a unit is allowed for
    // rounding.
    EXPECT_NEAR(inLevel->worldPosition().y, boosts->positions[0].y, 0.5f) << "the first free slot";
    // A boost already running cannot be armed again from the kitchen's own dialog.
    EXPECT_FALSE(
        boosts->boosts[size_t(c.powerUp)]->gameObject()->getComponent<engine::Button>()->interactable);

    c.play(*this);
}

// The last argument names each test after its row, as in
// IsUsedUpAtTheStartAndWorksForTheRun/NoBurn. The names must be unique and made of letters, digits
// and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Boosts, EachBoostInPlay, ::testing::ValuesIn(kBoostCases),
                         [](const ::testing::TestParamInfo<BoostCase>& info) { return info.param.name; });

TEST_F(KitchenAfterTheMap, WithoutABoostTheSteakBurnsAndNobodyIsServedByItself) {
    startEngine({"T1_A1", "T1_A1"});
    // Goes straight to the kitchen without the target screen, so nothing is armed. This is the
    // measure for the cases above: the same waits must give a raw and then a burnt steak.
    load("Kitchen 1");
    ASSERT_NE(waitingCustomer(), nullptr);
    cookASteak();
    Table1_SteakStove* stove = busyStove();
    auto* economy = engine::Service<GameEconomy>::installed();
    run(0.2);
    EXPECT_FALSE(steakOn(stove)->isCooked);
    run(economy->TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() + economy->TIMER_OF_BURNING_TABLE_1_PATTY_STOVE() +
        2);
    EXPECT_TRUE(steakOn(stove)->isBurnt);
}

TEST_F(KitchenAfterTheMap, ArmingInThePauseDialogSwitchesTheBoostOnWhenPlayResumes) {
    startEngine({"T1_A1", "T1_A1"});
    load("Kitchen 1");
    ASSERT_NE(waitingCustomer(), nullptr);
    // Index 2 is instant cooking, as in the table of cases. Two pieces are put in stock so that
    // one is left to count after the use.
    const BoostKind& instant = boostKinds()[2];
    (engine::service<GameEconomy>().*(instant.addStock))(2);
    auto* ui = find<UiMAnager>();
    ui->clickOnPauseButton();
    // The game stands still in the pause, but frames are still stepped, so the dialog can open.
    run(0.6);
    Boosts* icon = BoostsManager::of(*ui)->boosts[2].get();
    tapOn(icon->gameObject());
    EXPECT_EQ(store->getInt(instant.armedKey, 0), 1);
    // The tap above only armed the boost; the piece is taken and the effect begins when play
    // resumes, which is why the stock is read after this: 2 - 1 = 1.
    tapOn(ui->pauseDialogue->findDeep("ContinueButton"));
    run(0.6);
    EXPECT_EQ((engine::service<GameEconomy>().*(instant.stock))(), 1);
    cookASteak();
    run(0.2);
    EXPECT_TRUE(steakOn(busyStove())->isCooked);
}

// Short of gems in the pause dialog: the shop's gem page; the kitchen stays paused all the way back.
TEST_F(KitchenAfterTheMap, APauseDialogBoostShortOfGemsGoesToTheGemPageAndStaysPaused) {
    startEngine({"T1_A1", "T1_A1"});
    load("Kitchen 1");
    ASSERT_NE(waitingCustomer(), nullptr);
    // With this mark set, a tap on a boost that is out of stock leads to the buying dialog
    // expected below.
    for (const BoostKind& kind : boostKinds())
        store->setInt(kind.firstUseKey, 1);
    auto* ui = find<UiMAnager>();
    ui->clickOnPauseButton();
    run(0.6);
    ASSERT_EQ(e->timeScale, 0.0f);
    BoostsManager* boosts = BoostsManager::of(*ui);
    tapOn(boosts->boosts[1]->gameObject()); // no burning: none in stock, 30 gems
    run(0.5);
    ASSERT_TRUE(boosts->bootsDialogue->activeInHierarchy());
    tapOn(boosts->buyGemsButton.get());
    run(1.0);
    ASSERT_TRUE(ui->shopDialogue->activeInHierarchy());
    Shop* shop = find<Shop>();
    EXPECT_TRUE(shop->gemsAndCoins[Shop::kGemPage]->activeInHierarchy());
    EXPECT_EQ(e->timeScale, 0.0f) << "the kitchen waits while the player shops";
    // Closing the shop must lead back to the pause dialog and not into the running kitchen, so
    // both the dialog and the stopped clock are checked again.
    tapOn(e->find("shopCross"));
    run(1.0);
    EXPECT_TRUE(ui->pauseDialogue->activeInHierarchy());
    EXPECT_EQ(e->timeScale, 0.0f);
}

// A full glass nobody wanted when it filled is offered again when a customer starts waiting.
TEST_F(KitchenAfterTheMap, AutoServeOffersAWaitingFullGlassToTheNextCustomer) {
    // Stored before the kitchen loads, so the juice station stands there from the start.
    store->setInt(GameConstants::unlockItemKey("Juice Station"), 1);
    startEngine({"T1_A1", "T1_D1"});
    // The boost is armed by hand here, mark and stock together, because the target screen is
    // skipped. Both have to be in place before the kitchen loads.
    store->setInt(boostKinds()[4].armedKey, 1);
    (engine::service<GameEconomy>().*(boostKinds()[4].addStock))(1);
    load("Kitchen 1");
    // Waits up to ten seconds for the opening sign to go, since it could catch the tap on the
    // glass. It is looked up anew in each round because it may vanish from the scene.
    for (int i = 0; i < 100 && find<GetSetGo>() && find<GetSetGo>()->gameObject()->activeInHierarchy(); ++i)
        run(0.1);
    Table1_Juice* glass = nullptr;
    for (auto* g : all<Table1_Juice>())
        if (g->gameObject()->activeInHierarchy() && !glass) glass = g;
    ASSERT_NE(glass, nullptr);
    // Fill it before anybody who drinks juice has come.
    tapOn(glass->gameObject());
    for (int i = 0; i < 100 && !glass->isFilled; ++i)
        run(0.1);
    ASSERT_TRUE(glass->isFilled);
    // Guards the point of the test: if a juice drinker were already waiting, the glass would be
    // served on filling and not by the later offer.
    for (auto* c : all<Customer>())
        ASSERT_FALSE(c->isWaiting && c->orderID == std::vector<std::string>{"T1_D1"})
            << "nobody drinks juice yet";
    run(0.5);
    ASSERT_TRUE(glass->isFilled) << "the steak eater did not take it";
    // The juice drinker comes second, some seconds later; the glass goes to them without a tap.
    const int juice = engine::service<GameEconomy>().PRICE_OF_TABLE_1_JUICE();
    for (int i = 0; i < 300 && find<Table>()->currentCoins < juice; ++i)
        run(0.1);
    // Equal and not merely enough: the steak eater was given nothing, so the juice is all the
    // money there is.
    EXPECT_EQ(find<Table>()->currentCoins, juice) << "the waiting glass was served";
}

// A stove, plates and a dish price bought between levels, as the next level shows them.
TEST_F(KitchenAfterTheMap, BoughtUpgradesShowInTheNextLevel) {
    startEngine({"T1_A1", "T1_A1", "T1_A1"});
    GameEconomy& economy = engine::service<GameEconomy>();
    economy.SET_GET_TOTAL_COINS_OF_GAME(5000);
    // Taken before anything is bought, as the measure for the raised price later.
    const int basePrice = economy.PRICE_OF_TABLE_1_STEAK();
    // Bought through the upgrade window of the target screen, a tap on each price and on BUY.
    UpgradesAndLevelUI* ui = openTargetScreen();
    ASSERT_TRUE(ui->upgradeButton->activeInHierarchy());
    tapOn(ui->upgradeButton.get());
    run(0.3);
    UpgradeWindows* windows = ui->upgradeScreen.get();
    ASSERT_TRUE(windows->upgradeWindows[0]->activeInHierarchy());
    for (const char* name :
         {"Table1_Steak_StoveUpgrade", "Table1_Steak_PlatesUpgrade", "Table1_SteakUpgrade"}) {
        SCOPED_TRACE(name);
        UpgradeItems* tile = nullptr;
        // Tiles are matched by the class name in their row, not by position, and empty entries in
        // the list are skipped.
        for (const auto& t : windows->upgradeItemsManager->upgradeItems)
            if (t && std::string(t->row().className) == name) tile = t.get();
        ASSERT_NE(tile, nullptr);
        // The tile's page.
        for (int turn = 0; turn < 4 && !tile->gameObject()->activeInHierarchy(); ++turn)
            tapOn(windows->upgradeWindows[0]->findDeep("NextPage"));
        tapOn(tile->priceInfo.get());
        run(0.5);
        tapOn(windows->upgradeItemDialogue->findDeep("BuyButton"));
        run(0.6);
        // The purchase is stored as step 1 under the row's own key, and that is what the kitchen
        // reads when it loads.
        EXPECT_EQ(store->getInt(tile->row().key, 0), 1);
    }
    tapOn(windows->upgradeWindows[0]->findDeep("ContinueButton"));
    run(0.6);
    ASSERT_TRUE(ui->targetScreen->activeInHierarchy());
    playFromTargetScreen();
    ASSERT_NE(waitingCustomer(), nullptr);

    int unlockedStoves = 0;
    for (auto* s : all<Table1_SteakStove>())
        if (s->gameObject()->activeInHierarchy() && !s->isLocked) ++unlockedStoves;
    EXPECT_EQ(unlockedStoves, 2);
    int platesShown = 0;
    for (auto* p : all<Table1_SteakPlate>())
        if (p->gameObject()->activeInHierarchy()) ++platesShown;
    EXPECT_EQ(platesShown, 2);

    // Two steaks at once: the second goes on the stove that was bought.
    cookASteak();
    // Tapped directly and not through cookASteak(), whose check would already be met by the first
    // steak.
    tapOn(shelfSteak()->gameObject());
    int busy = 0;
    for (auto* s : all<Table1_SteakStove>())
        if (!s->isFree) ++busy;
    EXPECT_EQ(busy, 2);

    // The upgraded steak: its picture and its price, paid by the customer.
    EXPECT_EQ(economy.PRICE_OF_TABLE_1_STEAK(), basePrice + 4);
    const std::string& bubble =
        static_cast<ProductsGameData&>(engine::service<ProductsGame>()).table1SteakSprite;
    // The customer's order bubble must show the upgraded dish too, whose picture has the plain
    // name with "_up1" added.
    EXPECT_EQ(bubble, art::productSpriteName("TABLE1_STEAK") + "_up1");
    Table1_SteakStove* stove = busyStove();
    run(economy.TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() + 0.5);
    ASSERT_TRUE(steakOn(stove)->isCooked);
    EXPECT_NE(steakOn(stove)->gameObject()->getComponent<engine::Image>()->sprite.find("_up1"),
              std::string::npos);
    tapOn(stove->itemOnStove.get());
    Table1_SteakPlate* plate = nullptr;
    for (auto* p : all<Table1_SteakPlate>())
        if (p->idOfProduct == "T1_A1") plate = p;
    ASSERT_NE(plate, nullptr);
    const int price = plate->PRICE_OF_SERVING_ITEM();
    tapOn(plate->gameObject());
    run(4);
    // Two steaks were cooked but only one plate was served, so the till holds the price of exactly
    // one.
    EXPECT_EQ(find<Table>()->currentCoins, price);
    EXPECT_GE(find<Table>()->currentCoins, basePrice + 4);
}

} // namespace
