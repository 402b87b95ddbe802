// The upgrade tiles of all three kitchens: every tile's key, prices, gem prices, unlock and
// recommendation thresholds, pictures and the effect of both purchases, from one table of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/SpriteRecipes.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "scenes/UpgradeTiles.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/UpgradeSteps.h"
#include "upgrades/UpgradeClasses.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"

namespace {

using Reader = std::function<int(const GameEconomy&)>;
// Turns a getter's name into a function that calls it on demand, so a table row can name a value
// that the test reads both before and after a purchase.
#define READ(name) [](const GameEconomy& e) { return e.name(); }

using P = ProductsGameData;

// What a purchase improves. The tests only tell Price from the other three: a price tile keeps its
// quantity at 1, while the others go from the step's number to the next one.
enum Effect { Price, Stove, Plates, Maker };

// One row describes one tile. Rows are filled by position, so a new field or a changed order has
// to be carried through the whole table.
struct Case {
    const char* className;
    // The preference that holds how many of the two steps are bought: 0, 1 or 2.
    const char* key;
    // The first progress at which the tile is open. With 0 there is no progress below it, and the
    // locked half of the test is skipped.
    int unlock;
    // A column of its own because it does not follow from unlock: the mince tile opens at 20 and
    // prints 21, the lobster tile opens at 20 and prints 20.
    int shown; // level printed on the lock box
    int price1, price2;
    Effect effect;
    // Left empty for the plates rows, whose purchases change no number here; the checks on the
    // value are then skipped.
    Reader value; // the price, the maker time or the cooking time
    // Signed: prices rise by 2 or 4 a step, while maker and cooking times fall by 1.
    int change;   // per purchase
    // Filled for the stove rows alone; the burning time is expected to rise by 3 with each
    // purchase.
    Reader burning;
    // The progress from which the first and the second step are recommended. A value of 1000 lies
    // far above any unlock level in the table.
    int rec1, rec2;
    // Points at the catalogue string that holds the dish's current picture; nullptr when the tile
    // changes no such picture.
    std::string P::*orderPicture;
    const char* pictureStepKey; // nullptr: the tile's own step
};

// Keys of tiles whose step decides the picture of another tile's dish. The corn picture, for
// example, follows the soup plates and not the corn tile's own purchases.
const char* const kSoupPlates = "UNLOCK_TABLE_3_SOUP_PLATES_";
const char* const kPieMaker = "UPGRADE_TABLE_3_PIE_MAKER_";

// What a player (and the stored data) rely on, written out independently of the game's table.
const std::vector<Case>& cases() {
    // Built on the first call and then shared by the parameterised tests and the completeness
    // test. Read the roti row as: opens at progress 2, prints level 3 while locked, costs 900 and
    // then 1600 coins, adds 2 to the roti price each time, and has recommendation thresholds 10
    // and 15.
    static const std::vector<Case> all = {
        {"Table1_Poori_Upgrade", "UPGRADE_TABLE_POORI_", 3, 4, 900, 1600, Price, READ(PRICE_OF_TABLE_1_POORI), 2, {}, 10, 15, &P::table1PooriSprite, nullptr},
        {"Table1_Roti_Upgrade", "UPGRADE_TABLE_ROTI_", 2, 3, 900, 1600, Price, READ(PRICE_OF_TABLE_1_ROTI), 2, {}, 10, 15, &P::table1RotiSprite, nullptr},
        {"Table1_Salad_LettuceUpgrade", "UPGRADE_TABLE_SALAD_LETTUCE_", 4, 5, 900, 1600, Price, READ(PRICE_OF_TABLE_1_SALAD_LETTUCE), 2, {}, 10, 15, &P::table1SaladCucumberSprite, nullptr},
        {"Table1_Salad_TomatoUpgrade", "UPGRADE_TABLE_SALAD_TOMATO_", 6, 7, 1100, 1700, Price, READ(PRICE_OF_TABLE_1_SALAD_TOMATO), 2, {}, 10, 15, &P::table1SaladTomatoSprite, nullptr},
        {"Table1_Sauce_BrownUpgrade", "UPGRADE_TABLE_1_SAUCE_BROWN_", 8, 9, 1200, 1800, Price, READ(PRICE_OF_TABLE_1_SAUCE_BROWN), 2, {}, 10, 15, &P::table1SauceBrownSprite, nullptr},
        {"Table1_Sauce_RedUpgrade", "UPGRADE_TABLE_1_SAUCE_RED_", 9, 10, 1100, 1700, Price, READ(PRICE_OF_TABLE_1_SAUCE_RED), 2, {}, 10, 15, &P::table1SauceRedSprite, nullptr},
        {"Table1_SteakUpgrade", "UPGRADE_TABLE_1_STEAK_", 0, 0, 900, 1600, Price, READ(PRICE_OF_TABLE_1_STEAK), 4, {}, 10, 15, &P::table1SteakSprite, nullptr},
        {"Table1_TikkaUpgrade", "UPGRADE_TABLE_1_TIKKA_", 0, 0, 800, 1700, Price, READ(PRICE_OF_TABLE_1_TIKKA), 4, {}, 10, 15, &P::table1TikkaSprite, nullptr},
        {"Table1_Cake_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_1_CAKE_MAKER_", 0, 0, 1200, 1800, Price, READ(PRICE_OF_TABLE_1_CAKE), 4, {}, 10, 15, nullptr, nullptr},
        {"Table1_Glass_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_1_JUICER_MACHINE_", 0, 0, 1100, 1800, Price, READ(PRICE_OF_TABLE_1_JUICE), 4, {}, 10, 15, nullptr, nullptr},
        {"Table1_Cake_MakerUpgrade", "UPGRADE_TABLE_1_CAKE_MAKER_", 0, 0, 1000, 2200, Maker, READ(TIMER_OF_TABLE_1_CAKE_MAKER), -1, {}, 1000, 1000, &P::table1CakeSprite, nullptr},
        {"Table1_Juicer_MachineUpgrade", "UPGRADE_TABLE_1_JUICER_MACHINE_", 0, 0, 900, 2100, Maker, READ(TIMER_OF_TABLE_1_JUICER_MACHINE), -1, {}, 1000, 1000, &P::table1juiceSprite, nullptr},
        {"Table1_Steak_PlatesUpgrade", "UNLOCK_TABLE_1_STEAK_PLATES_", 0, 0, 500, 1200, Plates, {}, 0, {}, 1000, 1000, nullptr, nullptr},
        {"Table1_Steak_StoveUpgrade", "UNLOCK_TABLE_1_PATTY_STOVE_", 0, 0, 1100, 1700, Stove, READ(TIMER_OF_COOKING_TABLE_1_PATTY_STOVE), -1, READ(TIMER_OF_BURNING_TABLE_1_PATTY_STOVE), 1000, 1000, nullptr, nullptr},
        {"Table1_Tikka_PlatesUpgrade", "UNLOCK_TABLE_1_TIKKA_PLATES_", 0, 0, 700, 1200, Plates, {}, 0, {}, 1000, 1000, nullptr, nullptr},
        {"Table1_Tikka_StoveUpgrade", "UNLOCK_TABLE_1_TIKKA_STOVE_", 0, 0, 700, 1700, Stove, READ(TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE), -1, READ(TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE), 1000, 1000, nullptr, nullptr},

        {"Table2_LobsterUpgrade", "UPGRADE_TABLE_2_LOBSTER_", 20, 20, 800, 1400, Price, READ(PRICE_OF_TABLE_2_LOBSTER), 4, {}, 28, 35, &P::table2LobsterSprite, nullptr},
        {"Table2_Mince_Upgrade", "UPGRADE_TABLE_2_MINCE_", 20, 21, 1300, 1900, Price, READ(PRICE_OF_TABLE_2_MINCE), 2, {}, 28, 35, &P::table2MinceSprite, nullptr},
        {"Table2_OctopusUpgrade", "UPGRADE_TABLE_2_OCTOPUS_", 20, 20, 900, 1600, Price, READ(PRICE_OF_TABLE_2_OCTOPUS), 4, {}, 28, 35, &P::table2OctopusSprite, nullptr},
        {"Table2_PastaUpgrade", "UPGRADE_TABLE_2_PASTA_", 26, 27, 1300, 1900, Price, READ(PRICE_OF_TABLE_2_PASTA), 2, {}, 28, 35, &P::table2PastaSprite, nullptr},
        {"Table2_Salad_CucumberUpgrade", "UPGRADE_TABLE_2_SALAD_CUCUMBER_", 22, 23, 900, 1500, Price, READ(PRICE_OF_TABLE_2_SALAD_CUCUMBER), 2, {}, 28, 35, &P::table2SaladCucumberSprite, nullptr},
        {"Table2_Salad_Onion_Upgrade", "UPGRADE_TABLE_2_SALAD_ONION_", 24, 25, 1300, 1900, Price, READ(PRICE_OF_TABLE_2_SALAD_ONION), 2, {}, 28, 35, &P::table2SaladOnionsSprite, nullptr},
        {"Table2_Sauce_WhiteUpgrade", "UPGRADE_TABLE_2_SAUCE_WHITE_", 23, 24, 1100, 1900, Price, READ(PRICE_OF_TABLE_2_SAUCE_WHITE), 2, {}, 28, 35, &P::table2SauceWhiteSprite, nullptr},
        {"Table2_Glass_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_2_JUG_", 20, 20, 1300, 1700, Price, READ(PRICE_OF_TABLE_2_JUICE), 4, {}, 28, 35, nullptr, nullptr},
        {"Table2_Vegi_Cup_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_2_VEGI_CUP_MAKER_", 20, 20, 1300, 1700, Price, READ(PRICE_OF_TABLE_2_VEGI_CUP), 4, {}, 28, 35, nullptr, nullptr},
        {"Table2_Corn_StoveUpgrade", "UNLOCK_TABLE_2_CORN_STOVE_", 20, 20, 900, 1900, Stove, READ(TIMER_OF_COOKING_TABLE_2_CORN_STOVE), -1, READ(TIMER_OF_BURNING_TABLE_2_CORN_STOVE), 24, 30, nullptr, nullptr},
        {"Table2_JugUpgrade", "UPGRADE_TABLE_2_JUG_", 20, 20, 900, 2100, Maker, READ(TIMER_OF_TABLE_2_JUG), -1, {}, 24, 30, &P::table2juiceSprite, nullptr},
        {"Table2_Lobster_PlatesUpgrade", "UNLOCK_TABLE_2_LOBSTER_PLATES_", 20, 20, 700, 1200, Plates, {}, 0, {}, 24, 30, nullptr, nullptr},
        {"Table2_Lobster_StoveUpgrade", "UNLOCK_TABLE_2_LOBSTER_STOVE_", 20, 20, 900, 1900, Stove, READ(TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE), -1, READ(TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE), 24, 30, nullptr, nullptr},
        {"Table2_Octopus_PlatesUpgrade", "UNLOCK_TABLE_2_OCTOPUS_PLATES_", 20, 20, 700, 1200, Plates, {}, 0, {}, 24, 30, nullptr, nullptr},
        {"Table2_Octopus_StoveUpgrade", "UNLOCK_TABLE_2_OCTOPUS_STOVE_", 20, 20, 900, 1600, Stove, READ(TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE), -1, READ(TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE), 23, 30, nullptr, nullptr},
        {"Table2_Vegi_Cup_MakerUpgrade", "UPGRADE_TABLE_2_VEGI_CUP_MAKER_", 20, 20, 900, 2100, Maker, READ(TIMER_OF_TABLE_2_VEGI_CUP_MAKER), -1, {}, 24, 30, &P::table2VegiCupSprite, nullptr},

        {"Table3_Chicken_Upgrade", "UPGRADE_TABLE_3_CHICKEN_", 42, 43, 3800, 5500, Price, READ(PRICE_OF_TABLE_3_CHICKEN), 2, {}, 60, 70, nullptr, nullptr},
        {"Table3_Corn_Upgrade", "UPGRADE_TABLE_3_CORN_", 52, 53, 3600, 4600, Price, READ(PRICE_OF_TABLE_3_CORN), 2, {}, 60, 70, &P::table3CornSprite, kSoupPlates},
        {"Table3_Cream_Upgrade", "UPGRADE_TABLE_3_CREAM_", 48, 49, 2500, 3800, Price, READ(PRICE_OF_TABLE_3_CREAM), 2, {}, 60, 70, &P::table3CreamSprite, kPieMaker},
        {"Table3_CupCake_Upgrade", "UPGRADE_TABLE_3_CUPCAKE_", 62, 63, 3500, 4700, Price, READ(PRICE_OF_TABLE_3_CUPCAKE), 2, {}, 60, 70, &P::table3CupCakeSprite, kSoupPlates},
        {"Table3_EmpanadaUpgrade", "UPGRADE_TABLE_3_EMPANADA_", 40, 41, 3600, 5400, Price, READ(PRICE_OF_TABLE_3_EMPANADA), 4, {}, 60, 70, &P::table3EmpanadaSprite, nullptr},
        {"Table3_GreenSauceUpgrade", "UPGRADE_TABLE_3_GREEN_SAUCE_", 47, 48, 2400, 3400, Price, READ(PRICE_OF_TABLE_3_GREEN_SAUCE), 2, {}, 60, 70, &P::table3GreenSauceSprite, nullptr},
        {"Table3_MangoUpgrade", "UPGRADE_TABLE_3_MANGO_", 58, 59, 2600, 3900, Price, READ(PRICE_OF_TABLE_3_MANGO), 2, {}, 60, 70, &P::table3MangoSprite, nullptr},
        {"Table3_Pie_Mango_Upgrade", "UPGRADE_TABLE_3_PIE_MANGO_", 56, 57, 2600, 3600, Price, READ(PRICE_OF_TABLE_3_PIE_MANGO), 2, {}, 60, 70, &P::table3PieMangoSprite, nullptr},
        {"Table3_Pie_Strawberry_Upgrade", "UPGRADE_TABLE_3_PIE_STRAWBERRY_", 60, 61, 2500, 3700, Price, READ(PRICE_OF_TABLE_3_PIE_STRAWBERRY), 2, {}, 60, 70, &P::table3PieStrawberrySprite, nullptr},
        {"Table3_PistaUpgrade", "UPGRADE_TABLE_3_PISTA_", 50, 51, 2500, 3700, Price, READ(PRICE_OF_TABLE_3_PISTA), 2, {}, 60, 70, &P::table3PistaSprite, nullptr},
        {"Table3_Red_SauceUpgrade", "UPGRADE_TABLE_3_RED_SAUCE_", 54, 55, 2600, 3600, Price, READ(PRICE_OF_TABLE_3_RED_SAUCE), 2, {}, 60, 70, &P::table3RedSauceSprite, nullptr},
        {"Table3_SoupUpgrade", "UPGRADE_TABLE_3_SOUP_", 42, 43, 2600, 3700, Price, READ(PRICE_OF_TABLE_3_SOUP), 4, {}, 60, 70, nullptr, nullptr},
        {"Table3_StrawberryUpgrade", "UPGRADE_TABLE_3_STRAWBERRY_", 64, 65, 2500, 3700, Price, READ(PRICE_OF_TABLE_3_STRAWBERRY), 2, {}, 60, 70, &P::table3StrawberrySprite, nullptr},
        {"Table3_Tomato_Upgrade", "UPGRADE_TABLE_3_TOMATO_", 62, 63, 3500, 4700, Price, READ(PRICE_OF_TABLE_3_TOMATO), 2, {}, 60, 70, &P::table3TomatoSprite, kSoupPlates},
        {"Table3_Glass_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_3_JUICER_MACHINE_", 40, 41, 4000, 6200, Price, READ(PRICE_OF_TABLE_3_JUICE), 4, {}, 60, 70, nullptr, nullptr},
        {"Table3_Ice_Cream_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_3_ICE_CREAM_MAKER_", 45, 46, 3900, 5600, Price, READ(PRICE_OF_TABLE_3_ICE_CREAM), 4, {}, 60, 70, nullptr, nullptr},
        {"Table3_Pie_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_3_PIE_MAKER_", 44, 45, 4000, 5600, Price, READ(PRICE_OF_TABLE_3_PIE), 4, {}, 60, 70, nullptr, nullptr},
        {"Table3_Chicken_SteamerUpgrade", "UPGRADE_TABLE_3_CHICKEN_STEAMER_", 42, 43, 4500, 6300, Maker, READ(TIMER_OF_TABLE_3_CHICKEN_STEAMER), -1, {}, 45, 55, &P::table3ChickenSprite, kSoupPlates},
        {"Table3_Empanada_FryerUpgrade", "UNLOCK_TABLE_3_EMPANADA_FRYER_", 40, 41, 4000, 5700, Stove, READ(TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER), -1, READ(TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER), 45, 55, nullptr, nullptr},
        {"Table3_Empanada_PlatesUpgrade", "UNLOCK_TABLE_3_EMPANADA_PLATES_", 40, 41, 3700, 5600, Plates, {}, 0, {}, 44, 52, nullptr, nullptr},
        {"Table3_Ice_Cream_MakerUpgrade", "UPGRADE_TABLE_3_ICE_CREAM_MAKER_", 45, 46, 4200, 5900, Maker, READ(TIMER_OF_TABLE_3_ICE_CREAM_MAKER), -1, {}, 48, 55, &P::table3IceCreamSprite, nullptr},
        {"Table3_JuicerMachineUpgrade", "UPGRADE_TABLE_3_JUICER_MACHINE_", 40, 41, 4400, 6200, Maker, READ(TIMER_OF_TABLE_3_JUICER), -1, {}, 44, 52, &P::table3juiceSprite, nullptr},
        {"Table3_Pie_MakerUpgrade", "UPGRADE_TABLE_3_PIE_MAKER_", 44, 45, 4100, 6000, Maker, READ(TIMER_OF_TABLE_3_PIE_MAKER), -1, {}, 46, 57, &P::table3PieSprite, nullptr},
        {"Table3_Soup_PlatesUpgrade", "UNLOCK_TABLE_3_SOUP_PLATES_", 42, 43, 3800, 5100, Plates, {}, 0, {}, 44, 54, &P::table3SoupPlateSprite, nullptr},
        {"Table3_Soup_StoveUpgrade", "UNLOCK_TABLE_3_SOUP_STOVE_", 42, 43, 4400, 6400, Stove, READ(TIMER_OF_COOKING_TABLE_3_SOUP_STOVE), -1, READ(TIMER_OF_BURNING_TABLE_3_SOUP_STOVE), 44, 53, nullptr, nullptr},
    };
    return all;
}

// An engine, the economy and the catalogue over an in-memory store: the long-lived services a tile uses.
struct UpgradeFixture : ::testing::Test {
    // Declared before the engine so that it is destroyed after it; the global preferences point at
    // this store for the whole test.
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<engine::Engine> e;
    // The raw pointers below are not owned by the fixture and must not be used once TearDown has
    // dropped the engine.
    GameEconomy* economy = nullptr;
    ProductsGame* catalogue = nullptr;
    UpgradeItemsManager* manager = nullptr;
    engine::GameObject* window = nullptr;

