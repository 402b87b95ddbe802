#include "state/StoredRanges.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "state/GameConstants.h"
#include "state/Progress.h"

namespace {

using G = GameConstants;

// The level file's last level stands for this `high`, which depends on the file the game runs with.
constexpr int kLastLevel = -1;

struct Range {
    int low, high;
};

// A family of composed keys: those that begin with `prefix` and end with `suffix`.
struct Family {
    std::string prefix, suffix;
    Range range;
};

constexpr Range kFlag{0, 1};
// Stocks may dip below zero by the economy's own arithmetic (a level failed on no energy); they are held
// only far from the ends, where negating or adding to them would overflow.
constexpr Range kStock{-kMostOfAStock, kMostOfAStock};
constexpr Range kCount{0, kMostOfAStock};
constexpr Range kStep{0, 2};
// Countdowns never run longer than a day; their owners hold them to their own lengths too.
constexpr Range kCountdownSeconds{0, 24 * 3600};

class GameStoredRanges final : public engine::StoredRanges {
  public:
    GameStoredRanges() {
        for (const std::string* key :
             {&G::totalCoins, &G::totalGems, &G::totalEnergy, &G::totalCupCakes, &G::totalCandies,
              &G::numberOfInstantCookBoosts, &G::numberOfCustomerBoosts, &G::numberOfDoubleCoinsBoosts,
              &G::numberOfAutoServeCustomerBoosts, &G::numberOfNoBurnBoosts,
              &G::numberOfExtraVailableCustomers, &G::numberOfExtraVailableTime, &G::numberOfSecondChance,
              &G::energyDownStatus})
            exact_[*key] = kStock;
        for (const std::string* key : {&G::adsCounter, &G::dialogueCounter, &G::adsCounterGameComplete})
            exact_[*key] = kCount;
        for (const std::string& name : G::achievementNames)
            exact_[name] = kCount;
        for (const std::string* key : {&G::noAngryCustomer,
                                       &G::noBurnStove,
                                       &G::instantCooking,
                                       &G::doubleCoins,
                                       &G::autoServeCustomers,
                                       &G::noBurnBoostFirstUse,
                                       &G::instantCookBoostFirstUse,
                                       &G::noAngryCustomerBoostFirstUse,
                                       &G::autoServeBoostFirstUse,
                                       &G::doubleCoinsBoostFirstUse,
                                       &G::shouldTargetScreenOn,
                                       &G::coinsAndGemsAnimationPlay,
                                       &G::soundStatus,
                                       &G::musicStatus,
                                       &G::isTimerRunningForEnergy,
                                       &G::isEnergyTimeInMiliSecondsStoreForDifference,
                                       &G::firstTimeGiveAssets,
                                       &G::isTimerRunningForSpinWheel,
                                       &G::isTimerRunningForCupCakeMaker,
                                       &G::isCupCakeMakerStartMAking,
                                       &G::isCandiesGivenByDefault,
                                       &G::hasAgreedWithPrivacy,
                                       &G::callRateDialogue,
                                       &G::isComingDialogueShown_80})
            exact_[*key] = kFlag;
        exact_[G::levelNumber] = {0, kLastLevel};
        exact_[G::keyValue] = {0, kLastLevel};
        exact_[G::selectedLevelNumber] = {0, kLastLevel};
        exact_[G::selectedSubLevelNumber] = {0, 4}; // 4: the level's three sub-levels are done
        exact_[G::is_first_time_daily_reward] = {0, 2};
        exact_[G::deliveryOfCupCakes] = {0, 1000};
        exact_[G::numberOFDeliveryOfCupCakes] = {0, 1000};
        exact_[G::lifeRestoreStatus] = {0, 1000};
        for (const std::string* key :
             {&G::energyTimeToStore, &G::spinWheelTimeToStore, &G::cupCakeMakerTimeToStore})
            exact_[*key] = kCountdownSeconds;

        families_ = {
            {G::levelNumber + G::subLevels, "", {0, 3}},
            {G::keyGot, "", kFlag}, // the earned key, and whether it was counted ("isAdded of")
            {G::Level, G::is_spin, kFlag},
            {G::Level, G::key_number, {0, 2}},
            {G::giftOpenStatus, "", kFlag},
            {G::unlockItemsStatus, "", kFlag},
            {G::tutorialLevel1Status, "", kFlag},
            {G::runtutorialForSideTarget, "", kFlag},
            {G::levelUpgradeClicked, "", kFlag},
            // Every tutorial flag, the joined ones too: shown is 1, or 4 for the tikka stove's steps.
            {"", "TutorialPlayed", {0, 4}},
            {G::coinsUpgraded, "", kStep},
            {"UPGRADE_TABLE_", "", kStep},
            {"UNLOCK_TABLE_", "", kStep},
            {"priceOf", "", {0, 1'000'000}},
            {"timerOf", "", {0, 3600}},
        };
    }

    bool rangeOf(const std::string& key, int& low, int& high) const override {
        const Range* range = find(key);
        if (!range) return false;
        low = range->low;
        high = range->high == kLastLevel ? progress::lastLevel() : range->high;
        return true;
    }

  private:
    const Range* find(const std::string& key) const {
        if (const auto found = exact_.find(key); found != exact_.end()) return &found->second;
        for (const Family& family : families_)
            if (key.size() >= family.prefix.size() + family.suffix.size() && key.starts_with(family.prefix) &&
                key.ends_with(family.suffix))
                return &family.range;
        return nullptr;
    }

    std::unordered_map<std::string, Range> exact_;
    std::vector<Family> families_;
};

} // namespace

const engine::StoredRanges& gameStoredRanges() {
    static const GameStoredRanges ranges;
    return ranges;
}
