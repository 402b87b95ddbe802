/*
 * Holds the fixed data of the boosts and the lookups over it. Each row ties a boost's numbers,
 * preference keys, price and texts to the GameEconomy members that read, raise and lower its
 * stock, so other code can handle a boost through its row without a switch per kind. Rows stand in
 * power-up order, which lets callers index them directly, while boostByNumber searches by the
 * other numbering.
 */
#include "boosts/BoostTable.h"

#include "boosts/RecommendedBoosts.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace {

using G = GameConstants;
using E = GameEconomy;

// Expands to three initialisers in the order BoostKind declares them: stock, addStock,
// subtractStock. Getter and adder share one overloaded name, so the casts choose which overload's
// address is taken.
#define STOCK(name)                                                                                          \
    static_cast<int (E::*)() const>(&E::SET_GET_TOTAL_##name),                                               \
        static_cast<void (E::*)(int)>(&E::SET_GET_TOTAL_##name), &E::SUBTRACT_TOTAL_##name

} // namespace

const std::vector<BoostKind>& boostKinds() {
    // Built once on the first call and constant afterwards, so pointers to its rows stay valid for
    // callers that keep them. The unlock number in a row is one below the level its locked text
    // names: 14 goes with "Level 15".
    static const std::vector<BoostKind> kinds = {
        {0, 3, 2, "NoAngryCustomerBoost", G::noAngryCustomer, G::noAngryCustomerBoostFirstUse, 14,
         E::priceOfNoAngryBoostPack, STOCK(BOOST_NO_CUSTOMER_ANGRY), &E::noAngryBoostPack, "boost_no_angry",
         "Happy Customers", "Customers wait patiently for the whole level: nobody gets angry.",
         "Happy Customers unlocks at Level 15"},
        {1, 2, 1, "SaveBurnBoost", G::noBurnStove, G::noBurnBoostFirstUse, 11, E::priceOfNoBurntBoostPack,
         STOCK(BOOST_NO_BURN), &E::noBurntBoostPack, "boost_no_burn", "No Burning",
         "Nothing burns on the stoves for the whole level.", "No Burning unlocks at Level 12"},
        {2, 1, 0, "InstantCookBoost", G::instantCooking, G::instantCookBoostFirstUse, 9,
         E::priceOfInstantBoostPack, STOCK(BOOST_INSTANT_COOK), &E::instantBoostPack, "boost_instant_cook",
         "Instant Cooking", "Food cooks and machines finish at once for the whole level.",
         "Instant Cooking unlocks at Level 10"},
        {3, 4, 3, "DoubleCoinsBoost", G::doubleCoins, G::doubleCoinsBoostFirstUse, 17,
         E::priceOfDoubeleCoinsBoostPack, STOCK(BOOST_DOUBLE_COINS), &E::doubeleCoinsBoostPack,
         "boost_double_coins", "Double Coins", "Every coin a customer pays counts twice this level.",
         "Double Coins unlocks at Level 18"},
        {4, 5, 6, "AutoServeCustomerBoost", G::autoServeCustomers, G::autoServeBoostFirstUse, 19,
         E::priceOfAutoServeBoostPack, STOCK(BOOST_AUTO_SERVE_CUSTOMER), &E::autoServeBoostPack,
         "boost_auto_serve", "Auto Serve", "Finished dishes and drinks go to their customer by themselves.",
         "Auto Serve unlocks at Level 20"},
    };
    return kinds;
}

// The two numberings differ, so this searches instead of indexing: boostNumber 1 finds the row at
// index 2, instant cook.
const BoostKind* boostByNumber(int boostNumber) {
    for (const BoostKind& kind : boostKinds())
        if (kind.boostNumber == boostNumber) return &kind;
    return nullptr;
}

// Keeps the order of the recommendation table; a boost without entries gives an empty list.
std::vector<std::string> recommendedLevelsOf(int powerUpNumber) {
    std::vector<std::string> levels;
    for (const RecommendedBoost& r : kRecommendedBoosts)
        if (r.powerUpNumber == powerUpNumber) levels.emplace_back(r.levelText);
    return levels;
}