    void SetUp() override {
        // The store is installed and the level path set before any component is added, so the
        // services cannot start on another store or file. The path is built from the source
        // directory, which makes the tests independent of the working directory.
        engine::setPrefs(store.get());
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        e = std::make_unique<engine::Engine>();
        economy = engine::createObject("Economy")->addComponent<GameEconomy>();
        catalogue = engine::createObject("Catalogue")->addComponent<ProductsGame>();
        window = engine::createObject("Window");
        manager = window->addComponent<UpgradeItemsManager>();
    }
    void TearDown() override {
        // The engine goes first, while the preferences are still installed for anything that reads
        // them on the way down. The level path is static, so it is put back for the tests that
        // follow.
        e.reset();
        GameEconomy::levelFilePath = "assets/GameData.json";
        engine::setPrefs(nullptr);
    }
    // Writes the stored progress and nothing more. A tile that already exists shows the change
    // after its next updateStatusOfUpgrade().
    static void setProgress(int level) { engine::prefs().setInt("LevelNumber", level); }
    // Builds a new tile under the shared window at each call, so two calls with one name give two
    // tiles over the same stored step. An unknown class name gives nullptr.
    UpgradeItems* tileOf(const std::string& className) {
        const UpgradeRow* row = findUpgradeRow(className);
        return row ? upgrade_tiles::build(window, *row, {640, 360}, manager) : nullptr;
    }
    // A missing object counts as not shown, so a false result does not prove that the object
    // exists.
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    // Returns a copy of the sprite name, so a caller can keep it and compare it after the tile has
    // changed. The tile must have an image component.
    static std::string picture(UpgradeItems* tile) {
        return tile->gameObject()->getComponent<engine::Image>()->sprite;
    }
};

// Combines the services of the fixture with one table row, so each row runs in its own engine and
// store.
struct EveryUpgradeTile : UpgradeFixture, ::testing::WithParamInterface<Case> {};

// Takes one tile through its whole life: locked, open, first purchase, second purchase, finished.
// The same tile object is used throughout, so the test also shows that refreshing and clicking are
// enough to bring it up to date.
TEST_P(EveryUpgradeTile, LocksSellsBothStepsAndStaysFinished) {
    const Case& c = GetParam();
    // Enough for both steps of any row, the dearest pair being 4400 and 6400, so a refused
    // purchase cannot be due to a lack of coins.
    economy->SET_GET_TOTAL_COINS_OF_GAME(100000);
    // One below the threshold, the last progress at which the tile must still be locked: 1 for the
    // roti tile, which opens at 2.
    if (c.unlock > 0) setProgress(c.unlock - 1);
    UpgradeItems* tile = tileOf(c.className);
    ASSERT_NE(tile, nullptr) << c.className;
    EXPECT_EQ(tile->row().key, c.key);

    if (c.unlock > 0) {
        tile->updateStatusOfUpgrade();
        EXPECT_FALSE(tile->isUnlocked);
        EXPECT_EQ(tile->unlockLevelNumber, c.shown);
        EXPECT_TRUE(shown(tile->boxImage));
        tile->upgradeClickedItem(); // a locked tile sells nothing
        EXPECT_EQ(engine::prefs().getInt(c.key, 0), 0);
    }

    // Exactly the threshold, which shows that the unlock level itself already counts as open.
    setProgress(c.unlock);
    tile->updateStatusOfUpgrade();
    // Stops the test here on failure, since the purchases below mean nothing on a locked tile.
    ASSERT_TRUE(tile->isUnlocked);
    EXPECT_FALSE(shown(tile->boxImage));
    EXPECT_EQ(tile->levelNumbersForUpgrade, (std::vector<int>{c.rec1, c.rec2}));

    // The starting values come from the economy and not from the table, so the checks below hold
    // for the change alone, whatever the economy starts with. An empty reader would throw if
    // called, hence the 0.
    const int value0 = c.value ? c.value(*economy) : 0;
    const int burn0 = c.burning ? c.burning(*economy) : 0;
    const int prices[] = {c.price1, c.price2};
    // Each pass looks at the offer for one step and then buys it. There is no refresh between
    // passes, so the second one also checks that the click moved the tile on to its next offer.
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        // The number of the step on offer, one more than the stored count of purchases: 1 while
        // the store holds 0.
        EXPECT_EQ(tile->unlockedNumber, step);
        EXPECT_EQ(tile->priceOfUpgrade, prices[step - 1]);
        // Integer division drops the remainder: 900 coins make 60 gems, and 1600 make 106.
        EXPECT_EQ(tile->requiredGems, prices[step - 1] / 15);
        EXPECT_EQ(tile->coinsInfoText->text, std::to_string(prices[step - 1]));
        // The looks are indexed by purchases made, so the first offer shows look 0 and the second
        // shows look 1.
        EXPECT_EQ(picture(tile), tile->upgradeImages.at(step - 1));
        // A station tile offers 1 to 2 and then 2 to 3. A price tile stays at 1 to 1, because its
        // gain lies in the value and not in a quantity.
        const bool station = c.effect != Price;
        EXPECT_EQ(tile->quantityFrom, station ? step : 1);
        EXPECT_EQ(tile->quantityTo, station ? step + 1 : 1);
        // Must be read before the click, which already loads the next step's figures into the
        // tile.
        const int promised = tile->advantageTo;

        tile->upgradeClickedItem();
        EXPECT_EQ(engine::prefs().getInt(c.key, 0), step);
        if (c.value) {
            // Counted from the start and not from the previous pass: the steak price, with a
            // change of 4, must be 4 higher after the first step and 8 higher after the second.
            EXPECT_EQ(c.value(*economy), value0 + step * c.change);
            // The dialog promised exactly what the purchase did.
            EXPECT_EQ(c.value(*economy), promised);
        }
        // A stove improves in both directions: food cooks 1 faster and takes 3 longer to burn, so
        // two purchases add 6 to the burning time.
        if (c.burning) {
            EXPECT_EQ(c.burning(*economy), burn0 + step * 3);
        }
    }
    // One past the last step, which is how a finished tile is told from one that still has its
    // second step to sell.
    EXPECT_EQ(tile->unlockedNumber, 3);
    EXPECT_TRUE(tile->isUpgradedComplete);
    EXPECT_EQ(picture(tile), tile->upgradeImages.at(2));
    EXPECT_FALSE(shown(tile->priceInfo));
    EXPECT_TRUE(shown(tile->finishUpgradeImage));
    // The disabled button covers taps alone. The direct call below goes round it and so tests that
    // the method itself refuses a third purchase.
    EXPECT_FALSE(tile->gameObject()->getComponent<engine::Button>()->interactable);

