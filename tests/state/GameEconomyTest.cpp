// The economy as every other part of the game sees it: stock that only ever adds up, upgradable
// prices and timers with their bases, first-run defaults, and one surviving instance.
#include <climits>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/StoredRanges.h"
#include "support/EngineFixture.h"

namespace {

// One run of the game: an engine and its economy, over a store that outlives it.
struct Session {
    // Declared first, so the engine exists when the constructor body calls createObject, which is
    // given no engine.
    engine::Engine e;
    // Not owned here: the component lives on an object of the engine, so the pointer is good only
    // as long as e is.
    GameEconomy* econ;
    Session() { econ = engine::createObject("Economy")->addComponent<GameEconomy>(); }
};

struct GameEconomyTest : ::testing::Test {
    // Declared before session, so the store outlives it even when members are destroyed without
    // TearDown.
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<Session> session;

    void SetUp() override {
        // The store has to be installed before the session, since creating the economy already
        // writes the first-run defaults into it.
        engine::setPrefs(store.get());
        // This is a static that the economy uses at creation, so it too must be set before the
        // session is made.
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        session = std::make_unique<Session>();
    }
    void TearDown() override {
        // The session goes first, while the preference store is still installed; the store is
        // uninstalled last.
        session.reset();
        // The path is shared by the whole process, so it is put back to keep this fixture's value
        // out of later tests.
        GameEconomy::levelFilePath = "assets/GameData.json";
        engine::setPrefs(nullptr);
    }
    GameEconomy& econ() { return *session->econ; }
    // Ends one run and starts another over the same store. The explicit reset matters: assigning
    // the new session directly would construct it while the old one was still alive, and an
    // economy that finds another in place removes itself.
    void restart() {
        session.reset();
        session = std::make_unique<Session>();
    }
};

// Integer keys that creating an economy sets to 0 when they are absent. They are matched letter by
// letter, so the uneven spelling and the mix of "is" and "table" prefixes belong to the save
// format; a tidied key would no longer find the stored value.
const char* const kFirstRunKeys[] = {
    "LevelNumber",
    "KeyValueOfResturent",
    "table1SteakTutorialPlayed",
    "table1SteakStoveTutorialPlayed",
    "table1VegiCucumberTutorialPlayed",
    "table1SteakPlateTutorialPlayed",
    "istable1VegiTomatoTutorialPlayed",
    "istable1SauceBrownTutorialPlayed",
    "istable1SauceWhiteTutorialPlayed",
    "isTable1TutorialPlayed",
    "UPGRADE_TABLE_1_JUICER_MACHINE_",
    "UPGRADE_TABLE_SALAD_LETTUCE_",
    "UPGRADE_TABLE_SALAD_TOMATO_",
    "UPGRADE_TABLE_1_SAUCE_BROWN_",
    "UPGRADE_TABLE_1_SAUCE_RED_",
    "UPGRADE_TABLE_1_STEAK_",
    "UNLOCK_TABLE_1_STEAK_PLATES_",
    "UNLOCK_TABLE_1_PATTY_STOVE_",
    "COINS_UPGRADED_UPGRADE_TABLE_1_JUICER_MACHINE_",
    "isAutoOnOfCustomer",
    "isInstantCookingOn",
    "isDoubleCoinsOn",
    "isAutoOnOfStove",
    "noAngryCustomerBoostFirstUse",
    "instantCookBoostFirstUse",
    "doubleCoinsBoostFirstUse",
    "noBurnStoveBoostFirstUse",
};

TEST_F(GameEconomyTest, FreshStoreHoldsTheFirstRunDefaults) {
    for (const char* key : kFirstRunKeys) {
        EXPECT_TRUE(store->hasKey(key)) << key;
        // The fallback of -1 tells a stored 0 from an absent key, which would come back as -1.
        EXPECT_EQ(store->getInt(key, -1), 0) << key;
    }
    // Only the listed keys are written; everything else keeps its own default.
    EXPECT_FALSE(store->hasKey("TotalCoins"));
    EXPECT_FALSE(store->hasKey("SoundStatus"));
    EXPECT_FALSE(store->hasKey("autoServeCustomersOn"));
}

// Values are planted between two runs, so the second economy meets a store that is already partly
// filled. 7 and 1 both differ from the default 0, so overwriting either would show.
TEST_F(GameEconomyTest, FirstRunDefaultsLeaveExistingValuesAlone) {
    session.reset();
    store->setInt("LevelNumber", 7);
    store->setInt("isDoubleCoinsOn", 1);
    session = std::make_unique<Session>();
    EXPECT_EQ(store->getInt("LevelNumber"), 7);
    EXPECT_EQ(store->getInt("isDoubleCoinsOn"), 1);

    // Loading again on a live economy must also change nothing. The listed values are read before
    // and after the call and compared as whole lists, with -1 marking a key that vanished.
    std::vector<int> before;
    for (const char* key : kFirstRunKeys)
        before.push_back(store->getInt(key, -1));
    econ().voidLoadPReffrences();
    std::vector<int> after;
    for (const char* key : kFirstRunKeys)
        after.push_back(store->getInt(key, -1));
    EXPECT_EQ(after, before);
}

// One stock with its store key and its three accessors. Reading and adding share a method name,
// and the member pointer types pick the overload: const without arguments for read, one int for
// write.
struct StockCase {
    const char* key;
    int (GameEconomy::*read)() const;
    void (GameEconomy::*write)(int);
    void (GameEconomy::*subtract)(int);
};

// The key is spelled out beside the accessors so that a method pointed at another stock's key
// fails here. Some pairs can't be guessed from the names: "TotalNumberOFCustomersBoosts" belongs
// to the NO_CUSTOMER_ANGRY methods.
const StockCase kStocks[] = {
    {"TotalCoins", &GameEconomy::SET_GET_TOTAL_COINS_OF_GAME, &GameEconomy::SET_GET_TOTAL_COINS_OF_GAME,
     &GameEconomy::SUBTRACT_TOTAL_COINS_OF_GAME},
    {"TotalGemsOfTheGame", &GameEconomy::SET_GET_TOTAL_GEMS_OF_GAME, &GameEconomy::SET_GET_TOTAL_GEMS_OF_GAME,
     &GameEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME},
    {"TotalEnergyOfTheGame", &GameEconomy::SET_GET_TOTAL_ENERGY_OF_GAME,
     &GameEconomy::SET_GET_TOTAL_ENERGY_OF_GAME, &GameEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME},
    {"TotalCupCakesOfTheGame", &GameEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME,
     &GameEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME, &GameEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME},
    {"TotalCandiesOfTheGame", &GameEconomy::SET_GET_TOTAL_CANDIES_OF_GAME,
     &GameEconomy::SET_GET_TOTAL_CANDIES_OF_GAME, &GameEconomy::SUBTRACT_TOTAL_CANDIES_OF_GAME},
    {"TotalNumberOFNoBurnBoosts", &GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN,
     &GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN, &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN},
    {"TotalNumberOFAutoServeCustomerBoosts", &GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER,
     &GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER,
     &GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER},
    {"TotalNumberOFDoubleCoinsBoosts", &GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS,
     &GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS, &GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS},
    {"TotalNumberOFCustomersBoosts", &GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
     &GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
     &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY},
    {"TotalNumberOFInstantBoosts", &GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK,
     &GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK, &GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK},
    {"NumberOfExtraVailableCustomers", &GameEconomy::SET_GET_TOTAL_EXTRA_CUSTOMER,
     &GameEconomy::SET_GET_TOTAL_EXTRA_CUSTOMER, &GameEconomy::SUBTRACT_TOTAL_EXTRA_CUSTOMER},
    {"NumberOfExtraVailableTimeInSeconds", &GameEconomy::SET_GET_TOTAL_EXTRA_TIME_SECONDS,
     &GameEconomy::SET_GET_TOTAL_EXTRA_TIME_SECONDS, &GameEconomy::SUBTRACT_TOTAL_EXTRA_TIME_SECONDS},
    {"NumberOfSecondChanceAvailable", &GameEconomy::SET_GET_TOTAL_SECOND_CHANCE,
     &GameEconomy::SET_GET_TOTAL_SECOND_CHANCE, &GameEconomy::SUBTRACT_TOTAL_SECOND_CHANCE},
};

// Despite its SET_GET name, the write adds its argument. From 5, two writes of 100 give 205, and a
// write of -5 gives 200. Subtraction has no floor at zero: 20 less 50 is -30.
TEST_F(GameEconomyTest, StockWritesAddAndSubtractionsMayGoBelowZero) {
    auto& e = econ();
    for (const auto& s : kStocks) {
        SCOPED_TRACE(s.key);
        // The value is set directly in the store, past the economy, so the read that follows also
        // proves that the economy keeps no stale copy.
        store->setInt(s.key, 5);
        EXPECT_EQ((e.*s.read)(), 5);
        (e.*s.write)(100);
        (e.*s.write)(100);
        EXPECT_EQ(store->getInt(s.key), 205);
        (e.*s.write)(-5);
        EXPECT_EQ((e.*s.read)(), 200);

        store->setInt(s.key, 20);
        (e.*s.subtract)(50);
        EXPECT_EQ((e.*s.read)(), -30);
    }
}

// A stock edited to the integer's ends reads as the far end of its range, where adding or taking a reward
// neither wraps round nor leaves the range for long.
TEST_F(GameEconomyTest, StockStopsFarFromTheIntegerLimitsInsteadOfWrapping) {
    // Anything printed to stderr while the out-of-range values are handled is collected and
    // dropped, which keeps it out of the test output; its text is not checked.
    testing::internal::CaptureStderr();
    store->setInt("TotalCoins", INT_MAX - 5);
    EXPECT_EQ(econ().SET_GET_TOTAL_COINS_OF_GAME(), kMostOfAStock);
    // In plain int arithmetic INT_MAX - 5 + 100 would overflow by 95. The stock is held at
    // kMostOfAStock instead, so the addition leaves it where it was.
    econ().SET_GET_TOTAL_COINS_OF_GAME(100);
    EXPECT_EQ(econ().SET_GET_TOTAL_COINS_OF_GAME(), kMostOfAStock);
    store->setInt("TotalGemsOfTheGame", INT_MIN + 5);
    // The same at the lower end: INT_MIN + 5 less 100 would overflow, but the result rests at
    // -kMostOfAStock. The two limits are symmetric.
    econ().SUBTRACT_TOTAL_GEMS_OF_GAME(100);
    EXPECT_EQ(econ().SET_GET_TOTAL_GEMS_OF_GAME(), -kMostOfAStock);
    testing::internal::GetCapturedStderr();
}

// The delivery size behaves unlike a plain stock: with no stored value it reads as
// deliveryOfCupCakes, and the first write adds to that base, so writing 3 stores base + 3 rather
// than 3. The count starts at 0, and two writes of 1 make 2.
TEST_F(GameEconomyTest, CupCakeDeliveryStartsFromTheBaseSizeAndItsCountKeyHasALeadingBlank) {
    auto& e = econ();
    EXPECT_EQ(e.SET_GET_DELIVERY_CUPCAKE_OF_GAME(), e.deliveryOfCupCakes);
    e.SET_GET_DELIVERY_CUPCAKE_OF_GAME(3);
    EXPECT_EQ(store->getInt("deliveryOfCupCakesOfTheGame"), e.deliveryOfCupCakes + 3);

    e.SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(1);
    e.SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(1);
    // The leading blank is part of the stored key. Trimming it would make the count of an existing
    // save read as absent.
    EXPECT_EQ(store->getInt(" numberOFDeliveryOfCupCakesOfTheGame"), 2);
    EXPECT_FALSE(store->hasKey("numberOFDeliveryOfCupCakesOfTheGame"));
}

// A value with a built-in base, returned while its key is absent. Here a write replaces the value,
// where the same form of method on a stock adds to it.
struct UpgradableCase {
    const char* key;
    int base;
    int (GameEconomy::*read)() const;
    void (GameEconomy::*write)(int);
};

// A spread over kinds: a price, a stove's cook and burn times, a maker, and keys with odd forms.
const UpgradableCase kUpgradables[] = {
    {"priceOfTable3_Chicken_", 24, &GameEconomy::PRICE_OF_TABLE_3_CHICKEN,
     &GameEconomy::PRICE_OF_TABLE_3_CHICKEN},
    {"timerOfTable3CookingSoupStove_", 4, &GameEconomy::TIMER_OF_COOKING_TABLE_3_SOUP_STOVE,
     &GameEconomy::TIMER_OF_COOKING_TABLE_3_SOUP_STOVE},
    {"timerOfTable3BurningSoupStove_", 7, &GameEconomy::TIMER_OF_BURNING_TABLE_3_SOUP_STOVE,
     &GameEconomy::TIMER_OF_BURNING_TABLE_3_SOUP_STOVE},
    {"priceOfTable2_Salad_Onion_", 2, &GameEconomy::PRICE_OF_TABLE_2_SALAD_ONION,
     &GameEconomy::PRICE_OF_TABLE_2_SALAD_ONION},
    {"timerOfTable3IceCream_", 8, &GameEconomy::TIMER_OF_TABLE_3_ICE_CREAM_MAKER,
     &GameEconomy::TIMER_OF_TABLE_3_ICE_CREAM_MAKER},
    {"timerOfTable3_Pie_CupMaker_", 8, &GameEconomy::TIMER_OF_TABLE_3_PIE_MAKER,
     &GameEconomy::TIMER_OF_TABLE_3_PIE_MAKER},
    {"priceOfTable1_Poori_", 4, &GameEconomy::PRICE_OF_TABLE_1_POORI, &GameEconomy::PRICE_OF_TABLE_1_POORI},
};

// Writing the same number twice tells replacing from adding: the chicken price goes from 24 to 30
// and stays 30, where adding would reach 84.
TEST_F(GameEconomyTest, UpgradableValuesReadTheirBaseUntilReplacedAndKeepTheUpgradeAcrossRestarts) {
    for (const auto& u : kUpgradables) {
        SCOPED_TRACE(u.key);
        EXPECT_EQ((econ().*u.read)(), u.base);
        (econ().*u.write)(u.base + 6);
        (econ().*u.write)(u.base + 6);
        EXPECT_EQ(store->getInt(u.key), u.base + 6);
    }
    // The new economy object has nothing but the store in common with the old one, so the upgraded
    // values below can only come from there.
    restart();
    for (const auto& u : kUpgradables)
        EXPECT_EQ((econ().*u.read)(), u.base + 6) << u.key;
}

TEST_F(GameEconomyTest, ALaterEconomyDestroysItselfAndTheFirstStaysTheInstance) {
    auto* first = &econ();
    // The 50 coins are written through the first economy and read back at the end through the
    // service lookup.
    first->SET_GET_TOTAL_COINS_OF_GAME(50);
    engine::createObject("Economy 2")->addComponent<GameEconomy>();
    // A frame is run before the checks so that the second economy's removal, object included, has
    // been carried out.
    session->e.step(test_support::kFrame);

    EXPECT_EQ(engine::Service<GameEconomy>::installed(), first);
    EXPECT_EQ(session->e.find("Economy 2"), nullptr);
    EXPECT_NE(session->e.find("Economy"), nullptr);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME(), 50);
}

