// The map's player actions on a real save, killed at every write: a child plays the action on the map and
// dies at its k-th write to the file, for k = 0, 1, 2, ... until it gets through. Whatever moment the kill
// lands, the save holds a state the action passes through as a whole (before it, after it, or between two
// of its steps), never half of one: no key flagged as counted but missing from the count, no price paid for
// nothing.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "MapFixture.h"
#include "boosts/Shop.h"
#include "platform/SqlitePreferenceStore.h"
#include "progression/CupCakeHandler.h"
#include "progression/EnergyHandler.h"
#include "progression/SpinWheel.h"
#include "state/GameEconomy.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"
#include "upgrades/UpgradeWindows.h"

using engine::PreferenceStore;

namespace {

constexpr int kKilled = 9;
constexpr int kFinished = 0;

using Snapshot = std::map<std::string, int>;

Snapshot snapshot(PreferenceStore& store, const std::vector<std::string>& keys) {
    Snapshot values;
    for (const std::string& key : keys)
        values[key] = store.getInt(key, -1);
    return values;
}

std::string describe(const Snapshot& s) {
    std::ostringstream out;
    for (const auto& [key, value] : s)
        out << key << "=" << value << " ";
    return out.str();
}

struct MapActionsOnDisk;

struct Action {
    const char* name;
    std::function<void(PreferenceStore&)> arrange;  // the save before the game starts
    std::function<void(MapActionsOnDisk&)> prepare; // what comes before the action (no kill there)
    // The action; it calls `step()` between its steps, where the save may rest whole.
    std::function<void(MapActionsOnDisk&, const std::function<void()>& step)> act;
    std::vector<std::string> keys;
};

struct MapActionsOnDisk : MapFixture {
    std::string path;
    std::unique_ptr<PreferenceStore> file;

    // Starts the map over the file (the store the game opened at start is replaced before the scene is
    // built, so the map reads and writes the file).
    void startOnFile() {
        startMap([this](PreferenceStore&) { engine::setPrefs(file.get()); });
    }

    // In the child: prepares, then acts, dying at the `killAt`-th write of the action (never when -1).
    // Without a kill it records the save after each step in `<path>.steps`.
    [[noreturn]] void playAndDieAt(const Action& action, int killAt) {
        faulty_files::Faults faults;
        file = engine::openSqliteStore(path, faulty_files::name).store;
        if (!file) _exit(3);
        action.prepare(*this);
        const int first = faults.writes();
        if (killAt >= 0)
            faults.beforeWrite = [first, killAt](int write) {
                if (write == first + killAt) _exit(kKilled);
            };
        std::ofstream steps;
        if (killAt < 0) steps.open(path + ".steps");
        auto step = [&] {
            if (killAt < 0) steps << describe(snapshot(*file, action.keys)) << "\n";
        };
        step();
        action.act(*this, step);
        step();
        steps.close();
        engine::setPrefs(nullptr);
        _exit(kFinished);
    }

