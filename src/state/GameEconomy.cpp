/*
 * Keeps the game's saved numbers (stocks, prices, timers) behind named accessors and holds the
 * data of the level being played. The number accessors go through store(), which picks either this
 * object's own store or the engine's shared preferences; the class members supply defaults for
 * keys not yet saved. awake() must run before level data is available: it claims the service slot,
 * installs the stored ranges, loads the level document, selects level 1, sub-level 1, and then
 * fills in missing first-run keys. After that, initializeData() switches levels by copying one
 * sub-level out of the document into members, without writing to the store.
 */
#include "state/GameEconomy.h"

#include <algorithm>
#include <climits>

#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/LevelFile.h"
#include "state/StoredRanges.h"

namespace {

// Stock arithmetic stays inside the store's 32-bit integers instead of wrapping round.
int clampToInt(long long v) {
    // The sum must already be a long long when it arrives here; adding two ints first would
    // overflow before the clamp could act. For example 2147483647 + 1 arrives as 2147483648 and
    // leaves as 2147483647.
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Written with 0 on the first run, in this order.
const std::string* const kFirstRunKeys[] = {
    &GameConstants::levelNumber,
    &GameConstants::keyValue,
    &GameConstants::table1SteakToturial,
    &GameConstants::table1SteakStoveToturial,
    &GameConstants::table1VegiCucumberToturial,
    &GameConstants::table1SteakPlateToturial,
    &GameConstants::istable1VegiTomatoToturial,
    &GameConstants::istable1SauceBrownToturial,
    &GameConstants::istable1SauceWhiteToturial,
    &GameConstants::isTable1Toturial,
    &GameConstants::upgradeTable1JuicerMachine,
    &GameConstants::upgradeTableSaladLettuce,
    &GameConstants::upgradeTableSaladTomato,
    &GameConstants::upgradeTable1SauceBrown,
    &GameConstants::upgradeTable1SauceRed,
    &GameConstants::upgradeTable1Steak,
    &GameConstants::unlockTable1SteakPlates,
    &GameConstants::unlockTable1SteakStoves,
    nullptr, // "COINS_UPGRADED_" + the juicer's upgrade key, composed below
    &GameConstants::noAngryCustomer,
    &GameConstants::instantCooking,
    &GameConstants::doubleCoins,
    &GameConstants::noBurnStove,
    &GameConstants::noAngryCustomerBoostFirstUse,
    &GameConstants::instantCookBoostFirstUse,
    &GameConstants::doubleCoinsBoostFirstUse,
    &GameConstants::noBurnBoostFirstUse,
};

// The stand-in's store: every read gives its default, every write is dropped, so an economy used while
// none is installed leaves nothing behind for the next caller.
class ForgettingStore : public engine::PreferenceStore {
  public:
    void setInt(const std::string&, int) override {}
    std::string getString(const std::string&, const std::string& defaultValue) const override {
        return defaultValue;
    }
    void setString(const std::string&, const std::string&) override {}
    // Answering false keeps this consistent with the dropped writes: a key that was just set still
    // counts as absent.
    bool hasKey(const std::string&) const override { return false; }

  protected:
    int readInt(const std::string&, int defaultValue) const override { return defaultValue; }
};

} // namespace

// Repeats the clean-up of onDestroy() for an object deleted without that call. The comparison with
// installed() matters because the ranges are global: an economy that never became the service must
// not remove the ranges of the one that did. It is made before releaseService(), while the slot
// can still name this object.
GameEconomy::~GameEconomy() {
    // The engine may be torn down without destroying its objects first; never leave a dangling instance.
    if (engine::Service<GameEconomy>::installed() == this) engine::setStoredRanges(nullptr);
    engine::releaseService(this);
}

GameEconomy& GameEconomy::standIn() {
    static GameEconomy* const economy = [] {
        auto* e = new GameEconomy();
        e->ownStore_ = std::make_shared<ForgettingStore>();
        return e;
    }();
    return *economy;
}

engine::PreferenceStore& GameEconomy::store() const {
    return ownStore_ ? *ownStore_ : engine::prefs();
}

// Start-up, in an order that matters: claim the service, install the ranges before the preferences
// are touched, get the level document before selecting a level from it, and write the first-run
// defaults last.
void GameEconomy::awake() {
    // An economy that is refused the slot stops here, before it can change the global ranges, read
    // the level file or write defaults.
    if (!engine::adoptService(this)) return;
    engine::setStoredRanges(&gameStoredRanges());
    // A document assigned beforehand is kept, and then neither the file nor levelFileError is
    // touched. Setting orderData before awake() is therefore a way to supply levels without a
    // file.
    if (!orderData) {
        LevelFileCheck check = checkLevelFile(levelFilePath);
        orderData = check.document;
        // The reason is kept beside the document because a missing document does not stop
        // start-up: the queries below treat it as zero levels, and this member is what remains to
        // explain why.
        levelFileError = check.error;
    }
    // The result is ignored on purpose of flow: if the document has no such sub-level, the targets
    // are zeroed and the customer list is empty, and start-up carries on to the preferences.
    initializeData(1, 1);
    voidLoadPReffrences();
}

// Gives back what awake() took. The ranges are removed only if this object is the installed
// economy, and that has to be tested before the slot is released.
void GameEconomy::onDestroy() {
    // The ranges hold while the game that installed them runs.
    if (engine::Service<GameEconomy>::installed() == this) engine::setStoredRanges(nullptr);
    engine::releaseService(this);
}

// ---------------------------------------------------------------- preferences

int GameEconomy::getPreffrenceValue(const std::string& preffrenceName) const {
    // A key that was never written reads as 0, so callers cannot tell it apart from a stored 0
    // through this method.
    return store().getInt(preffrenceName, 0);
}

// Replaces the stored number as given. There is no adding here, in contrast to the SET_GET_TOTAL_
// methods.
void GameEconomy::setPreffrenceValue(const std::string& preffrenceName, int value) {
    store().setInt(preffrenceName, value);
}

// Gives each key in kFirstRunKeys a stored 0 unless it already has a value. It runs at every
// successful awake(), not just the first, so a key added to the list later also reaches players
// with existing saves.
void GameEconomy::voidLoadPReffrences() {
    auto& prefs = store();
    // Lives until the end of the function, so the whole loop of writes falls within one
    // transaction on the same store that the loop uses.
    engine::StoreTransaction defaults(prefs);
    for (const std::string* key : kFirstRunKeys) {
        // The null entry marks the one name that has no constant to point at: it is composed from
        // the juicer's upgrade key when its turn comes, which keeps its place in the order. A
        // second null entry would produce the same name again, not a new key.
        const std::string name =
            key ? *key : GameConstants::coinsUpgradedKey(GameConstants::upgradeTable1JuicerMachine);
        // The test is for presence, not for value. Writing without it would reset the player's
        // level number, upgrades and tutorial flags to 0 at each start.
        if (!prefs.hasKey(name)) prefs.setInt(name, 0);
    }
}

// Returns base when the key is absent but does not save it. A changed default therefore shows up
// for players who have no stored value, while those with one keep their number.
int GameEconomy::readOr(const std::string& key, int base) const {
    return store().getInt(key, base);
}

// Read, add, clamp, write. An absent key counts as base, so with base 5 an add of 3 stores 8; from
// then on the stored number is used and base no longer matters. The cast widens the sum before the
// addition, and a negative add lowers the value.
void GameEconomy::addTo(const std::string& key, int base, int add) {
    store().setInt(key, clampToInt((long long)readOr(key, base) + add));
}

// An absent key counts as 0. The clamp guards the int limits, not zero: taking 5 from a stock of 3
// passes -2 to the store, so a caller that must not overspend compares with the getter first.
// Widening also covers n = INT_MIN, where 0 - n is 2147483648 and is clamped to 2147483647.
void GameEconomy::subtractFrom(const std::string& key, int n) {
    store().setInt(key, clampToInt((long long)readOr(key, 0) - n));
}

// ---------------------------------------------------------------- stock

int GameEconomy::SET_GET_TOTAL_COINS_OF_GAME() const {
    // The stock methods come in threes on one key: no argument reads, an int argument adds,
    // SUBTRACT_ takes away. The key must be the same in all three, or gains and spending would
    // land in different numbers.
    return readOr(GameConstants::totalCoins, 0);
}
// Adds to the total in spite of SET in the name. Passing a wanted final balance would raise the
// coins by that amount: with 100 stored, a call with 150 leaves 250.
void GameEconomy::SET_GET_TOTAL_COINS_OF_GAME(int add) {
    addTo(GameConstants::totalCoins, 0, add);
}
// Does not report whether the coins were there; the return type is void, so the check belongs
// before the call.
void GameEconomy::SUBTRACT_TOTAL_COINS_OF_GAME(int n) {
    subtractFrom(GameConstants::totalCoins, n);
}
int GameEconomy::SET_GET_TOTAL_GEMS_OF_GAME() const {
    return readOr(GameConstants::totalGems, 0);
}
// With no gems stored yet the sum starts from 0, so the first add is also the first balance.
void GameEconomy::SET_GET_TOTAL_GEMS_OF_GAME(int add) {
    addTo(GameConstants::totalGems, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(int n) {
    subtractFrom(GameConstants::totalGems, n);
}
int GameEconomy::SET_GET_TOTAL_ENERGY_OF_GAME() const {
    return readOr(GameConstants::totalEnergy, 0);
}
void GameEconomy::SET_GET_TOTAL_ENERGY_OF_GAME(int add) {
    addTo(GameConstants::totalEnergy, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(int n) {
    subtractFrom(GameConstants::totalEnergy, n);
}
int GameEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME() const {
    return readOr(GameConstants::totalCupCakes, 0);
}
void GameEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME(int add) {
    addTo(GameConstants::totalCupCakes, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int n) {
    subtractFrom(GameConstants::totalCupCakes, n);
}
int GameEconomy::SET_GET_TOTAL_CANDIES_OF_GAME() const {
    return readOr(GameConstants::totalCandies, 0);
}
void GameEconomy::SET_GET_TOTAL_CANDIES_OF_GAME(int add) {
    addTo(GameConstants::totalCandies, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_CANDIES_OF_GAME(int n) {
    subtractFrom(GameConstants::totalCandies, n);
}
int GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN() const {
    return readOr(GameConstants::numberOfNoBurnBoosts, 0);
}
// Changes how many boosts are held. The first-run keys noBurnStove and noBurnBoostFirstUse are
// separate and are not touched by this call.
void GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN(int add) {
    addTo(GameConstants::numberOfNoBurnBoosts, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN(int n) {
    subtractFrom(GameConstants::numberOfNoBurnBoosts, n);
}
int GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() const {
    return readOr(GameConstants::numberOfAutoServeCustomerBoosts, 0);
}
// This boost has a count like the others, but no matching entry in kFirstRunKeys; until the first
// add its key may be absent, and the getter then gives 0.
void GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int add) {
    addTo(GameConstants::numberOfAutoServeCustomerBoosts, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int n) {
    subtractFrom(GameConstants::numberOfAutoServeCustomerBoosts, n);
}
int GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS() const {
    return readOr(GameConstants::numberOfDoubleCoinsBoosts, 0);
}
void GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS(int add) {
    addTo(GameConstants::numberOfDoubleCoinsBoosts, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int n) {
    subtractFrom(GameConstants::numberOfDoubleCoinsBoosts, n);
}
// The key here is numberOfCustomerBoosts, although the method speaks of angry customers;
// noAngryCustomer in the first-run list is a different key.
int GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY() const {
    return readOr(GameConstants::numberOfCustomerBoosts, 0);
}
void GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int add) {
    addTo(GameConstants::numberOfCustomerBoosts, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int n) {
    subtractFrom(GameConstants::numberOfCustomerBoosts, n);
}
int GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK() const {
    return readOr(GameConstants::numberOfInstantCookBoosts, 0);
}
// The count lives apart from the instantCooking and instantCookBoostFirstUse keys, so adding
// boosts changes neither of those.
void GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK(int add) {
    addTo(GameConstants::numberOfInstantCookBoosts, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int n) {
    subtractFrom(GameConstants::numberOfInstantCookBoosts, n);
}
int GameEconomy::SET_GET_TOTAL_EXTRA_CUSTOMER() const {
    return readOr(GameConstants::numberOfExtraVailableCustomers, 0);
}
void GameEconomy::SET_GET_TOTAL_EXTRA_CUSTOMER(int add) {
    addTo(GameConstants::numberOfExtraVailableCustomers, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_EXTRA_CUSTOMER(int n) {
    subtractFrom(GameConstants::numberOfExtraVailableCustomers, n);
}
int GameEconomy::SET_GET_TOTAL_EXTRA_TIME_SECONDS() const {
    return readOr(GameConstants::numberOfExtraVailableTime, 0);
}
void GameEconomy::SET_GET_TOTAL_EXTRA_TIME_SECONDS(int add) {
    addTo(GameConstants::numberOfExtraVailableTime, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_EXTRA_TIME_SECONDS(int n) {
    subtractFrom(GameConstants::numberOfExtraVailableTime, n);
}
int GameEconomy::SET_GET_TOTAL_SECOND_CHANCE() const {
    return readOr(GameConstants::numberOfSecondChance, 0);
}
void GameEconomy::SET_GET_TOTAL_SECOND_CHANCE(int add) {
    addTo(GameConstants::numberOfSecondChance, 0, add);
}
void GameEconomy::SUBTRACT_TOTAL_SECOND_CHANCE(int n) {
    subtractFrom(GameConstants::numberOfSecondChance, n);
}
// Not to be confused with SET_GET_DELIVERY_CUPCAKE_OF_GAME below: the names are close but the keys
// are different. This one starts from 0 and has no SUBTRACT_ partner, so lowering it takes a
// negative add.
int GameEconomy::SET_GET_NUMBER_OF_DELIVERY_CUPCAKE() const {
    return readOr(GameConstants::numberOFDeliveryOfCupCakes, 0);
}
void GameEconomy::SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(int add) {
    addTo(GameConstants::numberOFDeliveryOfCupCakes, 0, add);
}

// Unlike the stocks above, an absent key falls back to the member deliveryOfCupCakes and not to 0.
int GameEconomy::SET_GET_DELIVERY_CUPCAKE_OF_GAME() const {
    return readOr(GameConstants::deliveryOfCupCakes, deliveryOfCupCakes);
}
// Must use the same base as the getter. If the member is 4 and nothing is stored, the getter shows
// 4 and an add of 2 stores 6; with a base of 0 the visible value would drop to 2.
void GameEconomy::SET_GET_DELIVERY_CUPCAKE_OF_GAME(int add) {
    addTo(GameConstants::deliveryOfCupCakes, deliveryOfCupCakes, add);
}

// ---------------------------------------------------------------- upgradable prices and timers

int GameEconomy::PRICE_OF_TABLE_1_STEAK() const {
    // The pattern for the prices and timers that follow: the GameConstants name is the storage
    // key, while the similar unqualified name is this object's int member, used as long as nothing
    // has been stored.
    return readOr(GameConstants::priceOfTable1Steak, priceOfTable1Steak);
}
// Here the int argument is the new value itself, not an increase, in contrast to the stock
// methods. The member default stays unchanged; the stored number simply takes precedence over it
// from now on.
void GameEconomy::PRICE_OF_TABLE_1_STEAK(int value) {
    store().setInt(GameConstants::priceOfTable1Steak, value);
}
int GameEconomy::PRICE_OF_TABLE_1_TIKKA() const {
    return readOr(GameConstants::priceOfTable1Tikka, priceOfTable1Tikka);
}
void GameEconomy::PRICE_OF_TABLE_1_TIKKA(int value) {
    store().setInt(GameConstants::priceOfTable1Tikka, value);
}
int GameEconomy::PRICE_OF_TABLE_1_SALAD_TOMATO() const {
    return readOr(GameConstants::priceOfTable1_Salad_Tomato, priceOfTable1SaladTomato);
}
// Upgrades that raise a price have to work out the full new figure first, for instance by reading
// the getter and adding to it, since the old value is overwritten.
void GameEconomy::PRICE_OF_TABLE_1_SALAD_TOMATO(int value) {
    store().setInt(GameConstants::priceOfTable1_Salad_Tomato, value);
}
int GameEconomy::PRICE_OF_TABLE_1_SALAD_LETTUCE() const {
    return readOr(GameConstants::priceOfTable1_Salad_Lettuce, priceOfTable1SaladLettuce);
}
void GameEconomy::PRICE_OF_TABLE_1_SALAD_LETTUCE(int value) {
    store().setInt(GameConstants::priceOfTable1_Salad_Lettuce, value);
}
int GameEconomy::PRICE_OF_TABLE_1_ROTI() const {
    return readOr(GameConstants::priceOfTable1_Roti, priceOfTable1_Roti);
}
void GameEconomy::PRICE_OF_TABLE_1_ROTI(int value) {
    store().setInt(GameConstants::priceOfTable1_Roti, value);
}
int GameEconomy::PRICE_OF_TABLE_1_POORI() const {
    return readOr(GameConstants::priceOfTable1_Poori, priceOfTable1_Poori);
}
void GameEconomy::PRICE_OF_TABLE_1_POORI(int value) {
    store().setInt(GameConstants::priceOfTable1_Poori, value);
}
int GameEconomy::PRICE_OF_TABLE_1_SAUCE_RED() const {
    return readOr(GameConstants::priceOfTable1_Sauce_Red, priceOfTable1SauceRed);
}
void GameEconomy::PRICE_OF_TABLE_1_SAUCE_RED(int value) {
    store().setInt(GameConstants::priceOfTable1_Sauce_Red, value);
}
int GameEconomy::PRICE_OF_TABLE_1_SAUCE_BROWN() const {
    return readOr(GameConstants::priceOfTable1_Sauce_Brown, priceOfTable1SauceBrown);
}
void GameEconomy::PRICE_OF_TABLE_1_SAUCE_BROWN(int value) {
    store().setInt(GameConstants::priceOfTable1_Sauce_Brown, value);
}
int GameEconomy::PRICE_OF_TABLE_1_JUICE() const {
    return readOr(GameConstants::priceOfTable1Juice, priceOfTable1Juice);
}
void GameEconomy::PRICE_OF_TABLE_1_JUICE(int value) {
    store().setInt(GameConstants::priceOfTable1Juice, value);
}
int GameEconomy::PRICE_OF_TABLE_1_CAKE() const {
    return readOr(GameConstants::priceOfTable1Cake, priceOfTable1Cake);
}
void GameEconomy::PRICE_OF_TABLE_1_CAKE(int value) {
    store().setInt(GameConstants::priceOfTable1Cake, value);
}
// Cooking and burning times for a stove are stored under separate keys, and nothing here compares
// them; a caller that changes one decides whether the other has to move with it.
int GameEconomy::TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() const {
    return readOr(GameConstants::timerOfTable1CookingPattyStove, timerOfTable1CookingPattyStove);
}
void GameEconomy::TIMER_OF_COOKING_TABLE_1_PATTY_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable1CookingPattyStove, value);
}
int GameEconomy::TIMER_OF_BURNING_TABLE_1_PATTY_STOVE() const {
    return readOr(GameConstants::timerOfTable1BurningPattyStove, timerOfTable1BurningPattyStove);
}
void GameEconomy::TIMER_OF_BURNING_TABLE_1_PATTY_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable1BurningPattyStove, value);
}
int GameEconomy::TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE() const {
    return readOr(GameConstants::timerOfTable1CookingTikkaStove, timerOfTable1CookingTikkaStove);
}
void GameEconomy::TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable1CookingTikkaStove, value);
}
int GameEconomy::TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE() const {
    return readOr(GameConstants::timerOfTable1BurningTikkaStove, timerOfTable1BurningTikkaStove);
}
void GameEconomy::TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable1BurningTikkaStove, value);
}
int GameEconomy::TIMER_OF_TABLE_1_JUICER_MACHINE() const {
    return readOr(GameConstants::timerOfTable1JuicerMachine, timerOfTable1JuicerMachine);
}
// Stores the time alone. The juicer's upgrade key and its coins-upgraded key, both in the
// first-run list, are not updated by this call.
void GameEconomy::TIMER_OF_TABLE_1_JUICER_MACHINE(int value) {
    store().setInt(GameConstants::timerOfTable1JuicerMachine, value);
}
int GameEconomy::TIMER_OF_TABLE_1_CAKE_MAKER() const {
    return readOr(GameConstants::timerOfTable1CakeMaker, timerOfTable1CakeMaker);
}
void GameEconomy::TIMER_OF_TABLE_1_CAKE_MAKER(int value) {
    store().setInt(GameConstants::timerOfTable1CakeMaker, value);
}
int GameEconomy::PRICE_OF_TABLE_2_JUICE() const {
    return readOr(GameConstants::priceOfTable2Juice, priceOfTable2Juice);
}
void GameEconomy::PRICE_OF_TABLE_2_JUICE(int value) {
    store().setInt(GameConstants::priceOfTable2Juice, value);
}
// Key and member share the same spelling here, so the GameConstants:: prefix is all that separates
// the string used for lookup from the int used as the default.
int GameEconomy::PRICE_OF_TABLE_2_VEGI_CUP() const {
    return readOr(GameConstants::priceOfTable2_VegiCup, priceOfTable2_VegiCup);
}
void GameEconomy::PRICE_OF_TABLE_2_VEGI_CUP(int value) {
    store().setInt(GameConstants::priceOfTable2_VegiCup, value);
}
int GameEconomy::PRICE_OF_TABLE_2_LOBSTER() const {
    return readOr(GameConstants::priceOfTable2_Lobster, priceOfTable2Lobster);
}
void GameEconomy::PRICE_OF_TABLE_2_LOBSTER(int value) {
    store().setInt(GameConstants::priceOfTable2_Lobster, value);
}
int GameEconomy::PRICE_OF_TABLE_2_OCTOPUS() const {
    return readOr(GameConstants::priceOfTable2_Octopus, priceOfTable2Octopus);
}
void GameEconomy::PRICE_OF_TABLE_2_OCTOPUS(int value) {
    store().setInt(GameConstants::priceOfTable2_Octopus, value);
}
int GameEconomy::PRICE_OF_TABLE_2_SALAD_CUCUMBER() const {
    return readOr(GameConstants::priceOfTable2_Salad_Cucumber, priceOfTable2SaladCucumber);
}
void GameEconomy::PRICE_OF_TABLE_2_SALAD_CUCUMBER(int value) {
    store().setInt(GameConstants::priceOfTable2_Salad_Cucumber, value);
}
int GameEconomy::PRICE_OF_TABLE_2_SALAD_ONION() const {
    return readOr(GameConstants::priceOfTable2_Salad_Onion, priceOfTable2SaladOnion);
}
void GameEconomy::PRICE_OF_TABLE_2_SALAD_ONION(int value) {
    store().setInt(GameConstants::priceOfTable2_Salad_Onion, value);
}
int GameEconomy::PRICE_OF_TABLE_2_MINCE() const {
    return readOr(GameConstants::priceOfTable2_Mince, priceOfTable2_Mince);
}
void GameEconomy::PRICE_OF_TABLE_2_MINCE(int value) {
    store().setInt(GameConstants::priceOfTable2_Mince, value);
}
int GameEconomy::PRICE_OF_TABLE_2_SAUCE_WHITE() const {
    return readOr(GameConstants::priceOfTable2_Sauce_White, priceOfTable2SauceWhite);
}
void GameEconomy::PRICE_OF_TABLE_2_SAUCE_WHITE(int value) {
    store().setInt(GameConstants::priceOfTable2_Sauce_White, value);
}
int GameEconomy::PRICE_OF_TABLE_2_PASTA() const {
    return readOr(GameConstants::priceOfTable2_Pasta, priceOfTable2Pasta);
}
void GameEconomy::PRICE_OF_TABLE_2_PASTA(int value) {
    store().setInt(GameConstants::priceOfTable2_Pasta, value);
}
int GameEconomy::TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE() const {
    return readOr(GameConstants::timerOfTable2CookingLobsterStove, timerOfTable2CookingLobsterStove);
}
void GameEconomy::TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable2CookingLobsterStove, value);
}
// The fallback is the burning member, not the cooking one. The pairs differ by one word, so a
// copied accessor needs its method name, key and default all changed together.
int GameEconomy::TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE() const {
    return readOr(GameConstants::timerOfTable2BurningLobsterStove, timerOfTable2BurningLobsterStove);
}
void GameEconomy::TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable2BurningLobsterStove, value);
}
int GameEconomy::TIMER_OF_COOKING_TABLE_2_CORN_STOVE() const {
    return readOr(GameConstants::timerOfTable2CookingCornStove, timerOfTable2CookingCornStove);
}
void GameEconomy::TIMER_OF_COOKING_TABLE_2_CORN_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable2CookingCornStove, value);
}
int GameEconomy::TIMER_OF_BURNING_TABLE_2_CORN_STOVE() const {
    return readOr(GameConstants::timerOfTable2BurningCornStove, timerOfTable2BurningCornStove);
}
void GameEconomy::TIMER_OF_BURNING_TABLE_2_CORN_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable2BurningCornStove, value);
}
int GameEconomy::TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE() const {
    return readOr(GameConstants::timerOfTable2CookingOctopusStove, timerOfTable2CookingOctopusStove);
}
void GameEconomy::TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable2CookingOctopusStove, value);
}
int GameEconomy::TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE() const {
    return readOr(GameConstants::timerOfTable2BurningOctopusStove, timerOfTable2BurningOctopusStove);
}
void GameEconomy::TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable2BurningOctopusStove, value);
}
// The key and the member for this timer use the spelling Vegi_CupMaker, while the matching price
// accessor uses VegiCup; the two are stored independently.
int GameEconomy::TIMER_OF_TABLE_2_VEGI_CUP_MAKER() const {
    return readOr(GameConstants::timerOfTable2_Vegi_CupMaker, timerOfTable2_Vegi_CupMaker);
}
void GameEconomy::TIMER_OF_TABLE_2_VEGI_CUP_MAKER(int value) {
    store().setInt(GameConstants::timerOfTable2_Vegi_CupMaker, value);
}
int GameEconomy::TIMER_OF_TABLE_2_JUG() const {
    return readOr(GameConstants::timerOfTable2Jug, timerOfTable2Jug);
}
void GameEconomy::TIMER_OF_TABLE_2_JUG(int value) {
    store().setInt(GameConstants::timerOfTable2Jug, value);
}
int GameEconomy::PRICE_OF_TABLE_3_CHICKEN() const {
    return readOr(GameConstants::priceOfTable3_Chicken, priceOfTable3_Chicken);
}
void GameEconomy::PRICE_OF_TABLE_3_CHICKEN(int value) {
    store().setInt(GameConstants::priceOfTable3_Chicken, value);
}
int GameEconomy::PRICE_OF_TABLE_3_PIE() const {
    return readOr(GameConstants::priceOfTable3_Pie, priceOfTable3_Pie);
}
void GameEconomy::PRICE_OF_TABLE_3_PIE(int value) {
    store().setInt(GameConstants::priceOfTable3_Pie, value);
}
int GameEconomy::PRICE_OF_TABLE_3_CORN() const {
    return readOr(GameConstants::priceOfTable3_Corn, priceOfTable3_Corn);
}
void GameEconomy::PRICE_OF_TABLE_3_CORN(int value) {
    store().setInt(GameConstants::priceOfTable3_Corn, value);
}
int GameEconomy::PRICE_OF_TABLE_3_CREAM() const {
    return readOr(GameConstants::priceOfTable3_Cream, priceOfTable3_Cream);
}
void GameEconomy::PRICE_OF_TABLE_3_CREAM(int value) {
    store().setInt(GameConstants::priceOfTable3_Cream, value);
}
// The pie fillings have prices of their own: this key is separate from the one behind
// PRICE_OF_TABLE_3_MANGO, and changing one leaves the other alone. The same goes for strawberry.
int GameEconomy::PRICE_OF_TABLE_3_PIE_MANGO() const {
    return readOr(GameConstants::priceOfTable3_PieMango, priceOfTable3_PieMango);
}
void GameEconomy::PRICE_OF_TABLE_3_PIE_MANGO(int value) {
    store().setInt(GameConstants::priceOfTable3_PieMango, value);
}
int GameEconomy::PRICE_OF_TABLE_3_PIE_STRAWBERRY() const {
    return readOr(GameConstants::priceOfTable3_PieStrawberry, priceOfTable3_PieStrawberry);
}
void GameEconomy::PRICE_OF_TABLE_3_PIE_STRAWBERRY(int value) {
    store().setInt(GameConstants::priceOfTable3_PieStrawberry, value);
}
int GameEconomy::PRICE_OF_TABLE_3_TOMATO() const {
    return readOr(GameConstants::priceOfTable3_Tomato, priceOfTable3_Tomato);
}
void GameEconomy::PRICE_OF_TABLE_3_TOMATO(int value) {
    store().setInt(GameConstants::priceOfTable3_Tomato, value);
}
int GameEconomy::PRICE_OF_TABLE_3_CUPCAKE() const {
    return readOr(GameConstants::priceOfTable3_CupCake, priceOfTable3_CupCake);
}
void GameEconomy::PRICE_OF_TABLE_3_CUPCAKE(int value) {
    store().setInt(GameConstants::priceOfTable3_CupCake, value);
}
int GameEconomy::PRICE_OF_TABLE_3_JUICE() const {
    return readOr(GameConstants::priceOfTable3Juice, priceOfTable3Juice);
}
void GameEconomy::PRICE_OF_TABLE_3_JUICE(int value) {
    store().setInt(GameConstants::priceOfTable3Juice, value);
}
int GameEconomy::PRICE_OF_TABLE_3_ICE_CREAM() const {
    return readOr(GameConstants::priceOfTable3IceCream, priceOfTable3IceCream);
}
void GameEconomy::PRICE_OF_TABLE_3_ICE_CREAM(int value) {
    store().setInt(GameConstants::priceOfTable3IceCream, value);
}
int GameEconomy::PRICE_OF_TABLE_3_RED_SAUCE() const {
    return readOr(GameConstants::priceOfTable3_Red_Sauce, priceOfTable3_Red_Sauce);
}
void GameEconomy::PRICE_OF_TABLE_3_RED_SAUCE(int value) {
    store().setInt(GameConstants::priceOfTable3_Red_Sauce, value);
}
int GameEconomy::PRICE_OF_TABLE_3_GREEN_SAUCE() const {
    return readOr(GameConstants::priceOfTable3GreenSauce, priceOfTable3GreenSauce);
}
void GameEconomy::PRICE_OF_TABLE_3_GREEN_SAUCE(int value) {
    store().setInt(GameConstants::priceOfTable3GreenSauce, value);
}
int GameEconomy::PRICE_OF_TABLE_3_PISTA() const {
    return readOr(GameConstants::priceOfTable3Pista, priceOfTable3Pista);
}
void GameEconomy::PRICE_OF_TABLE_3_PISTA(int value) {
    store().setInt(GameConstants::priceOfTable3Pista, value);
}
int GameEconomy::PRICE_OF_TABLE_3_MANGO() const {
    return readOr(GameConstants::priceOfTable3Mango, priceOfTable3Mango);
}
void GameEconomy::PRICE_OF_TABLE_3_MANGO(int value) {
    store().setInt(GameConstants::priceOfTable3Mango, value);
}
int GameEconomy::PRICE_OF_TABLE_3_STRAWBERRY() const {
    return readOr(GameConstants::priceOfTable3Strawberry, priceOfTable3Strawberry);
}
void GameEconomy::PRICE_OF_TABLE_3_STRAWBERRY(int value) {
    store().setInt(GameConstants::priceOfTable3Strawberry, value);
}
int GameEconomy::PRICE_OF_TABLE_3_EMPANADA() const {
    return readOr(GameConstants::priceOfTable3_Empanada, priceOfTable3_Empanada);
}
void GameEconomy::PRICE_OF_TABLE_3_EMPANADA(int value) {
    store().setInt(GameConstants::priceOfTable3_Empanada, value);
}
int GameEconomy::PRICE_OF_TABLE_3_SOUP() const {
    return readOr(GameConstants::priceOfTable3_Soup, priceOfTable3_Soup);
}
void GameEconomy::PRICE_OF_TABLE_3_SOUP(int value) {
    store().setInt(GameConstants::priceOfTable3_Soup, value);
}
// The pie maker's time is kept under a name ending in Pie_CupMaker; search for that spelling to
// find its key and default.
int GameEconomy::TIMER_OF_TABLE_3_PIE_MAKER() const {
    return readOr(GameConstants::timerOfTable3_Pie_CupMaker, timerOfTable3_Pie_CupMaker);
}
void GameEconomy::TIMER_OF_TABLE_3_PIE_MAKER(int value) {
    store().setInt(GameConstants::timerOfTable3_Pie_CupMaker, value);
}
int GameEconomy::TIMER_OF_TABLE_3_CHICKEN_STEAMER() const {
    return readOr(GameConstants::timerOfTable3ChickenSteamer, timerOfTable3ChickenSteamer);
}
void GameEconomy::TIMER_OF_TABLE_3_CHICKEN_STEAMER(int value) {
    store().setInt(GameConstants::timerOfTable3ChickenSteamer, value);
}
// Key and member are spelled differently, timerOfTable3Juicer against timerOfTable3_Juicer; the
// ice cream timer below has the same difference.
int GameEconomy::TIMER_OF_TABLE_3_JUICER() const {
    return readOr(GameConstants::timerOfTable3Juicer, timerOfTable3_Juicer);
}
void GameEconomy::TIMER_OF_TABLE_3_JUICER(int value) {
    store().setInt(GameConstants::timerOfTable3Juicer, value);
}
int GameEconomy::TIMER_OF_TABLE_3_ICE_CREAM_MAKER() const {
    return readOr(GameConstants::timerOfTable3IceCream, timerOfTable3_IceCream);
}
void GameEconomy::TIMER_OF_TABLE_3_ICE_CREAM_MAKER(int value) {
    store().setInt(GameConstants::timerOfTable3IceCream, value);
}
// For the two fryers the cooking key has no "Cooking" in its name, whereas the burning key does
// say "Burning". The plain fryer name is thus the cooking time.
int GameEconomy::TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER() const {
    return readOr(GameConstants::timerOfTable3EmpanadaFryer, timerOfTable3EmpanadaFryer);
}
void GameEconomy::TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER(int value) {
    store().setInt(GameConstants::timerOfTable3EmpanadaFryer, value);
}
int GameEconomy::TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER() const {
    return readOr(GameConstants::timerOfTable3BurningEmpanadaFryer, timerOfTable3BurningEmpanadaFryer);
}
void GameEconomy::TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER(int value) {
    store().setInt(GameConstants::timerOfTable3BurningEmpanadaFryer, value);
}
int GameEconomy::TIMER_OF_COOKING_TABLE_3_FISH_FRYER() const {
    return readOr(GameConstants::timerOfTable3FishFryer, timerOfTable3FishFryer);
}
void GameEconomy::TIMER_OF_COOKING_TABLE_3_FISH_FRYER(int value) {
    store().setInt(GameConstants::timerOfTable3FishFryer, value);
}
int GameEconomy::TIMER_OF_BURNING_TABLE_3_FISH_FRYER() const {
    return readOr(GameConstants::timerOfTable3BurningFishFryer, timerOfTable3BurningFishFryer);
}
void GameEconomy::TIMER_OF_BURNING_TABLE_3_FISH_FRYER(int value) {
    store().setInt(GameConstants::timerOfTable3BurningFishFryer, value);
}
// The soup stove, unlike the fryers, spells out "Cooking" in its key and its member.
int GameEconomy::TIMER_OF_COOKING_TABLE_3_SOUP_STOVE() const {
    return readOr(GameConstants::timerOfTable3CookingSoupStove, timerOfTable3CookingSoupStove);
}
void GameEconomy::TIMER_OF_COOKING_TABLE_3_SOUP_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable3CookingSoupStove, value);
}
int GameEconomy::TIMER_OF_BURNING_TABLE_3_SOUP_STOVE() const {
    return readOr(GameConstants::timerOfTable3BurningSoupStove, timerOfTable3BurningSoupStove);
}
void GameEconomy::TIMER_OF_BURNING_TABLE_3_SOUP_STOVE(int value) {
    store().setInt(GameConstants::timerOfTable3BurningSoupStove, value);
}