// With no economy up (a tool, a test without one) the stand-in answers: base values and stock 0, and what
// it is given is dropped, neither written to the save nor kept for the next caller.
TEST_F(GameEconomyTest, WithoutAnEconomyTheStandInAnswersAndKeepsNothing) {
    econ().SET_GET_TOTAL_COINS_OF_GAME(50);
    session.reset();
    ASSERT_EQ(engine::Service<GameEconomy>::installed(), nullptr);
    GameEconomy& standIn = engine::service<GameEconomy>();
    standIn.SET_GET_TOTAL_COINS_OF_GAME(7);
    standIn.SET_GET_TOTAL_GEMS_OF_GAME(3);
    EXPECT_EQ(standIn.SET_GET_TOTAL_COINS_OF_GAME(), 0);
    EXPECT_EQ(standIn.SET_GET_TOTAL_GEMS_OF_GAME(), 0);
    for (const auto& u : kUpgradables) {
        SCOPED_TRACE(u.key);
        (standIn.*u.write)(u.base + 6);
        EXPECT_EQ((standIn.*u.read)(), u.base);
        EXPECT_FALSE(store->hasKey(u.key));
    }
    EXPECT_EQ(store->getInt(GameConstants::totalCoins), 50);
    EXPECT_FALSE(store->hasKey(GameConstants::totalGems));

    restart();
    EXPECT_EQ(&engine::service<GameEconomy>(), &econ());
    EXPECT_EQ(econ().SET_GET_TOTAL_COINS_OF_GAME(), 50);
}