    // Finished stays finished: a refresh or a stray purchase changes nothing.
    tile->upgradeClickedItem();
    tile->updateStatusOfUpgrade();
    // A third purchase would show up here as 3, and in the value below as one change too many.
    EXPECT_EQ(engine::prefs().getInt(c.key, 0), 2);
    if (c.value) {
        EXPECT_EQ(c.value(*economy), value0 + 2 * c.change);
    }
    EXPECT_TRUE(tile->isUpgradedComplete);
}

// Checks the names of the pictures, not their pixels: each name must have a drawing recipe, and
// the catalogue must hold the one that belongs to the step.
TEST_P(EveryUpgradeTile, PicturesFollowTheStepTheyDependOn) {
    const Case& c = GetParam();
    setProgress(c.unlock);
    UpgradeItems* tile = tileOf(c.className);
    // One look each for none, one and two purchases. The test stops here if the count differs, as
    // these lists are indexed by step.
    ASSERT_EQ(tile->upgradeImages.size(), 3u);
    for (const std::string& look : tile->upgradeImages)
        EXPECT_NE(art::findRecipe(look), nullptr) << look;
    // A row without a picture demands the same of the game's table, so a picture added there
    // without a change here fails the test.
    if (!c.orderPicture) {
        EXPECT_EQ(tile->row().orderPicture, nullptr);
        return;
    }
    // For the corn tile this is the soup plates' key: the corn picture has to change although no
    // corn step is bought.
    const std::string stepKey = c.pictureStepKey ? c.pictureStepKey : c.key;
    for (int step : {0, 1, 2}) {
        // The step is written straight into the store, so neither coins nor a purchase of the
        // other tile are needed. The refresh then has to carry the picture into the catalogue.
        engine::prefs().setInt(stepKey, step);
        tile->updateStatusOfUpgrade();
        // The member pointer belongs to the base class, so the catalogue is viewed as that base to
        // pick out the one string this row names.
        const std::string& set = static_cast<ProductsGameData&>(*catalogue).*(c.orderPicture);
        EXPECT_NE(art::findRecipe(set), nullptr) << set;
        EXPECT_EQ(set, tile->upgradeOrderImages.at(step)) << "step " << step;
    }
    // Without this, a list that repeats one picture three times would pass the loop above.
    EXPECT_NE(tile->upgradeOrderImages[0], tile->upgradeOrderImages[2]);
}

