#pragma once
// The player's stock and the kitchens' base numbers, plus the level being played.
//
// Every accessor goes straight to the preference store, so the stored value is always the truth.
// Stock properties are a pair of overloads: the no-argument form reads, the one-argument form ADDS
// (a negative amount lowers); SUBTRACT_ forms take an amount away and may go below 0, so callers check
// the stock first. PRICE_OF_ and TIMER_OF_ properties read the upgraded value (the base until upgraded)
// and their one-argument form REPLACES it.
//
//   GameEconomy& econ = engine::service<GameEconomy>();
//   econ.SET_GET_TOTAL_COINS_OF_GAME(reward);               // coins += reward
//   if (econ.SET_GET_TOTAL_GEMS_OF_GAME() >= price) econ.SUBTRACT_TOTAL_GEMS_OF_GAME(price);
//   int coins = econ.PRICE_OF_TABLE_3_CHICKEN();            // 24 until upgraded
//   econ.PRICE_OF_TABLE_3_CHICKEN(30);                      // the upgrade's new price
//   econ.initializeData(level, subLevel);                   // then read targetCoins, levelDataList...
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Service.h"

struct LevelDocument;
namespace engine {
class PreferenceStore;
}

class GameEconomy : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(GameEconomy)
    GameEconomy() = default;
    // An economy that plays the levels of `levels`, a document the app (or a test) checked, instead of
    // reading levelFilePath.
    explicit GameEconomy(std::shared_ptr<const LevelDocument> levels) : orderData(std::move(levels)) {}
    GameEconomy(const GameEconomy&) = default;
    ~GameEconomy() override;

    // The economy engine::service<GameEconomy>() gives while none is installed: no levels, the base
    // values, and a store of its own that forgets what it is given.
    static GameEconomy& standIn();

    // Where awake() reads the level file when no document was handed over.
    static inline std::string levelFilePath = "assets/GameData.json";

    // Adopts the instance, loads the level file unless it was handed one, fills level 1-1, writes the
    // first-run defaults.
    void awake() override;
    void onDestroy() override;

    // ---- plain preference access: integers, 0 when absent ----
    int getPreffrenceValue(const std::string& preffrenceName) const;
    void setPreffrenceValue(const std::string& preffrenceName, int value);

    // Writes 0 under each first-run key that is absent; present keys are left alone.
    void voidLoadPReffrences();

    // ---- stock: read, add, subtract ----
    int SET_GET_TOTAL_COINS_OF_GAME() const;
    void SET_GET_TOTAL_COINS_OF_GAME(int add);
    void SUBTRACT_TOTAL_COINS_OF_GAME(int n);
    int SET_GET_TOTAL_GEMS_OF_GAME() const;
    void SET_GET_TOTAL_GEMS_OF_GAME(int add);
    void SUBTRACT_TOTAL_GEMS_OF_GAME(int n);
    int SET_GET_TOTAL_ENERGY_OF_GAME() const;
    void SET_GET_TOTAL_ENERGY_OF_GAME(int add);
    void SUBTRACT_TOTAL_ENERGY_OF_GAME(int n);
    int SET_GET_TOTAL_CUPCAKE_OF_GAME() const;
    void SET_GET_TOTAL_CUPCAKE_OF_GAME(int add);
    void SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int n);
    int SET_GET_TOTAL_CANDIES_OF_GAME() const;
    void SET_GET_TOTAL_CANDIES_OF_GAME(int add);
    void SUBTRACT_TOTAL_CANDIES_OF_GAME(int n);
    int SET_GET_TOTAL_BOOST_NO_BURN() const;
    void SET_GET_TOTAL_BOOST_NO_BURN(int add);
    void SUBTRACT_TOTAL_BOOST_NO_BURN(int n);
    int SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() const;
    void SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int add);
    void SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int n);
    int SET_GET_TOTAL_BOOST_DOUBLE_COINS() const;
    void SET_GET_TOTAL_BOOST_DOUBLE_COINS(int add);
    void SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int n);
    int SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY() const;
    void SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int add);
    void SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int n);
    int SET_GET_TOTAL_BOOST_INSTANT_COOK() const;
    void SET_GET_TOTAL_BOOST_INSTANT_COOK(int add);
    void SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int n);
    int SET_GET_TOTAL_EXTRA_CUSTOMER() const;
    void SET_GET_TOTAL_EXTRA_CUSTOMER(int add);
    void SUBTRACT_TOTAL_EXTRA_CUSTOMER(int n);
    int SET_GET_TOTAL_EXTRA_TIME_SECONDS() const;
    void SET_GET_TOTAL_EXTRA_TIME_SECONDS(int add);
    void SUBTRACT_TOTAL_EXTRA_TIME_SECONDS(int n);
    int SET_GET_TOTAL_SECOND_CHANCE() const;
    void SET_GET_TOTAL_SECOND_CHANCE(int add);
    void SUBTRACT_TOTAL_SECOND_CHANCE(int n);
    int SET_GET_NUMBER_OF_DELIVERY_CUPCAKE() const;
    void SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(int add);

    // Cup-cakes per delivery of the cup-cake maker; reads (and adds to) deliveryOfCupCakes until raised.
    int SET_GET_DELIVERY_CUPCAKE_OF_GAME() const;
    void SET_GET_DELIVERY_CUPCAKE_OF_GAME(int add);

    // ---- upgradable prices and timers: read, replace ----
    int PRICE_OF_TABLE_1_STEAK() const;
    void PRICE_OF_TABLE_1_STEAK(int value);
    int PRICE_OF_TABLE_1_TIKKA() const;
    void PRICE_OF_TABLE_1_TIKKA(int value);
    int PRICE_OF_TABLE_1_SALAD_TOMATO() const;
    void PRICE_OF_TABLE_1_SALAD_TOMATO(int value);
    int PRICE_OF_TABLE_1_SALAD_LETTUCE() const;
    void PRICE_OF_TABLE_1_SALAD_LETTUCE(int value);
    int PRICE_OF_TABLE_1_ROTI() const;
    void PRICE_OF_TABLE_1_ROTI(int value);
    int PRICE_OF_TABLE_1_POORI() const;
    void PRICE_OF_TABLE_1_POORI(int value);
    int PRICE_OF_TABLE_1_SAUCE_RED() const;
    void PRICE_OF_TABLE_1_SAUCE_RED(int value);
    int PRICE_OF_TABLE_1_SAUCE_BROWN() const;
    void PRICE_OF_TABLE_1_SAUCE_BROWN(int value);
    int PRICE_OF_TABLE_1_JUICE() const;
    void PRICE_OF_TABLE_1_JUICE(int value);
    int PRICE_OF_TABLE_1_CAKE() const;
    void PRICE_OF_TABLE_1_CAKE(int value);
    int TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() const;
    void TIMER_OF_COOKING_TABLE_1_PATTY_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_1_PATTY_STOVE() const;
    void TIMER_OF_BURNING_TABLE_1_PATTY_STOVE(int value);
    int TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE() const;
    void TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE() const;
    void TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE(int value);
    int TIMER_OF_TABLE_1_JUICER_MACHINE() const;
    void TIMER_OF_TABLE_1_JUICER_MACHINE(int value);
    int TIMER_OF_TABLE_1_CAKE_MAKER() const;
    void TIMER_OF_TABLE_1_CAKE_MAKER(int value);
    int PRICE_OF_TABLE_2_JUICE() const;
    void PRICE_OF_TABLE_2_JUICE(int value);
    int PRICE_OF_TABLE_2_VEGI_CUP() const;
    void PRICE_OF_TABLE_2_VEGI_CUP(int value);
    int PRICE_OF_TABLE_2_LOBSTER() const;
    void PRICE_OF_TABLE_2_LOBSTER(int value);
    int PRICE_OF_TABLE_2_OCTOPUS() const;
    void PRICE_OF_TABLE_2_OCTOPUS(int value);
    int PRICE_OF_TABLE_2_SALAD_CUCUMBER() const;
    void PRICE_OF_TABLE_2_SALAD_CUCUMBER(int value);
    int PRICE_OF_TABLE_2_SALAD_ONION() const;
    void PRICE_OF_TABLE_2_SALAD_ONION(int value);
    int PRICE_OF_TABLE_2_MINCE() const;
    void PRICE_OF_TABLE_2_MINCE(int value);
    int PRICE_OF_TABLE_2_SAUCE_WHITE() const;
    void PRICE_OF_TABLE_2_SAUCE_WHITE(int value);
    int PRICE_OF_TABLE_2_PASTA() const;
    void PRICE_OF_TABLE_2_PASTA(int value);
    int TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE() const;
    void TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE() const;
    void TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE(int value);
    int TIMER_OF_COOKING_TABLE_2_CORN_STOVE() const;
    void TIMER_OF_COOKING_TABLE_2_CORN_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_2_CORN_STOVE() const;
    void TIMER_OF_BURNING_TABLE_2_CORN_STOVE(int value);
    int TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE() const;
    void TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE() const;
    void TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE(int value);
    int TIMER_OF_TABLE_2_VEGI_CUP_MAKER() const;
    void TIMER_OF_TABLE_2_VEGI_CUP_MAKER(int value);
    int TIMER_OF_TABLE_2_JUG() const;
    void TIMER_OF_TABLE_2_JUG(int value);
    int PRICE_OF_TABLE_3_CHICKEN() const;
    void PRICE_OF_TABLE_3_CHICKEN(int value);
    int PRICE_OF_TABLE_3_PIE() const;
    void PRICE_OF_TABLE_3_PIE(int value);
    int PRICE_OF_TABLE_3_CORN() const;
    void PRICE_OF_TABLE_3_CORN(int value);
    int PRICE_OF_TABLE_3_CREAM() const;
    void PRICE_OF_TABLE_3_CREAM(int value);
    int PRICE_OF_TABLE_3_PIE_MANGO() const;
    void PRICE_OF_TABLE_3_PIE_MANGO(int value);
    int PRICE_OF_TABLE_3_PIE_STRAWBERRY() const;
    void PRICE_OF_TABLE_3_PIE_STRAWBERRY(int value);
    int PRICE_OF_TABLE_3_TOMATO() const;
    void PRICE_OF_TABLE_3_TOMATO(int value);
    int PRICE_OF_TABLE_3_CUPCAKE() const;
    void PRICE_OF_TABLE_3_CUPCAKE(int value);
    int PRICE_OF_TABLE_3_JUICE() const;
    void PRICE_OF_TABLE_3_JUICE(int value);
    int PRICE_OF_TABLE_3_ICE_CREAM() const;
    void PRICE_OF_TABLE_3_ICE_CREAM(int value);
    int PRICE_OF_TABLE_3_RED_SAUCE() const;
    void PRICE_OF_TABLE_3_RED_SAUCE(int value);
    int PRICE_OF_TABLE_3_GREEN_SAUCE() const;
    void PRICE_OF_TABLE_3_GREEN_SAUCE(int value);
    int PRICE_OF_TABLE_3_PISTA() const;
    void PRICE_OF_TABLE_3_PISTA(int value);
    int PRICE_OF_TABLE_3_MANGO() const;
    void PRICE_OF_TABLE_3_MANGO(int value);
    int PRICE_OF_TABLE_3_STRAWBERRY() const;
    void PRICE_OF_TABLE_3_STRAWBERRY(int value);
    int PRICE_OF_TABLE_3_EMPANADA() const;
    void PRICE_OF_TABLE_3_EMPANADA(int value);
    int PRICE_OF_TABLE_3_SOUP() const;
    void PRICE_OF_TABLE_3_SOUP(int value);
    int TIMER_OF_TABLE_3_PIE_MAKER() const;
    void TIMER_OF_TABLE_3_PIE_MAKER(int value);
    int TIMER_OF_TABLE_3_CHICKEN_STEAMER() const;
    void TIMER_OF_TABLE_3_CHICKEN_STEAMER(int value);
    int TIMER_OF_TABLE_3_JUICER() const;
    void TIMER_OF_TABLE_3_JUICER(int value);
    int TIMER_OF_TABLE_3_ICE_CREAM_MAKER() const;
    void TIMER_OF_TABLE_3_ICE_CREAM_MAKER(int value);
    int TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER() const;
    void TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER(int value);
    int TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER() const;
    void TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER(int value);
    int TIMER_OF_COOKING_TABLE_3_FISH_FRYER() const;
    void TIMER_OF_COOKING_TABLE_3_FISH_FRYER(int value);
    int TIMER_OF_BURNING_TABLE_3_FISH_FRYER() const;
    void TIMER_OF_BURNING_TABLE_3_FISH_FRYER(int value);
    int TIMER_OF_COOKING_TABLE_3_SOUP_STOVE() const;
    void TIMER_OF_COOKING_TABLE_3_SOUP_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_3_SOUP_STOVE() const;
    void TIMER_OF_BURNING_TABLE_3_SOUP_STOVE(int value);

    // ---- base numbers, fixed for the life of the game ----
    // Coins a served item is worth before upgrades.
    static constexpr int priceOfTable1Steak = 10;
    static constexpr int priceOfTable1Tikka = 10;
    static constexpr int priceOfTable1SaladTomato = 6;
    static constexpr int priceOfTable1SaladLettuce = 6;
    static constexpr int priceOfTable1_Roti = 6;
    static constexpr int priceOfTable1_Poori = 4;
    static constexpr int priceOfTable1SauceRed = 6;
    static constexpr int priceOfTable1SauceBrown = 4;
    static constexpr int priceOfTable1Juice = 12;
    static constexpr int priceOfTable1Cake = 12;
    static constexpr int priceOfTable2SaladCucumber = 6;
    static constexpr int priceOfTable2SaladOnion = 2;
    static constexpr int priceOfTable2_Mince = 6;
    static constexpr int priceOfTable2SauceWhite = 6;
    static constexpr int priceOfTable2Pasta = 4;
    static constexpr int priceOfTable2Lobster = 10;
    static constexpr int priceOfTable2Octopus = 10;
    static constexpr int priceOfTable2Juice = 12;
    static constexpr int priceOfTable2_VegiCup = 12;
    static constexpr int priceOfTable3Juice = 20;
    static constexpr int priceOfTable3_Soup = 10;
    static constexpr int priceOfTable3_Empanada = 16;
    static constexpr int priceOfTable3GreenSauce = 10;
    static constexpr int priceOfTable3_Red_Sauce = 12;
    static constexpr int priceOfTable3_Chicken = 24;
    static constexpr int priceOfTable3_Corn = 16;
    static constexpr int priceOfTable3_Pie = 20;
    static constexpr int priceOfTable3IceCream = 20;
    static constexpr int priceOfTable3Pista = 10;
    static constexpr int priceOfTable3Mango = 12;
    static constexpr int priceOfTable3Strawberry = 12;
    static constexpr int priceOfTable3_Tomato = 16;
    static constexpr int priceOfTable3_CupCake = 16;
    static constexpr int priceOfTable3_Cream = 10;
    static constexpr int priceOfTable3_PieStrawberry = 12;
    static constexpr int priceOfTable3_PieMango = 12;

    // Seconds: cook = until done, burn = from done until burnt, makers = production time.
    static constexpr int timerOfTable1CookingPattyStove = 5;
    static constexpr int timerOfTable1BurningPattyStove = 6;
    static constexpr int timerOfTable1CookingTikkaStove = 5;
    static constexpr int timerOfTable1BurningTikkaStove = 6;
    static constexpr int timerOfTable1JuicerMachine = 5;
    static constexpr int timerOfTable1CakeMaker = 5;
    static constexpr int timerOfTable2CookingOctopusStove = 5;
    static constexpr int timerOfTable2BurningOctopusStove = 6;
    static constexpr int timerOfTable2_Vegi_CupMaker = 5;
    static constexpr int timerOfTable2Jug = 5;
    static constexpr int timerOfTable2CookingLobsterStove = 5;
    static constexpr int timerOfTable2BurningLobsterStove = 6;
    static constexpr int timerOfTable2CookingCornStove = 5;
    static constexpr int timerOfTable2BurningCornStove = 6;
    static constexpr int timerOfTable3_Juicer = 8;
    static constexpr int timerOfTable3_Pie_CupMaker = 8;
    static constexpr int timerOfTable3_IceCream = 8;
    static constexpr int timerOfTable3ChickenSteamer = 8;
    static constexpr int timerOfTable3CookingSoupStove = 4;
    static constexpr int timerOfTable3BurningSoupStove = 7;
    static constexpr int timerOfTable3EmpanadaFryer = 8;
    static constexpr int timerOfTable3FishFryer = 8;
    static constexpr int timerOfTable3BurningEmpanadaFryer = 7;
    static constexpr int timerOfTable3BurningFishFryer = 7;

    // Gems for one boost on the boost selection.
    static constexpr int priceOfInstantBoostPack = 25;
    static constexpr int priceOfNoBurntBoostPack = 30;
    static constexpr int priceOfAutoServeBoostPack = 35;
    static constexpr int priceOfDoubeleCoinsBoostPack = 40;
    static constexpr int priceOfNoAngryBoostPack = 35;

    // Side-target numbers the kitchens pass when a mishap happens (indices of sideTargetText).
    static constexpr int customerAngryStatusNumber = 1;
    static constexpr int burnStatusNumber = 2;
    static constexpr int binStatusNumber = 3;

    // ---- scene-set values: how many units one shop purchase adds ----
    // The boost selection sells single boosts for 25-40 gems; the shop sells them three at a time so it
    // is the better deal. Continuations rescue a lost level, so they come two at a time, a second chance
    // (which forgives a broken side target) one at a time.
    int instantBoostPack = 3;
    int noBurntBoostPack = 3;
    int doubeleCoinsBoostPack = 3;
    int noAngryBoostPack = 3;
    int autoServeBoostPack = 3;
    int extraCustomerPack = 2;
    int extraTimePack = 2;
    int secondChancePack = 1;
    // Cup-cakes per delivery before any upgrade; each delivery upgrade adds 3, so the first upgrade
    // doubles the batch and 15 upgrades reach 48.
    int deliveryOfCupCakes = 3;

    // ---- the current level, filled by initializeData ----
    int levelNumber = 0;    // 1-based, as passed in
    int subLevelNumber = 0; // 0-based
    int targetTime = 0;     // above 0: clock in seconds; 0: limited by the customers
    int targetDishes = 0;
    int targetThumbsUp = 0;
    int targetCoins = 0; // twice the file's "Coins"
    int targetCustomerTime = 0;
    int sideTarget = 0;
    int gpNumber = 0; // kitchen: 0, 1, 2 for Tables 1, 2, 3
    std::vector<int> unlockItemNumbers;
    std::vector<std::vector<std::string>> levelDataList; // each customer's order ids, in order
    int totalCustomerOfLevel = 0;
    int targetKeys = 0; // set by the target screen, not by initializeData

    // The level file for the life of the game; empty when it could not be loaded (see levelFileError).
    std::shared_ptr<const LevelDocument> orderData;
    std::string levelFileError;
    const std::string& readerJsonData() const;

    // Fills the current level from sub-level `subLevelNumberFromLevel` (1-based) of level
    // `levelNumberFromLevel`. A sub-level the file does not hold leaves the targets at 0 and the lists
    // empty, and returns false.
    bool initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel);
    bool hasSubLevel(int level, int subLevel) const;
    // Levels in the file, not counting the placeholder entry 0.
    int levelCount() const;
    // Sub-levels of `level` in the file (0 when the level is absent).
    int subLevelCount(int level) const;

  private:
    int readOr(const std::string& key, int base) const;
    void addTo(const std::string& key, int base, int add);
    void subtractFrom(const std::string& key, int n);
    engine::PreferenceStore& store() const;
    void clearCurrentLevel();

    // The stand-in's own store; null for a real economy, which uses the installed one.
    std::shared_ptr<engine::PreferenceStore> ownStore_;
};