// levelNumber counts from 1 while subLevelNumber is an index from 0, so level 1-1 reads as 1 and
// 0. The targets are tested as a sum because a level needs just one of the three above 0.
TEST_F(GameEconomyTest, CreationLoadsTheShippedLevelFileAtLevelOneOne) {
    auto& e = econ();
    EXPECT_EQ(e.levelFileError, "");
    ASSERT_NE(e.orderData, nullptr);
    EXPECT_EQ(e.levelNumber, 1);
    EXPECT_EQ(e.subLevelNumber, 0);
    EXPECT_GT(e.totalCustomerOfLevel, 0);
    EXPECT_GT(e.targetCoins + e.targetDishes + e.targetThumbsUp, 0);
}

TEST_F(GameEconomyTest, AMissingLevelFileIsReportedWithoutStoppingTheEconomy) {
    // SetUp has already made an economy from the shipped file, so it must go before the bad path
    // can be tried on a new one. TearDown restores the path.
    session.reset();
    GameEconomy::levelFilePath = "/nonexistent/GameData.json";
    session = std::make_unique<Session>();
    auto& e = econ();
    EXPECT_EQ(e.levelFileError, "/nonexistent/GameData.json: level file not found");
    // With no level data, even level 1-1 is refused and the customer count stays 0, while the
    // stock below keeps working.
    EXPECT_FALSE(e.initializeData(1, 1));
    EXPECT_EQ(e.totalCustomerOfLevel, 0);
    EXPECT_TRUE(store->hasKey("LevelNumber")); // first-run defaults still written
    e.SET_GET_TOTAL_COINS_OF_GAME(10);
    EXPECT_EQ(e.SET_GET_TOTAL_COINS_OF_GAME(), 10);
}

} // namespace