// GoogleTest needs unique names made of letters, digits and underscores, which the class names
// provide. A failing row can then be run by its class name.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.className;
}

INSTANTIATE_TEST_SUITE_P(AllKitchens, EveryUpgradeTile, ::testing::ValuesIn(cases()), caseName);

// The parameterised tests visit only the rows written here, so a tile missing from this table
// would go unnoticed. Comparing the sorted names catches a missing, an extra or a doubled tile in
// either table, while the order of rows stays free.
TEST(UpgradeTable, HoldsEveryTileOnceAndNoOther) {
    std::vector<std::string> expected, actual;
    for (const Case& c : cases())
        expected.push_back(c.className);
    for (const UpgradeRow& r : upgradeRows())
        actual.push_back(r.className);
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
}

// ---- the rules around the table ----

struct TutorialPrice {
    // What the player holds when the tile is refreshed; the tutorial price is worked out from it.
    int coins;
    int expectedPrice;
};

struct TutorialPriceTest : UpgradeFixture, ::testing::WithParamInterface<TutorialPrice> {};

// The juicer's first step at progress 7 costs what the player holds minus 17, never less than nothing
// and never more than the step's own price.
TEST_P(TutorialPriceTest, JuicerAtItsTutorialLevel) {
    const TutorialPrice& p = GetParam();
    // Coins and progress are both set before the refresh, since the price is computed there.
    economy->SET_GET_TOTAL_COINS_OF_GAME(p.coins);
    setProgress(7);
    UpgradeItems* tile = tileOf("Table1_Juicer_MachineUpgrade");
    tile->updateStatusOfUpgrade();
    EXPECT_EQ(tile->priceOfUpgrade, p.expectedPrice);
    // The gem price follows the lowered price and not the regular one: 483 coins make 32 gems,
    // where 900 would make 60.
    EXPECT_EQ(tile->requiredGems, p.expectedPrice / 15);
    // The tile's own thresholds are 1000, so at progress 7 this recommendation comes from the
    // tutorial alone.
    EXPECT_TRUE(tile->isRecommendationAvailable);

    // The lowered price applies to the first step alone: after the click the second step is
    // offered at its full 2100 and the recommendation is gone, although the progress is still 7.
    tile->upgradeClickedItem();
    EXPECT_FALSE(tile->isRecommendationAvailable);
    EXPECT_EQ(tile->priceOfUpgrade, 2100);
}

