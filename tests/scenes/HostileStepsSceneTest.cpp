// Every kitchen over a save whose upgrade steps, coin steps, prices and timers were edited to the ends of
// the integer: under the sanitizers the level starts and customers come as at the nearest real step.
#include <climits>
#include <fstream>
#include <iterator>
#include <string>

#include "kitchen/Table.h"
#include "state/GameConstants.h"
#include "support/KitchenSceneFixture.h"
#include "upgrades/UpgradeRows.h"

namespace {

struct HostileSteps : test_support::KitchenSceneFixture {};

std::string shippedLevels() {
    std::ifstream in(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(HostileSteps, EveryKitchenStartsItsLevelWithStepsAtTheIntegerEnds) {
    struct Case {
        const char* scene;
        int level;
    };
    for (const int hostile : {INT_MAX, INT_MIN}) {
        for (const Case c : {Case{"Kitchen 1", 12}, Case{"Kitchen 2", 32}, Case{"Kitchen 3", 62}}) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(hostile));
            store = engine::makeMemoryStore();
            store->setInt(GameConstants::levelNumber, c.level - 1);
            for (const UpgradeRow& row : upgradeRows()) {
                store->setInt(row.key, hostile);
                store->setInt(GameConstants::coinsUpgradedKey(row.key), hostile);
            }
            for (const char* key :
                 {"priceOfTable1Steak_", "priceOfTable2_Lobster_", "priceOfTable3_Pie_",
                  "timerOfTable1JuicerMachine_", "timerOfTable2Jug_", "timerOfTable3_Pie_CupMaker_"})
                store->setInt(key, hostile);
            loadKitchen(c.scene, shippedLevels(), c.level);
            run(30);
            EXPECT_FALSE(waitingCustomers().empty());
            TearDown();
        }
    }
}
