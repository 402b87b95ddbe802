// A completed level's result on a real save: the controller's pay and the progress the result dialog
// records land as one unit. A child process ends a level and is killed at one write to the file after
// another; whatever moment the kill lands, the save holds the whole result or none of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

#include "kitchen/hud/HudFixture.h"
#include "kitchen/hud/UiMAnager.h"
#include "platform/SqlitePreferenceStore.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameConstants.h"
#include "support/FaultyFileSystem.h"

using namespace hud_test;

namespace {

constexpr int kKilled = 9;
constexpr int kFinished = 0;

// What a level's end changes, read back from the file.
struct Progress {
    int coins, gems, levelNumber, subLevels, key;
    auto tie() const { return std::tie(coins, gems, levelNumber, subLevels, key); }
    bool operator==(const Progress& other) const { return tie() == other.tie(); }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "coins " << p.coins << ", gems " << p.gems << ", LevelNumber " << p.levelNumber
               << ", sub-levels " << p.subLevels << ", key " << p.key;
}

constexpr int kLevel = 4;

Progress readProgress(const std::string& path) {
    engine::StoreOpenResult opened = engine::openSqliteStore(path);
    engine::PreferenceStore& s = *opened.store;
    return {s.getInt(GameConstants::totalCoins), s.getInt(GameConstants::totalGems),
            s.getInt(GameConstants::levelNumber), s.getInt(GameConstants::subLevelKey(kLevel)),
            s.getInt(GameConstants::keyGotKey(kLevel))};
}

struct LevelEndOnDisk : HudFixture {
    std::string path;

    void SetUp() override {}
    void TearDown() override {}

    // In the child: the kitchen over the save at `path`, at the end of sub-level 2 of level 4; dies at the
    // `killAt`-th write of the level's end, or finishes.
    [[noreturn]] void endLevelAndDieAt(int killAt, int ratingAfter) {
        faulty_files::Faults faults;
        store = engine::openSqliteStore(path, faulty_files::name).store;
        HudFixture::SetUp();
        store->setInt(GameConstants::dialogueCounter, ratingAfter);
        table->levelNumber = kLevel;
        table->subLevelNumber = 1;
        table->currentCoins = 50;
        table->targetLKeys = 1;
        const int first = faults.writes();
        faults.beforeWrite = [first, killAt](int write) {
            if (write == first + killAt) _exit(kKilled);
        };
        table->levelCompleted();
        _exit(kFinished);
    }
};

TEST_F(LevelEndOnDisk, AKillAtAnyWriteLeavesTheWholeResultOrNone) {
    // The rating dialog that every sixth completion asks first must not hold the progress back.
    for (int ratingAfter : {0, 5}) {
        SCOPED_TRACE(ratingAfter == 5 ? "the rating dialog comes first" : "the result dialog");
        char pattern[] = "/tmp/spice-level-end-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        path = std::string(pattern) + "/preferences.sqlite";
        {
            engine::StoreOpenResult opened = engine::openSqliteStore(path);
            opened.store->setInt(GameConstants::totalCoins, 100);
            opened.store->setInt(GameConstants::totalGems, 10);
            opened.store->setInt(GameConstants::levelNumber, kLevel - 1);
            opened.store->setInt(GameConstants::subLevelKey(kLevel), 1);
        }
        const Progress before = readProgress(path);
        const Progress after{150, 13, kLevel, 2, 1};

        int kills = 0;
        for (int killAt = 0;; ++killAt) {
            ASSERT_LT(killAt, 200) << "the level's end never finished";
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) endLevelAndDieAt(killAt, ratingAfter);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status)) << "at write " << killAt;
            const Progress stored = readProgress(path);
            if (WEXITSTATUS(status) == kFinished) {
                EXPECT_EQ(stored, after);
                break;
            }
            ASSERT_EQ(WEXITSTATUS(status), kKilled);
            ++kills;
            EXPECT_TRUE(stored == before || stored == after)
                << "killed at write " << killAt << ": " << stored;
            // The next child starts from the save as it was before the level ended.
            if (!(stored == before)) {
                engine::StoreOpenResult opened = engine::openSqliteStore(path);
                opened.store->setInt(GameConstants::totalCoins, before.coins);
                opened.store->setInt(GameConstants::totalGems, before.gems);
                opened.store->setInt(GameConstants::levelNumber, before.levelNumber);
                opened.store->setInt(GameConstants::subLevelKey(kLevel), before.subLevels);
                opened.store->setInt(GameConstants::keyGotKey(kLevel), before.key);
            }
        }
        EXPECT_GT(kills, 0) << "the level's end wrote nothing to the file";
        std::filesystem::remove_all(pattern);
    }
}

// The counters a run raises (one set per served customer) are tallied and land in the result's one commit;
// a kitchen left before the end still stores them when it closes.
TEST_F(LevelEndOnDisk, ARunsCountersLandWithItsResultInOneCommit) {
    char pattern[] = "/tmp/spice-run-tally-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    path = std::string(pattern) + "/preferences.sqlite";
    for (bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "the level ends" : "the kitchen closes mid-run");
        store = engine::openSqliteStore(path).store;
        auto* disk = dynamic_cast<engine::SqlitePreferenceStore*>(store.get());
        ASSERT_NE(disk, nullptr);
        HudFixture::SetUp();
        const int counted = AchievmentAndMissionHandler::GOOD_DAY();
        table->levelNumber = kLevel;
        table->currentCoins = 50;
        const int commits = disk->writeCost().syncedCommits;
        AchievmentAndMissionHandler::tallyUntilStored();
        for (int customer = 0; customer < 12; ++customer) {
            AchievmentAndMissionHandler::GOOD_DAY(1);
            AchievmentAndMissionHandler::POPULAR_RESTAURANT(1);
        }
        EXPECT_EQ(AchievmentAndMissionHandler::GOOD_DAY(), counted + 12) << "reads count the tally";
        EXPECT_EQ(disk->writeCost().syncedCommits, commits);
        if (finished) {
            table->levelCompleted();
            EXPECT_EQ(disk->writeCost().syncedCommits, commits + 1);
        }
        engineOwner.reset();
        engine::setPrefs(nullptr);
        store.reset();
        engine::StoreOpenResult reopened = engine::openSqliteStore(path);
        EXPECT_EQ(reopened.store->getInt(AchievmentAndMissionHandler::GOOD_DAY_KEY), counted + 12);
    }
    std::filesystem::remove_all(pattern);
}

} // namespace