// 500 minus 17 gives 483. 17 gives exactly 0, and 5 and 0 would go negative and stop at 0. 5000
// would give 4983 and is cut to the step's own 900.
INSTANTIATE_TEST_SUITE_P(Coins, TutorialPriceTest,
                         ::testing::Values(TutorialPrice{500, 483}, TutorialPrice{17, 0}, TutorialPrice{5, 0},
                                           TutorialPrice{0, 0}, TutorialPrice{5000, 900}));

TEST_F(UpgradeFixture, TutorialPriceOnlyAtItsOwnProgress) {
    economy->SET_GET_TOTAL_COINS_OF_GAME(500);
    // One level past the tutorial. With 500 coins the tutorial rule would give 483, so the 900
    // below shows that the rule no longer applies.
    setProgress(8);
    UpgradeItems* tile = tileOf("Table1_Juicer_MachineUpgrade");
    tile->updateStatusOfUpgrade();
    EXPECT_EQ(tile->priceOfUpgrade, 900);
    EXPECT_FALSE(tile->isRecommendationAvailable);
}

// A damaged step reads as the nearest real one: below the first it is a tile not yet bought, which sells
// its first step; past the last it is a finished tile, which sells nothing.
TEST_F(UpgradeFixture, AStoredStepOutsideTheRangeReadsAsTheNearestStep) {
    // Hides the table's Case inside this test: the stored number, the step it must be read as, and
    // the number stored after one click.
    struct Case {
        int damaged, readAs, afterClick;
    };
    // Keeps whatever the damaged values cause to be written to stderr out of the test's output.
    // The text is collected at the end and dropped, not checked.
    testing::internal::CaptureStderr();
    // -1 reads as 0, so the click sells step one and stores 1. 3, 99 and INT_MAX read as 2, sell
    // nothing and must end up stored as 2, so the damaged number is also replaced. INT_MAX would
    // overflow if a step were added before the range is applied.
    for (const Case c : {Case{-1, 0, 1}, Case{3, 2, 2}, Case{99, 2, 2}, Case{INT_MAX, 2, 2}}) {
        engine::prefs().setInt("UPGRADE_TABLE_1_JUICER_MACHINE_", c.damaged);
        EXPECT_EQ(storedUpgradeStep("UPGRADE_TABLE_1_JUICER_MACHINE_"), c.readAs) << c.damaged;
        UpgradeItems* tile = tileOf("Table1_Juicer_MachineUpgrade");
        auto* juicer = static_cast<Table1_Juicer_MachineUpgrade*>(tile);
        // The maker tile can pass its product's look on to this value tile, so the two are linked
        // before the refresh and the click.
        juicer->glassCoinsUpgrade = static_cast<Table1_Glass_CoinsUpgrade*>(tileOf("Table1_Glass_CoinsUpgrade"));
        tile->updateStatusOfUpgrade();
        const int timer = economy->TIMER_OF_TABLE_1_JUICER_MACHINE();
        tile->upgradeClickedItem();
        // Compares two truths: the timer must stay the same exactly when the step was read as
        // finished, and must change when it was read as not yet bought.
        EXPECT_EQ(economy->TIMER_OF_TABLE_1_JUICER_MACHINE() == timer, c.readAs == 2) << c.damaged;
        EXPECT_EQ(engine::prefs().getInt("UPGRADE_TABLE_1_JUICER_MACHINE_", 0), c.afterClick) << c.damaged;
    }
    testing::internal::GetCapturedStderr();
}