    int runChild(const Action& action, int killAt) {
        const pid_t child = fork();
        if (child == 0) playAndDieAt(action, killAt);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// A returning player past the first-run gifts, with energy, gems and coins, three levels done with their
// keys counted and spun.
void returning(PreferenceStore& p) {
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::isCandiesGivenByDefault, 1);
    p.setInt(GameConstants::energyDownStatus, 5);
    p.setInt(GameConstants::totalEnergy, 5);
    p.setInt(GameConstants::totalGems, 200);
    p.setInt(GameConstants::totalCoins, 5000);
    p.setInt(GameConstants::levelNumber, 3);
    p.setInt(GameConstants::keyValue, 3);
    for (int n = 1; n <= 3; ++n) {
        p.setInt(GameConstants::subLevelKey(n), 3);
        p.setInt(GameConstants::spinKey(n), 1);
        p.setInt(GameConstants::keyGotKey(n), 1);
        p.setInt(GameConstants::keyAddedKey(n), 1);
    }
}

// The day's spin is taken, so the wheel does not open by itself over the action.
void noFreeSpin(PreferenceStore& p) {
    p.setInt(GameConstants::isTimerRunningForSpinWheel, 1);
    p.setInt(GameConstants::spinWheelTimeToStore, 24 * 3600);
    p.setString(GameConstants::spinWheelTimeInMiliSecondsToStore,
                engine::formatInstant(engine::SystemClock().nowMilliseconds()));
}

} // namespace

TEST_F(MapActionsOnDisk, AKillAtAnyWriteOfAnActionLeavesItWholeOrNotBegun) {
    const Action actions[] = {
        {"the map counts a key earned on the last visit",
         [](PreferenceStore& p) {
             returning(p);
             noFreeSpin(p);
             p.setInt(GameConstants::levelNumber, 4);
             p.setInt(GameConstants::subLevelKey(4), 1);
             p.setInt(GameConstants::spinKey(4), 1);
             p.setInt(GameConstants::keyGotKey(4), 1);
         },
         [](MapActionsOnDisk&) {},
         [](MapActionsOnDisk& t, auto&) { t.startOnFile(); },
         {GameConstants::keyValue, GameConstants::keyAddedKey(4)}},
        {"the key spinner of a first visit",
         [](PreferenceStore& p) {
             returning(p);
             noFreeSpin(p);
         },
         [](MapActionsOnDisk& t) {
             t.startOnFile();
             t.tapOn(t.stone(4)->gameObject());
         },
         [](MapActionsOnDisk& t, auto&) {
             SpinnerKey* spinner = t.map()->KeyWheelSpinner->getComponent<SpinnerKey>();
             t.tapOn(spinner->spin_btn->gameObject(), 6.5);
         },
         {GameConstants::spinKey(4), GameConstants::keyNumberKey(4)}},
        {"a free daily spin and its claim",
         [](PreferenceStore& p) { returning(p); },
         [](MapActionsOnDisk& t) {
             t.startOnFile();
             t.run(SpinWheel::popUpRestSeconds + 1);
         },
         [](MapActionsOnDisk& t, const std::function<void()>& step) {
             SpinWheel* wheel = t.app().engine().findComponent<SpinWheel>();
             t.tapOn(wheel->spinButton->gameObject(), 0.1);
             step(); // paid for (the day's spin), its prize owed
             t.run(SpinWheel::turnSeconds + SpinWheel::stopPauseSeconds + 1);
             step();
             t.tapOn(wheel->collectButton->gameObject(), SpinWheel::closeDelaySeconds + 0.5);
         },
         {GameConstants::isTimerRunningForSpinWheel, SpinWheel::pendingPrizeKey, GameConstants::totalGems,
          GameConstants::totalCoins, GameConstants::is_first_time_daily_reward,
          GameConstants::numberOfInstantCookBoosts, GameConstants::numberOfCustomerBoosts,
          GameConstants::numberOfDoubleCoinsBoosts, GameConstants::numberOfNoBurnBoosts,
          GameConstants::numberOfAutoServeCustomerBoosts, GameConstants::numberOfSecondChance,
          GameConstants::numberOfExtraVailableTime, GameConstants::numberOfExtraVailableCustomers,
          GameConstants::totalEnergy}},
        {"an upgrade bought with coins",
         [](PreferenceStore& p) {
             returning(p);
             noFreeSpin(p);
         },
         [](MapActionsOnDisk& t) {
             t.startOnFile();
             UpgradeWindows* windows = t.app().engine().findComponent<UpgradeWindows>(true);
             windows->clickOnUpgradeButton(0);
             t.run(0.5);
             for (const auto& tile : windows->upgradeItemsManager->upgradeItems)
                 if (tile && std::string(tile->row().className) == "Table1_Steak_StoveUpgrade")
                     t.tapOn(tile->priceInfo.get());
         },
         [](MapActionsOnDisk& t, auto&) { t.tapOn(t.find("BuyButton"), 1.0); },
         {GameConstants::totalCoins, GameConstants::unlockTable1SteakStoves,
          "timerOfTable1CookingPattyStove_", "timerOfTable1BurningPattyStove_"}},
        {"energy bought with gems",
         [](PreferenceStore& p) {
             returning(p);
             noFreeSpin(p);
             p.setInt(GameConstants::totalEnergy, 2);
             p.setInt(GameConstants::energyDownStatus, 2);
         },
         [](MapActionsOnDisk& t) {
             t.startOnFile();
             t.app().engine().findComponent<EnergyHandler>()->clickOnBuyEnergyDialogue();
             t.run(0.5);
         },
         [](MapActionsOnDisk& t, auto&) {
             EnergyHandler* energy = t.app().engine().findComponent<EnergyHandler>();
             t.tapOn(energy->buyButtonOfBuyEnergy.get(), 1.0);
         },
         {GameConstants::totalGems, GameConstants::totalEnergy, GameConstants::isTimerRunningForEnergy}},
        {"a boost pack bought in the shop",
         [](PreferenceStore& p) {
             returning(p);
             noFreeSpin(p);
         },
         [](MapActionsOnDisk& t) { t.startOnFile(); },
         [](MapActionsOnDisk& t, auto&) {
             t.app().engine().findComponent<Shop>(true)->buyNoBurntBoost(40);
             t.run(0.5);
         },
         {GameConstants::totalGems, GameConstants::numberOfNoBurnBoosts}},
        {"the oven's batch bought at once with gems, then collected",
         [](PreferenceStore& p) {
             returning(p);
             noFreeSpin(p);
         },
         [](MapActionsOnDisk& t) { t.startOnFile(); },
         [](MapActionsOnDisk& t, const std::function<void()>& step) {
             CupCakeHandler* oven = t.app().engine().findComponent<CupCakeHandler>(true);
             ASSERT_TRUE(oven->buyInstantDelivery());
             t.run(0.5);
             step(); // paid for, the batch waits to be collected
             oven->collectCupCakes();
             t.run(0.5);
         },
         {GameConstants::totalGems, GameConstants::totalCupCakes,
          GameConstants::isTimerRunningForCupCakeMaker, GameConstants::cupCakeMakerTimeToStore}},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        test_support::TempDir dir("map-actions");
        path = (dir.path() / "preferences.sqlite").string();
        engine::openSqliteStore(path).store->setInt("LevelNumber", 0); // a save to start from
        {
            engine::StoreOpenResult opened = engine::openSqliteStore(path);
            action.arrange(*opened.store);
        }
        // Unkilled, the child records the save before the action, between its steps and after it.
        ASSERT_EQ(runChild(action, -1), kFinished);
        std::vector<std::string> whole;
        {
            std::ifstream steps(path + ".steps");
            for (std::string line; std::getline(steps, line);)
                whole.push_back(line);
        }
        ASSERT_GE(whole.size(), 2u);
        ASSERT_NE(whole.back(), whole.front()) << "the action changed nothing";

        int kills = 0;
        for (int killAt = 0;; ++killAt) {
            ASSERT_LT(killAt, 400) << "the action never got through";
            std::filesystem::remove(path);
            std::filesystem::remove(path + "-wal");
            std::filesystem::remove(path + "-shm");
            {
                engine::StoreOpenResult opened = engine::openSqliteStore(path);
                action.arrange(*opened.store);
            }
            const int ended = runChild(action, killAt);
            engine::StoreOpenResult opened = engine::openSqliteStore(path);
            const std::string found = describe(snapshot(*opened.store, action.keys));
            EXPECT_NE(std::find(whole.begin(), whole.end(), found), whole.end())
                << "killed at write " << killAt << ": " << found;
            if (ended == kFinished) break;
            ASSERT_EQ(ended, kKilled);
            ++kills;
        }
        EXPECT_GT(kills, 0);
    }
}
