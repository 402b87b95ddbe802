/*
 * Builds the table of kitchen upgrades and answers questions about its rows. Each row is assembled
 * from the inside out: tile() fills the shared columns, one of the kind builders (dish,
 * productValue, stove, plates, maker) adds what a purchase changes, and tutorial or
 * pictureStepFrom adds an extra where needed. upgradeRows() builds the table on its first call and
 * keeps it, and findUpgradeRow() searches it by class name. A row stores member pointers into
 * GameEconomy instead of numbers, so applyStep() works on the economy it is handed. The table
 * itself stays constant; bought steps are not recorded in it.
 */
#include "upgrades/UpgradeRows.h"

#include "art/SpriteRecipes.h"
#include "platform/GameObject.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "upgrades/UpgradeClasses.h"

namespace {

using G = GameConstants;
using P = ProductsGameData;

// Getter and setter share one name in GameEconomy, so the casts are what pick the overload: the
// const one without arguments first, then the one taking an int. The order matches the fields of
// EconomyValue, get before set. A name that lacks either form does not compile.
#define ECONOMY(name)                                                                                        \
    EconomyValue {                                                                                           \
        static_cast<int (GameEconomy::*)() const>(&GameEconomy::name),                                       \
            static_cast<void (GameEconomy::*)(int)>(&GameEconomy::name)                                      \
    }

// Turns a tile class into a plain function, so that rows of different classes can keep it in the
// one `create` pointer type. Tile has to derive from UpgradeItems, or the return does not convert.
template <class Tile> UpgradeItems* createTile(engine::GameObject* object) {
    return object->addComponent<Tile>();
}

// Station tiles that tell the kitchen to use one more stove, plate or unit, and values of a product.
UpgradeRow dish(UpgradeRow r, EconomyValue price, int factor, std::string P::*picture) {
    // The row arrives by value and is returned changed, which is what lets the builders nest. A
    // builder writes only its own columns and keeps what the inner call filled in.
    r.kind = UpgradeKind::DishPrice;
    // The price is held as accessors, not as a number, so the row has no copy that could go stale
    // when the economy changes.
    r.value = price;
    // Half of the gain per purchase: 1 makes the price rise by 2 coins a step, 2 makes it rise by
    // 4.
    r.effectFactor = factor;
    // May be nullptr when another row restyles the picture: the Chicken dish passes none, while
    // the Chicken Steamer row carries table3ChickenSprite, and the Soup dish leaves
    // table3SoupPlateSprite to the Soup Bowls row.
    r.orderPicture = picture;
    return r;
}

// Leaves orderPicture null, because the maker row of the same product carries the picture. The two
// rows also share a base key: the price row puts G::coinsUpgraded in front of the maker's key, and
// that prefix is what separates the price steps from the maker's steps.
UpgradeRow productValue(UpgradeRow r, EconomyValue price, int factor) {
    r.kind = UpgradeKind::ProductValue;
    r.value = price;
    r.effectFactor = factor;
    return r;
}

// Takes no factor, since the change of a stove step is fixed: valueChangePerStep() gives -1 for
// cooking and applyStep() adds 3 to burning. effectFactor therefore stays 0 in these rows.
UpgradeRow stove(UpgradeRow r, EconomyValue cooking, EconomyValue burning, int rec1, int rec2) {
    r.kind = UpgradeKind::Stove;
    r.value = cooking;
    // No other builder fills `burning`, so applyStep() leaves the burning time alone for the other
    // kinds.
    r.burning = burning;
    // Dish and product value rows leave both thresholds at 0. The Table 1 stations pass 1000, far
    // above the highest unlock progress in the table, which is 64.
    r.recommend1 = rec1;
    r.recommend2 = rec2;
    return r;
}

// Leaves `value` empty, so a purchase changes no number of the economy and the buy dialog hides
// its advantage part. The Soup Bowls row is the one that passes a picture.
UpgradeRow plates(UpgradeRow r, int rec1, int rec2, std::string P::*picture = nullptr) {
    r.kind = UpgradeKind::Plates;
    r.recommend1 = rec1;
    r.recommend2 = rec2;
    r.orderPicture = picture;
    return r;
}

// The factor is given as a positive number of seconds; valueChangePerStep() turns it negative.
// Passing a negative factor would make the maker slower with each purchase.
UpgradeRow maker(UpgradeRow r, EconomyValue timer, int factor, int rec1, int rec2, std::string P::*picture) {
    r.kind = UpgradeKind::Maker;
    r.value = timer;
    r.effectFactor = factor;
    r.recommend1 = rec1;
    r.recommend2 = rec2;
    r.orderPicture = picture;
    return r;
}

// Wraps a finished row and touches nothing but the offer columns. The six Table 1 stations use it
// with progress 2 to 7, one value each, so no two tiles make their offer at the same progress.
// Keep the values distinct when adding a row.
UpgradeRow tutorial(UpgradeRow r, int progress, int deduction) {
    r.tutorialProgress = progress;
    r.tutorialDeduction = deduction;
    return r;
}

// For pictures whose look depends on another tile's step. Corn Soup, Tomato Soup, Cup Cake and the
// Chicken Steamer follow the soup bowls' key, and Cream follows the pie maker's key. The row's own
// `key` still stores its own purchases.
UpgradeRow pictureStepFrom(UpgradeRow r, const std::string& key) {
    r.orderPictureStepKey = key;
    return r;
}

// The common columns: class, kitchen, key, unlock progress (level shown while locked), prices, the
// product it pictures, the tile's own art ("" = the product's icon) and its name on the screen.
template <class Tile>
UpgradeRow tile(const char* className, int table, const std::string& key, int unlock, int shown, int price1,
                int price2, const std::string& productId, const char* sprite, const char* name) {
    // Starts from the defaults, where `kind` is DishPrice and `value` is empty. A row that never
    // passes through a kind builder would therefore count as a dish whose purchase changes
    // nothing.
    UpgradeRow r;
    // Kept as a bare pointer, like the sprite and the screen name below, so the text has to
    // outlive the table. String literals do; a temporary string's c_str() would not.
    r.className = className;
    r.tableNumber = table;
    // Copied into the row, so a key joined on the spot, such as coins + G::upgradeTable2Jug, is
    // fine here.
    r.key = key;
    r.unlockProgress = unlock;
    // Can differ from the unlock progress: Poori opens at progress 3 and shows level 4, while
    // Lobster uses 20 for both.
    r.levelShownWhileLocked = shown;
    r.price1 = price1;
    r.price2 = price2;
    r.productId = productId;
    // Use "" for no art of its own, never a null pointer: tilePicture() reads the first character
    // without a check.
    r.tileSprite = sprite;
    r.nameOfItem = name;
    // Taking the address instantiates createTile for this class, so the row can add the right
    // component later without knowing its type.
    r.create = &createTile<Tile>;
    return r;
}

// Writes the class once and uses it both as the template argument and as text, so the name that
// findUpgradeRow() compares cannot drift from the type that gets created. Renaming a tile class
// changes its lookup name too.
#define TILE(Class, ...) tile<Class>(#Class, __VA_ARGS__)

// Gains are per purchase: a price rises by 2 x effectFactor, a maker works effectFactor seconds faster.
// The first two kitchens' makers and product values are tuned here: juices and cakes gain 4 coins a
// step like the main dishes, and makers one second a step (5 s -> 4 s -> 3 s).
constexpr int kTable12ValueFactor = 2;
constexpr int kTable12MakerFactor = 1;
// Used as an unlock progress, it makes a tile open from the start. The rows that use it give 0 as
// the level shown too, since they have no locked state to display.
const int always = 0;

// The rows are grouped by kitchen, then by dishes, product values and stations. To read one, start
// at the innermost TILE and work outwards: the Drum Stick dish is open from the start, costs 900
// and then 1600 coins, and with factor 2 its price rises by 4 a step, 8 after both. A new row
// needs a key of its own and a matching tile class.
std::vector<UpgradeRow> buildRows() {
    // Held as a std::string so that `coins + key` joins text even if the constant is a plain
    // character pointer.
    const std::string coins = G::coinsUpgraded;
    std::vector<UpgradeRow> rows = {
        // ---- Table 1: dishes and ingredients ----
        dish(
            TILE(Table1_Poori_Upgrade, 0, G::upgradeTablePoori, 3, 4, 900, 1600, G::table1Poori, "", "Poori"),
            ECONOMY(PRICE_OF_TABLE_1_POORI), 1, &P::table1PooriSprite),
        dish(TILE(Table1_Roti_Upgrade, 0, G::upgradeTableRoti, 2, 3, 900, 1600, G::table1Roti, "", "Roti"),
             ECONOMY(PRICE_OF_TABLE_1_ROTI), 1, &P::table1RotiSprite),
        dish(TILE(Table1_Salad_LettuceUpgrade, 0, G::upgradeTableSaladLettuce, 4, 5, 900, 1600,
                  G::table1Cucumber, "", "Lettuce Salad"),
             ECONOMY(PRICE_OF_TABLE_1_SALAD_LETTUCE), 1, &P::table1SaladCucumberSprite),
        dish(TILE(Table1_Salad_TomatoUpgrade, 0, G::upgradeTableSaladTomato, 6, 7, 1100, 1700,
                  G::table1Tomato, "", "Tomato Salad"),
             ECONOMY(PRICE_OF_TABLE_1_SALAD_TOMATO), 1, &P::table1SaladTomatoSprite),
        dish(TILE(Table1_Sauce_BrownUpgrade, 0, G::upgradeTable1SauceBrown, 8, 9, 1200, 1800,
                  G::table1BrownSauce, "", "Brown Sauce"),
             ECONOMY(PRICE_OF_TABLE_1_SAUCE_BROWN), 1, &P::table1SauceBrownSprite),
        dish(TILE(Table1_Sauce_RedUpgrade, 0, G::upgradeTable1SauceRed, 9, 10, 1100, 1700, G::table1RedSauce,
                  "", "Red Sauce"),
             ECONOMY(PRICE_OF_TABLE_1_SAUCE_RED), 1, &P::table1SauceRedSprite),
        dish(TILE(Table1_SteakUpgrade, 0, G::upgradeTable1Steak, always, 0, 900, 1600, G::table1Steak, "",
                  "Drum Stick"),
             ECONOMY(PRICE_OF_TABLE_1_STEAK), 2, &P::table1SteakSprite),
        dish(TILE(Table1_TikkaUpgrade, 0, G::upgradeTable1Tikka, always, 0, 800, 1700, G::table1Tikka, "",
                  "Fish"),
             ECONOMY(PRICE_OF_TABLE_1_TIKKA), 2, &P::table1TikkaSprite),
        // ---- Table 1: product values ----
        productValue(TILE(Table1_Cake_CoinsUpgrade, 0, coins + G::upgradeTable1CakeMaker, always, 0, 1200,
                          1800, G::table1Cake, "", "Cake Price"),
                     ECONOMY(PRICE_OF_TABLE_1_CAKE), kTable12ValueFactor),
        productValue(TILE(Table1_Glass_CoinsUpgrade, 0, coins + G::upgradeTable1JuicerMachine, always, 0,
                          1100, 1800, G::table1Juice, "", "Juice Price"),
                     ECONOMY(PRICE_OF_TABLE_1_JUICE), kTable12ValueFactor),
        // ---- Table 1: stations ----
        tutorial(maker(TILE(Table1_Cake_MakerUpgrade, 0, G::upgradeTable1CakeMaker, always, 0, 1000, 2200,
                            G::table1Cake, "cake_maker", "Cake Maker"),
                       ECONOMY(TIMER_OF_TABLE_1_CAKE_MAKER), kTable12MakerFactor, 1000, 1000,
                       &P::table1CakeSprite),
                 6, 20),
        tutorial(maker(TILE(Table1_Juicer_MachineUpgrade, 0, G::upgradeTable1JuicerMachine, always, 0, 900,
                            2100, G::table1Juice, "juice_jug", "Juicer"),
                       ECONOMY(TIMER_OF_TABLE_1_JUICER_MACHINE), kTable12MakerFactor, 1000, 1000,
                       &P::table1juiceSprite),
                 7, 17),
        tutorial(plates(TILE(Table1_Steak_PlatesUpgrade, 0, G::unlockTable1SteakPlates, always, 0, 500, 1200,
                             G::table1SteakPlate, "plate_steak", "Drum Stick Plates"),
                        1000, 1000),
                 4, 20),
        tutorial(stove(TILE(Table1_Steak_StoveUpgrade, 0, G::unlockTable1SteakStoves, always, 0, 1100, 1700,
                            G::table1Steak, "stove_steak", "Drum Stick Grill"),
                       ECONOMY(TIMER_OF_COOKING_TABLE_1_PATTY_STOVE),
                       ECONOMY(TIMER_OF_BURNING_TABLE_1_PATTY_STOVE), 1000, 1000),
                 5, 18),
        tutorial(plates(TILE(Table1_Tikka_PlatesUpgrade, 0, G::unlockTable1TikkaPlates, always, 0, 700, 1200,
                             G::table1TikkaPlate, "plate_tikka", "Fish Plates"),
                        1000, 1000),
                 2, 15),
        tutorial(stove(TILE(Table1_Tikka_StoveUpgrade, 0, G::unlockTable1TikkaStoves, always, 0, 700, 1700,
                            G::table1Tikka, "stove_tikka", "Fish Grill"),
                       ECONOMY(TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE),
                       ECONOMY(TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE), 1000, 1000),
                 3, 17),

        // ---- Table 2: dishes and ingredients ----
        dish(TILE(Table2_LobsterUpgrade, 1, G::upgradeTable2Lobster, 20, 20, 800, 1400, G::table2Lobster, "",
                  "Lobster"),
             ECONOMY(PRICE_OF_TABLE_2_LOBSTER), 2, &P::table2LobsterSprite),
        dish(TILE(Table2_Mince_Upgrade, 1, G::upgradeTable2Mince, 20, 21, 1300, 1900, G::table2Mince, "",
                  "Mince"),
             ECONOMY(PRICE_OF_TABLE_2_MINCE), 1, &P::table2MinceSprite),
        dish(TILE(Table2_OctopusUpgrade, 1, G::upgradeTable2Octopus, 20, 20, 900, 1600, G::table2Octopus, "",
                  "Octopus"),
             ECONOMY(PRICE_OF_TABLE_2_OCTOPUS), 2, &P::table2OctopusSprite),
        dish(TILE(Table2_PastaUpgrade, 1, G::upgradeTable2Pasta, 26, 27, 1300, 1900, G::table2Pasta, "",
                  "Pasta"),
             ECONOMY(PRICE_OF_TABLE_2_PASTA), 1, &P::table2PastaSprite),
        dish(TILE(Table2_Salad_CucumberUpgrade, 1, G::upgradeTable2SaladCucumber, 22, 23, 900, 1500,
                  G::table2Cucumber, "", "Cucumber"),
             ECONOMY(PRICE_OF_TABLE_2_SALAD_CUCUMBER), 1, &P::table2SaladCucumberSprite),
        dish(TILE(Table2_Salad_Onion_Upgrade, 1, G::upgradeTable2SaladOnion, 24, 25, 1300, 1900,
                  G::table2Onion, "", "Onion Rings"),
             ECONOMY(PRICE_OF_TABLE_2_SALAD_ONION), 1, &P::table2SaladOnionsSprite),
        dish(TILE(Table2_Sauce_WhiteUpgrade, 1, G::upgradeTable2SauceWhite, 23, 24, 1100, 1900,
                  G::table2SauceWhite, "", "White Sauce"),
             ECONOMY(PRICE_OF_TABLE_2_SAUCE_WHITE), 1, &P::table2SauceWhiteSprite),
        // ---- Table 2: product values ----
        productValue(TILE(Table2_Glass_CoinsUpgrade, 1, coins + G::upgradeTable2Jug, 20, 20, 1300, 1700,
                          G::table2Juice, "", "Coconut Juice Price"),
                     ECONOMY(PRICE_OF_TABLE_2_JUICE), kTable12ValueFactor),
        productValue(TILE(Table2_Vegi_Cup_CoinsUpgrade, 1, coins + G::upgradeTable2VegiCupMaker, 20, 20, 1300,
                          1700, G::table2VegiCup, "", "Veggie Cup Price"),
                     ECONOMY(PRICE_OF_TABLE_2_VEGI_CUP), kTable12ValueFactor),
        // ---- Table 2: stations ----
        stove(TILE(Table2_Corn_StoveUpgrade, 1, G::unlockTable2CornStoves, 20, 20, 900, 1900, G::table2Pasta,
                   "stove_corn", "Pasta Pot"),
              ECONOMY(TIMER_OF_COOKING_TABLE_2_CORN_STOVE), ECONOMY(TIMER_OF_BURNING_TABLE_2_CORN_STOVE), 24,
              30),
        maker(TILE(Table2_JugUpgrade, 1, G::upgradeTable2Jug, 20, 20, 900, 2100, G::table2Juice, "juice2_jug",
                   "Juice Jug"),
              ECONOMY(TIMER_OF_TABLE_2_JUG), kTable12MakerFactor, 24, 30, &P::table2juiceSprite),
        plates(TILE(Table2_Lobster_PlatesUpgrade, 1, G::unlockTable2LobsterPlates, 20, 20, 700, 1200,
                    G::table2LobsterPlate, "plate_lobster", "Lobster Plates"),
               24, 30),
        stove(TILE(Table2_Lobster_StoveUpgrade, 1, G::unlockTable2LobsterStoves, 20, 20, 900, 1900,
                   G::table2Lobster, "stove_lobster", "Lobster Pot"),
              ECONOMY(TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE),
              ECONOMY(TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE), 24, 30),
        plates(TILE(Table2_Octopus_PlatesUpgrade, 1, G::unlockTable2OctopusPlates, 20, 20, 700, 1200,
                    G::table2OcopusPlate, "plate_octopus", "Octopus Plates"),
               24, 30),
        stove(TILE(Table2_Octopus_StoveUpgrade, 1, G::unlockTable2OctopusStoves, 20, 20, 900, 1600,
                   G::table2Octopus, "stove_octopus", "Octopus Griddle"),
              ECONOMY(TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE),
              ECONOMY(TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE), 23, 30),
        maker(TILE(Table2_Vegi_Cup_MakerUpgrade, 1, G::upgradeTable2VegiCupMaker, 20, 20, 900, 2100,
                   G::table2VegiCup, "vegi_cup_maker", "Veggie Cup Maker"),
              ECONOMY(TIMER_OF_TABLE_2_VEGI_CUP_MAKER), kTable12MakerFactor, 24, 30, &P::table2VegiCupSprite),

        // ---- Table 3: dishes and ingredients ----
        dish(TILE(Table3_Chicken_Upgrade, 2, G::upgradeTable3Chicken, 42, 43, 3800, 5500, G::table3Chicken,
                  "", "Steamed Chicken"),
             ECONOMY(PRICE_OF_TABLE_3_CHICKEN), 1, nullptr),
        pictureStepFrom(dish(TILE(Table3_Corn_Upgrade, 2, G::upgradeTable3Corn, 52, 53, 3600, 4600,
                                  G::table3Corn, "", "Corn Soup"),
                             ECONOMY(PRICE_OF_TABLE_3_CORN), 1, &P::table3CornSprite),
                        G::unlockTable3SoupPlates),
        pictureStepFrom(dish(TILE(Table3_Cream_Upgrade, 2, G::upgradeTable3Cream, 48, 49, 2500, 3800,
                                  G::table3Cream, "", "Cream"),
                             ECONOMY(PRICE_OF_TABLE_3_CREAM), 1, &P::table3CreamSprite),
                        G::upgradeTable3PieMaker),
        pictureStepFrom(dish(TILE(Table3_CupCake_Upgrade, 2, G::upgradeTable3Cupcake, 62, 63, 3500, 4700,
                                  G::table3CupCake, "", "Cup Cake"),
                             ECONOMY(PRICE_OF_TABLE_3_CUPCAKE), 1, &P::table3CupCakeSprite),
                        G::unlockTable3SoupPlates),
        dish(TILE(Table3_EmpanadaUpgrade, 2, G::upgradeTable3Empanada, 40, 41, 3600, 5400, G::table3Empanada,
                  "", "Empanada"),
             ECONOMY(PRICE_OF_TABLE_3_EMPANADA), 2, &P::table3EmpanadaSprite),
        dish(TILE(Table3_GreenSauceUpgrade, 2, G::upgradeTable3GreenSauce, 47, 48, 2400, 3400,
                  G::table3GreenSauce, "", "Green Sauce"),
             ECONOMY(PRICE_OF_TABLE_3_GREEN_SAUCE), 1, &P::table3GreenSauceSprite),
        dish(TILE(Table3_MangoUpgrade, 2, G::upgradeTable3Mango, 58, 59, 2600, 3900, G::table3Mango, "",
                  "Mango"),
             ECONOMY(PRICE_OF_TABLE_3_MANGO), 1, &P::table3MangoSprite),
        dish(TILE(Table3_Pie_Mango_Upgrade, 2, G::upgradeTable3PieMango, 56, 57, 2600, 3600,
                  G::table3PieMango, "", "Mango Pie"),
             ECONOMY(PRICE_OF_TABLE_3_PIE_MANGO), 1, &P::table3PieMangoSprite),
        dish(TILE(Table3_Pie_Strawberry_Upgrade, 2, G::upgradeTable3PieStrawberry, 60, 61, 2500, 3700,
                  G::table3PieStrawberry, "", "Strawberry Pie"),
             ECONOMY(PRICE_OF_TABLE_3_PIE_STRAWBERRY), 1, &P::table3PieStrawberrySprite),
        dish(TILE(Table3_PistaUpgrade, 2, G::upgradeTable3Pista, 50, 51, 2500, 3700, G::table3Pista, "",
                  "Pista"),
             ECONOMY(PRICE_OF_TABLE_3_PISTA), 1, &P::table3PistaSprite),
        dish(TILE(Table3_Red_SauceUpgrade, 2, G::upgradeTable3RedSauce, 54, 55, 2600, 3600, G::table3RedSauce,
                  "", "Salsa"),
             ECONOMY(PRICE_OF_TABLE_3_RED_SAUCE), 1, &P::table3RedSauceSprite),
        dish(TILE(Table3_SoupUpgrade, 2, G::upgradeTable3Soup, 42, 43, 2600, 3700, G::table3SoupPlate,
                  "soup_bowl_tomato", "Soup"),
             ECONOMY(PRICE_OF_TABLE_3_SOUP), 2, nullptr),
        dish(TILE(Table3_StrawberryUpgrade, 2, G::upgradeTable3Strawberry, 64, 65, 2500, 3700,
                  G::table3Strawberry, "", "Strawberry"),
             ECONOMY(PRICE_OF_TABLE_3_STRAWBERRY), 1, &P::table3StrawberrySprite),
        pictureStepFrom(dish(TILE(Table3_Tomato_Upgrade, 2, G::upgradeTable3Tomato, 62, 63, 3500, 4700,
                                  G::table3Tomato, "", "Tomato Soup"),
                             ECONOMY(PRICE_OF_TABLE_3_TOMATO), 1, &P::table3TomatoSprite),
                        G::unlockTable3SoupPlates),
        // ---- Table 3: product values ----
        productValue(TILE(Table3_Glass_CoinsUpgrade, 2, coins + G::upgradeTable3JuicerMachine, 40, 41, 4000,
                          6200, G::table3Juice, "", "Watermelon Juice Price"),
                     ECONOMY(PRICE_OF_TABLE_3_JUICE), 2),
        productValue(TILE(Table3_Ice_Cream_CoinsUpgrade, 2, coins + G::upgradeTable3IceCreamMaker, 45, 46,
                          3900, 5600, G::table3IceCream, "", "Ice Cream Price"),
                     ECONOMY(PRICE_OF_TABLE_3_ICE_CREAM), 2),
        productValue(TILE(Table3_Pie_CoinsUpgrade, 2, coins + G::upgradeTable3PieMaker, 44, 45, 4000, 5600,
                          G::table3Pie, "", "Pie Price"),
                     ECONOMY(PRICE_OF_TABLE_3_PIE), 2),
        // ---- Table 3: stations ----
        pictureStepFrom(maker(TILE(Table3_Chicken_SteamerUpgrade, 2, G::upgradeTable3ChickenSteamer, 42, 43,
                                   4500, 6300, G::table3Chicken, "chicken_steamer", "Chicken Steamer"),
                              ECONOMY(TIMER_OF_TABLE_3_CHICKEN_STEAMER), 1, 45, 55, &P::table3ChickenSprite),
                        G::unlockTable3SoupPlates),
        stove(TILE(Table3_Empanada_FryerUpgrade, 2, G::unlockTable3EmpanadaFryers, 40, 41, 4000, 5700,
                   G::table3Empanada, "fryer_empanada", "Empanada Fryer"),
              ECONOMY(TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER),
              ECONOMY(TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER), 45, 55),
        plates(TILE(Table3_Empanada_PlatesUpgrade, 2, G::unlockTable3EmpanadaPlates, 40, 41, 3700, 5600,
                    G::table3EmpanadaPlate, "plate_empanada", "Empanada Plates"),
               44, 52),
        // No dish of the kitchen is fried in the fish fryer, so its tile is not sold
        // (Table3_Fish_FryerUpgrade
        // stays a tile class for stores that bought it).
        maker(TILE(Table3_Ice_Cream_MakerUpgrade, 2, G::upgradeTable3IceCreamMaker, 45, 46, 4200, 5900,
                   G::table3IceCream, "ice_cream_maker", "Ice Cream Maker"),
              ECONOMY(TIMER_OF_TABLE_3_ICE_CREAM_MAKER), 1, 48, 55, &P::table3IceCreamSprite),
        maker(TILE(Table3_JuicerMachineUpgrade, 2, G::upgradeTable3JuicerMachine, 40, 41, 4400, 6200,
                   G::table3Juice, "juicer", "Juicer"),
              ECONOMY(TIMER_OF_TABLE_3_JUICER), 1, 44, 52, &P::table3juiceSprite),
        maker(TILE(Table3_Pie_MakerUpgrade, 2, G::upgradeTable3PieMaker, 44, 45, 4100, 6000, G::table3Pie,
                   "pie_maker", "Pie Maker"),
              ECONOMY(TIMER_OF_TABLE_3_PIE_MAKER), 1, 46, 57, &P::table3PieSprite),
        plates(TILE(Table3_Soup_PlatesUpgrade, 2, G::unlockTable3SoupPlates, 42, 43, 3800, 5100,
                    G::table3SoupPlate, "soup_bowl_empty", "Soup Bowls"),
               44, 54, &P::table3SoupPlateSprite),
        stove(TILE(Table3_Soup_StoveUpgrade, 2, G::unlockTable3SoupStoves, 42, 43, 4400, 6400,
                   G::table3SoupPlate, "stove_soup", "Soup Stove"),
              ECONOMY(TIMER_OF_COOKING_TABLE_3_SOUP_STOVE), ECONOMY(TIMER_OF_BURNING_TABLE_3_SOUP_STOVE), 44,
              53),
    };
    return rows;
}

} // namespace