// Two tiles share one product: the maker tile sells speed and the value tile sells the price. The
// maker's step decides how the product looks on the value tile, through the link set by hand
// below.
TEST_F(UpgradeFixture, AMakerShowsItsCurrentProductOnItsValueTile) {
    auto* glass = static_cast<Table1_Glass_CoinsUpgrade*>(tileOf("Table1_Glass_CoinsUpgrade"));
    auto* juicer = static_cast<Table1_Juicer_MachineUpgrade*>(tileOf("Table1_Juicer_MachineUpgrade"));
    juicer->glassCoinsUpgrade = glass;
    // Covers both juicer steps, 900 and 2100, and the first glass step of 1100.
    economy->SET_GET_TOTAL_COINS_OF_GAME(10000);
    juicer->updateStatusOfUpgrade();
    const std::string own = picture(glass);
    EXPECT_EQ(own, "table1_juice"); // nothing bought: the value tile keeps its own look

    juicer->upgradeClickedItem();
    // The list is indexed by the maker's purchases, so the first one shows entry 1. The next check
    // makes sure that this differs from the look before the purchase.
    EXPECT_EQ(picture(glass), juicer->upgradedGlassImages.at(1));
    EXPECT_NE(picture(glass), own);
    juicer->upgradeClickedItem();
    EXPECT_EQ(picture(glass), juicer->upgradedGlassImages.at(2));
    // Buying the value tile itself keeps the maker's product on it.
    glass->upgradeClickedItem();
    EXPECT_EQ(picture(glass), juicer->upgradedGlassImages.at(2));
}