// ---------------------------------------------------------------- current level

const std::string& GameEconomy::readerJsonData() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    // With a document, the reference points into it and is valid only as long as that document and
    // its text are.
    static const std::string none;
    return orderData ? orderData->text : none;
}

int GameEconomy::levelCount() const {
    // No document counts as zero levels, so callers can loop or compare without testing for a load
    // failure first.
    return orderData ? orderData->levelCount() : 0;
}

// The level number is passed on unchecked; what an unknown level gives is decided by the document.
// Without a document the answer is 0 for any level.
int GameEconomy::subLevelCount(int level) const {
    return orderData ? orderData->subLevelCount(level) : 0;
}

// Sub-levels are counted from 1. With three of them, 1 to 3 pass while 0 and 4 fail; when the
// count is 0 no number passes, which also covers a missing document.
bool GameEconomy::hasSubLevel(int level, int subLevel) const {
    return subLevel >= 1 && subLevel <= subLevelCount(level);
}

// Puts the targets and lists back to an empty level. It leaves levelNumber and subLevelNumber
// alone, so after a failed initializeData() they still show which level was asked for.
void GameEconomy::clearCurrentLevel() {
    targetTime = targetDishes = targetThumbsUp = targetCoins = 0;
    targetCustomerTime = sideTarget = gpNumber = 0;
    unlockItemNumbers.clear();
    levelDataList.clear();
    totalCustomerOfLevel = 0;
}