// Stations are bought in units, so the buy dialog shows them with a count such as x1 and x2, and
// other rows with a picture alone. A new kind that adds units has to be listed here as well.
bool UpgradeRow::isStation() const {
    return kind == UpgradeKind::Stove || kind == UpgradeKind::Plates || kind == UpgradeKind::Maker;
}

// Returns a signed change in the unit of `value`: coins for prices, seconds for times. applyStep()
// adds the same number, so what is reported as the effect and what is applied come from one place.
int UpgradeRow::valueChangePerStep() const {
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added kind. Until it is handled, such a kind falls through to 0.
    switch (kind) {
    case UpgradeKind::DishPrice:
    case UpgradeKind::ProductValue:
        // With factor 2 a price of 10 becomes 14 after one step and 18 after two; with factor 1 it
        // becomes 12 and then 14.
        return 2 * effectFactor;
    case UpgradeKind::Stove:
        // Negative because a shorter cooking time is the gain; each step takes off one second,
        // whatever the row's factor.
        return -1;
    case UpgradeKind::Maker:
        // With factor 1 a maker that needs 5 s needs 4 s after one step and 3 s after two. Nothing
        // here stops at zero, so the base time has to be larger than two steps take away.
        return -effectFactor;
    case UpgradeKind::Plates:
        // Plates have no number to change, so they take the 0 below.
        break;
    }
    return 0;
}