TEST_F(UpgradeFixture, PriceButtonsGlowOnlyForAffordableTilesOfTheCurrentKitchen) {
    economy->gpNumber = 0;
    economy->SET_GET_TOTAL_COINS_OF_GAME(1000);
    // Far enough to open the lobster tile, so it is the kitchen and not a lock that keeps its
    // button plain. The chicken tile opens at 42 and stays locked.
    setProgress(20);
    UpgradeItems* steak = tileOf("Table1_SteakUpgrade");      // 900: affordable
    UpgradeItems* cake = tileOf("Table1_Cake_CoinsUpgrade");  // 1200: too dear
    UpgradeItems* lobster = tileOf("Table2_LobsterUpgrade");  // 800, but another kitchen
    UpgradeItems* chicken = tileOf("Table3_Chicken_Upgrade"); // locked
    for (UpgradeItems* t : {steak, cake, lobster, chicken})
        t->updateStatusOfUpgrade();
    // Runs after the tiles are refreshed, because the choice of button depends on each tile's lock
    // and price.
    manager->recommendOption(nullptr);
    auto button = [](UpgradeItems* t) { return t->priceInfo->getComponent<engine::Image>()->sprite; };
    // Button 2 is the glowing one, 1 marks an open tile that cannot be bought now or belongs to
    // another kitchen, and 0 marks a locked tile.
    EXPECT_EQ(button(steak), steak->differentButtons[2]);
    EXPECT_EQ(button(cake), cake->differentButtons[1]);
    EXPECT_EQ(button(lobster), lobster->differentButtons[1]);
    EXPECT_EQ(button(chicken), chicken->differentButtons[0]);

    // The steak tile alone is enough for the first answer. Nothing has been bought, so the second
    // has to be false.
    EXPECT_TRUE(manager->isAnyRecomendationAvailabe());
    EXPECT_FALSE(manager->checkIsAllItemsUpgraded());
}

