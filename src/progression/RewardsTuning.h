#pragma once
// The numbers and texts a designer tunes for the daily wheel, the cup-cake oven, the gift boxes and the
// achievements page, in one place.
#include <string>
#include <vector>

namespace rewards_tuning {

// ---- daily wheel ----
// A free spin a day; a paid spin costs about what two completed sub-levels pay in gems.
inline constexpr int spinCooldownMinutes = 24 * 60;
inline constexpr int spinPriceGems = 10;
// Prize pictures and the amounts the claim dialog shows, in prize order (see SpinWheel::prizeAmounts).
inline const std::vector<std::string> prizeSprites = {
    "icon_extra_customer", "boost_auto_serve",   "icon_extra_time", "icon_second_chance",
    "boost_double_coins",  "boost_instant_cook", "boost_no_burn",   "boost_no_angry"};
inline const std::vector<std::string> prizeNames = {"Extra Customers", "Auto Serve",     "Extra Time",
                                                    "Second Chance",   "Double Coins",   "Instant Cooking",
                                                    "No Burning",      "Happy Customers"};
inline const std::vector<int> prizeShownAmounts = {2, 1, 2, 2, 1, 1, 1, 1};

// ---- cup-cake oven ----
// Two hours a batch: about one batch per play session, a few cup-cakes for the hardest levels.
inline constexpr int ovenBatchMinutes = 120;
inline constexpr int ovenUpgradePriceGems = 20;
inline constexpr int ovenInstantDeliveryGems = 8;

// ---- gift boxes ----
// A gift box holds the stones behind a key gate and opens with that gate's keys (the level map file's
// "Required Keys"), so a box never asks for more keys than the gate it stands for and never blocks a
// player who could play on. The first gate of the map stays a plain gate, so a new player meets a locked
// stone and its explanation before the first box; every later gate inside a kitchen is a box (a kitchen's
// own first level is its world gate, never a box).
inline constexpr int firstGateWithAGift = 2;

// ---- achievements ----
struct AchievementEntry {
    std::string name; // also the counter's key
    std::string description;
    float total;
    int gems, coins;
};
// The coins are a pat on the back, a few hundred: an upgrade is earned in the kitchen, not on this page.
// Only counters the game raises: "Nonstop Cooking Chef" and "Delicious Crabs" have no event behind them
// and stay off the page.
inline const std::vector<AchievementEntry> achievements = {
    {"Good Day!", "Fully serve 25 customers", 25, 5, 100},
    {"Bonus Customer", "Fully serve 100 customers", 100, 10, 250},
    {"Famous Restaurant in Town", "Fully serve 250 customers", 250, 20, 500},
    {"Popular Restaurant", "Fully serve 500 customers", 500, 40, 400},
    {"Hot Summer/Cold Winter", "Serve 50 drinks", 50, 8, 150},
    {"Customers Satisfaction", "Earn 1000 combo coins", 1000, 10, 150},
    {"Rewarded Chef", "Earn 5000 combo coins", 5000, 25, 200},
    {"Food on Fire", "Burn food 10 times", 10, 3, 50},
    {"Being Lazy", "Let 10 customers walk out", 10, 3, 50},
    {"Out of Coins", "Bin food 5 times with 0 coins", 5, 2, 50},
};

} // namespace rewards_tuning
