#pragma once
// The achievement counters: one stored integer per achievement name, default 0. Like the economy's stock,
// reading a counter gives the stored value and writing ADDS to it (counters only ever grow):
//
//   AchievmentAndMissionHandler::FOOD_ON_FIRE(1);              // one more burnt item
//   int burnt = AchievmentAndMissionHandler::FOOD_ON_FIRE();
//
// The counters live in the preference store, so they count whether or not the service object of the first
// scene exists; that object is installed as a service and kept across scene loads.
#include <map>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Service.h"

class AchievmentAndMissionHandler : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(AchievmentAndMissionHandler)

    // The stored keys, which are also the achievement names the achievements page shows.
    static inline const std::string NON_STOP_COOKING_CHEF_KEY = "Nonstop Cooking Chef";
    static inline const std::string OUT_OF_COINS_KEY = "Out of Coins";
    static inline const std::string GOOD_DAY_KEY = "Good Day!";
    static inline const std::string BEING_LAZY_KEY = "Being Lazy";
    static inline const std::string CUSTOMER_SATISFACTION_KEY = "Customers Satisfaction";
    static inline const std::string CUSTOMER_BONUS_KEY = "Bonus Customer";
    static inline const std::string FOOD_ON_FIRE_KEY = "Food on Fire";
    static inline const std::string REWARDED_CHEF_KEY = "Rewarded Chef";
    static inline const std::string HOT_SUMMER_COLD_WINTER_KEY = "Hot Summer/Cold Winter";
    static inline const std::string FAMOUS_RESTAURANT_IN_TOWN_KEY = "Famous Restaurant in Town";
    static inline const std::string POPULAR_RESTAURANT_KEY = "Popular Restaurant";
    static inline const std::string DELICIOUS_CRABS_KEY = "Delicious Crabs";

    static int NON_STOP_COOKING_CHEF() { return read(NON_STOP_COOKING_CHEF_KEY); }
    static void NON_STOP_COOKING_CHEF(int add) { raise(NON_STOP_COOKING_CHEF_KEY, add); }
    static int OUT_OF_COINS() { return read(OUT_OF_COINS_KEY); }
    static void OUT_OF_COINS(int add) { raise(OUT_OF_COINS_KEY, add); }
    static int GOOD_DAY() { return read(GOOD_DAY_KEY); }
    static void GOOD_DAY(int add) { raise(GOOD_DAY_KEY, add); }
    static int BEING_LAZY() { return read(BEING_LAZY_KEY); }
    static void BEING_LAZY(int add) { raise(BEING_LAZY_KEY, add); }
    static int CUSTOMER_SATISFACTION() { return read(CUSTOMER_SATISFACTION_KEY); }
    static void CUSTOMER_SATISFACTION(int add) { raise(CUSTOMER_SATISFACTION_KEY, add); }
    static int CUSTOMER_BONUS() { return read(CUSTOMER_BONUS_KEY); }
    static void CUSTOMER_BONUS(int add) { raise(CUSTOMER_BONUS_KEY, add); }
    static int FOOD_ON_FIRE() { return read(FOOD_ON_FIRE_KEY); }
    static void FOOD_ON_FIRE(int add) { raise(FOOD_ON_FIRE_KEY, add); }
    static int REWARDED_CHEF() { return read(REWARDED_CHEF_KEY); }
    static void REWARDED_CHEF(int add) { raise(REWARDED_CHEF_KEY, add); }
    static int HOT_SUMMER_COLD_WINTER() { return read(HOT_SUMMER_COLD_WINTER_KEY); }
    static void HOT_SUMMER_COLD_WINTER(int add) { raise(HOT_SUMMER_COLD_WINTER_KEY, add); }
    static int FAMOUS_RESTAURANT_IN_TOWN() { return read(FAMOUS_RESTAURANT_IN_TOWN_KEY); }
    static void FAMOUS_RESTAURANT_IN_TOWN(int add) { raise(FAMOUS_RESTAURANT_IN_TOWN_KEY, add); }
    static int POPULAR_RESTAURANT() { return read(POPULAR_RESTAURANT_KEY); }
    static void POPULAR_RESTAURANT(int add) { raise(POPULAR_RESTAURANT_KEY, add); }
    static int DELICIOUS_CRABS() { return read(DELICIOUS_CRABS_KEY); }
    static void DELICIOUS_CRABS(int add) { raise(DELICIOUS_CRABS_KEY, add); }

    void awake() override;
    void onDestroy() override;

    // A level run tallies its counters in memory from its start and stores them with its result, in the
    // result's commit, rather than one commit per served customer; reads include what is tallied. A run
    // killed before its end loses its tallies, as it loses its coins.
    static void tallyUntilStored();
    // Adds the tallies to the stored counters (call inside the result's StoreTransaction) and stops
    // tallying; nothing to do when nothing is tallied.
    static void storeTallies();

  private:
    static int read(const std::string& key);
    static void raise(const std::string& key, int add);
    static inline bool tallying_ = false;
    static inline std::map<std::string, int> tallies_;
};