TEST_F(UpgradeFixture, NothingToRecommendBelowThresholdsWithoutCoins) {
    // Below the steak's first threshold of 10 and the plates' 1000, so progress recommends neither
    // tile and coins alone can change the answer.
    setProgress(5);
    // The returned tiles are not needed: building them with the manager is enough for it to take
    // them into account.
    tileOf("Table1_SteakUpgrade");
    tileOf("Table1_Steak_PlatesUpgrade");
    EXPECT_FALSE(manager->isAnyRecomendationAvailabe());
    // Exactly the plates' price, so holding just enough counts as affordable. The steak at 900
    // stays out of reach.
    economy->SET_GET_TOTAL_COINS_OF_GAME(500);
    EXPECT_TRUE(manager->isAnyRecomendationAvailabe()); // the plates' 500 is affordable
}

TEST_F(UpgradeFixture, RecommendationMarkerFromItsProgressOn) {
    // One below the steak's first threshold. The refresh at 10 must then switch the marker on, so
    // the threshold itself is included.
    setProgress(9);
    UpgradeItems* steak = tileOf("Table1_SteakUpgrade");
    steak->updateStatusOfUpgrade();
    EXPECT_FALSE(steak->isRecommendationAvailable);
    setProgress(10);
    steak->updateStatusOfUpgrade();
    EXPECT_TRUE(steak->isRecommendationAvailable);
    // Reaches the marker by its place in the tile, the first child of the first child, so this
    // check depends on the order in which the tile's parts are built.
    EXPECT_TRUE(steak->gameObject()->child(0)->child(0)->activeSelf());
}

} // namespace