// Call it exactly once for each bought step. It adds to the value as it stands, so a second call
// for the same purchase would apply the gain twice.
void UpgradeRow::applyStep(GameEconomy& economy) const {
    // The check is required: plates rows have null accessors, and calling through a null member
    // pointer is undefined. `burning` is tested separately because only stoves set it.
    if (value) value.add(economy, valueChangePerStep());
    // A stove step also lets the food wait 3 s longer before it burns.
    if (burning) burning.add(economy, 3);
}

// Hands out a reference to the one shared table. Nothing can add or remove rows afterwards, so
// pointers to its rows stay valid while the program runs.
const std::vector<UpgradeRow>& upgradeRows() {
    // A local static is built when the first caller arrives, and C++ guarantees that this happens
    // once even if several threads arrive together.
    static const std::vector<UpgradeRow> rows = buildRows();
    return rows;
}

// Walks the table from the top and compares the full text, case included. The result points into
// the shared table, so callers must not delete it.
const UpgradeRow* findUpgradeRow(const std::string& className) {
    for (const UpgradeRow& row : upgradeRows())
        if (className == row.className) return &row;
    // A name that matches no row ends here, so a caller that cannot be sure of the name has to
    // test the result.
    return nullptr;
}

// Looks at the first character to tell "" from a real name. The Poori tile has "" and so takes the
// sprite name made from its product id; the Drum Stick Grill has "stove_steak" and uses that.
std::string UpgradeRow::tilePicture() const {
    return *tileSprite ? std::string(tileSprite) : art::productSpriteName(productId);
}

// Gives either no pictures or exactly three, so index 0, 1 or 2 can be used by step once the list
// is known not to be empty.
std::vector<std::string> stepPictures(const std::string& base) {
    // Without this an empty base would go on to search for recipes called "_up1" and "_up2" and
    // return three entries of no use.
    if (base.empty()) return {};
    std::vector<std::string> looks{base};
    for (const char* suffix : {"_up1", "_up2"}) {
        const std::string up = base + suffix;
        // A missing look repeats the one before it, so a step never lacks a picture. If
        // "stove_steak" had only an "_up1" recipe, the list would be stove_steak, stove_steak_up1,
        // stove_steak_up1; with only "_up2" it would be stove_steak, stove_steak, stove_steak_up2.
        looks.push_back(art::findRecipe(up) ? up : looks.back());
    }
    return looks;
}