// Both arguments count from 1. On success the sub-level's data replaces that of the previous one;
// on failure the result is false and the level is left empty, so no old targets or customers
// survive under the new number.
bool GameEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
    levelDataList.clear();
    levelNumber = levelNumberFromLevel;
    // Kept counting from 0, while levelNumber beside it keeps counting from 1: a call with (2, 3)
    // stores levelNumber 2 and subLevelNumber 2. Add 1 before passing it back to this method or to
    // hasSubLevel().
    subLevelNumber = subLevelNumberFromLevel - 1;
    // Also protects the use of orderData below: with no document the sub-level count is 0, so this
    // test fails before the pointer is dereferenced.
    if (!hasSubLevel(levelNumberFromLevel, subLevelNumberFromLevel)) {
        clearCurrentLevel();
        return false;
    }
    // A local object of its own, which is why its lists can be moved out further down.
    SubLevelData e = orderData->subLevel(levelNumberFromLevel, subLevelNumberFromLevel);
    targetTime = e.time;
    targetDishes = e.dishes;
    targetThumbsUp = e.thumbsUp;
    // The coin target is twice the figure in the level data: 150 there becomes a target of 300.
    // The other targets are taken over unchanged.
    targetCoins = e.coins * 2;
    // Every sub-level's "Key" is read and dropped; the checker is what makes sure each one carries it.
    targetCustomerTime = e.customerTime;
    sideTarget = e.sideTargetNumber;
    gpNumber = e.gpNo;
    unlockItemNumbers = std::move(e.unlockItems);
    levelDataList = std::move(e.customers);
    // Counted from the member after the move, because e.customers has given up its contents by
    // then and its size could no longer be relied on.
    totalCustomerOfLevel = int(levelDataList.size());
    return true;
}
