// Hostile values in a save (hand-edited, damaged, left by an older build) read within their key's range
// for every family of keys, once the game's table is installed; absent keys keep the caller's default,
// values in range are untouched, and each key is reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/StoredRanges.h"

namespace {

// The game's table is installed by the economy, which reads the shipped level file.
struct HostileSave : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<engine::Engine> e;
    int lastLevel = 0;

    void SetUp() override {
        engine::setPrefs(store.get());
        auto file = checkLevelFile(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json").document;
        ASSERT_NE(file, nullptr);
        lastLevel = file->levelCount();
        e = std::make_unique<engine::Engine>();
        engine::createObject("GameEconomy")->addComponent<GameEconomy>(file);
    }
    void TearDown() override {
        e.reset();
        engine::setPrefs(nullptr);
    }
};

constexpr int kLast = -7; // stands for the level file's last level in the table below

} // namespace

TEST_F(HostileSave, EveryKeyFamilyReadsWithinItsRange) {
    struct Family {
        const char* what;
        std::string key;
        int low, high;
    };
    const Family families[] = {
        {"progress", GameConstants::levelNumber, 0, kLast},
        {"keys held", GameConstants::keyValue, 0, kLast},
        {"the selected level", GameConstants::selectedLevelNumber, 0, kLast},
        {"sub-levels of a level", GameConstants::subLevelKey(7), 0, 3},
        {"a level's key", GameConstants::keyGotKey(12), 0, 1},
        {"a key counted", GameConstants::keyAddedKey(12), 0, 1},
        {"a key spin", GameConstants::spinKey(3), 0, 1},
        {"the key spin's sub-level", GameConstants::keyNumberKey(3), 0, 2},
        {"coins", GameConstants::totalCoins, -kMostOfAStock, kMostOfAStock},
        {"gems", GameConstants::totalGems, -kMostOfAStock, kMostOfAStock},
        {"energy", GameConstants::totalEnergy, -kMostOfAStock, kMostOfAStock},
        {"cup-cakes", GameConstants::totalCupCakes, -kMostOfAStock, kMostOfAStock},
        {"a boost stock", GameConstants::numberOfNoBurnBoosts, -kMostOfAStock, kMostOfAStock},
        {"second chances", GameConstants::numberOfSecondChance, -kMostOfAStock, kMostOfAStock},
        {"an achievement counter", GameConstants::Food_on_Fire, 0, kMostOfAStock},
        {"an upgrade step", GameConstants::upgradeTable1JuicerMachine, 0, 2},
        {"an unlock step", GameConstants::unlockTable1SteakStoves, 0, 2},
        {"a product's coin step", GameConstants::coinsUpgradedKey(GameConstants::upgradeTable1JuicerMachine),
         0, 2},
        {"an upgraded price", "priceOfTable1Steak_", 0, 1'000'000},
        {"an upgraded timer", "timerOfTable1CookingPattyStove_", 0, 3600},
        {"a boost switched on", GameConstants::doubleCoins, 0, 1},
        {"a tutorial flag", GameConstants::table1SteakToturial, 0, 4},
        {"a joined tutorial flag", GameConstants::table1SteakToturial + GameConstants::table1RotiToturial, 0,
         4},
        {"a countdown running", GameConstants::isTimerRunningForSpinWheel, 0, 1},
        {"seconds left on a countdown", GameConstants::spinWheelTimeToStore, 0, 24 * 3600},
        {"seconds left on the energy refill", GameConstants::energyTimeToStore, 0, 24 * 3600},
        {"the first daily spin", GameConstants::is_first_time_daily_reward, 0, 2},
        {"a gift opened", GameConstants::giftOpenStatus + "3", 0, 1},
        {"an object unlocked", GameConstants::unlockItemsStatus + "Steak", 0, 1},
        {"the sound switch", GameConstants::soundStatus, 0, 1},
    };
    testing::internal::CaptureStderr();
    for (const Family& f : families) {
        SCOPED_TRACE(f.what);
        const int high = f.high == kLast ? lastLevel : f.high;
        if (!store->hasKey(f.key)) { // the economy's first-run defaults wrote some
            EXPECT_EQ(store->getInt(f.key, -3), -3) << "an absent key keeps the caller's default";
        }
        for (const int hostile : {INT_MIN, INT_MIN + 1, -5, -1, high + 1, INT_MAX - 1, INT_MAX}) {
            store->setInt(f.key, hostile);
            EXPECT_EQ(store->getInt(f.key), std::clamp(hostile, f.low, high)) << hostile;
        }
        for (const int fine : {f.low, high}) {
            store->setInt(f.key, fine);
            EXPECT_EQ(store->getInt(f.key), fine);
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    for (const std::string& key : {GameConstants::keyNumberKey(3), GameConstants::giftOpenStatus + "3"}) {
        const size_t first = log.find("\"" + key + "\" holds");
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find("\"" + key + "\" holds", first + 1), std::string::npos)
            << "reported once: " << key;
    }
}

// Keys outside every family are the store's to keep as they are: texts, the first-use counters of the
// reminders, keys of a later version.
TEST_F(HostileSave, KeysOutsideTheTableAreReadAsStored) {
    for (const char* key : {"spinWheelPendingPrize", "SomeKeyOfALaterVersion", "Claimed_Good Day!"}) {
        store->setInt(key, INT_MIN);
        EXPECT_EQ(store->getInt(key), INT_MIN) << key;
    }
}
