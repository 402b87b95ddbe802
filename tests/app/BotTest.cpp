// The bot as the tools use it: it plays real levels of the shipped level file through taps alone, the
// result dialogs record the progress, several levels in a row leave nothing behind for the sanitizers, and
// a run killed mid-level leaves a save that opens cleanly with everything written before the kill.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/Bot.h"
#include "app/GameApp.h"
#include "app/LevelValidator.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "stations/Kitchens.h"
#include "stations/LevelProgress.h"
#include "support/EngineFixture.h"
#include "support/KitchenSteps.h"
#include "support/StorePeek.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeRows.h"

namespace fs = std::filesystem;

namespace {

GameSettings levelSettings(int level, int subLevel) {
    GameSettings s;
    s.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
    s.memoryStore = true;
    s.seed = 1;
    s.seedGiven = true;
    s.level = level;
    s.subLevel = subLevel;
    return s;
}

// What the levels up to `lastLevel` leave in the store that later levels read: tutorial steps and runs,
// unlocks and their sparkles, progress and stars.
std::map<std::string, int> progressKeys(int lastLevel) {
    std::vector<std::string> keys{GameConstants::levelNumber};
    for (const TutorialStepTable* table : {&everyKitchensSteps(), &sharedTutorialSteps()})
        for (const auto& [id, steps] : *table)
            for (const TutorialStep& step : steps)
                keys.push_back(step.key);
    for (const char* name : kitchenDesign(0)->unlockNames) {
        keys.push_back(GameConstants::unlockItemKey(name));
        keys.push_back(GameConstants::unlockItemParticlesKey(name));
    }
    for (int level = 1; level <= lastLevel; ++level)
        for (const std::string& key : {GameConstants::subLevelKey(level), GameConstants::tutorialLevelKey(level)})
            keys.push_back(key);
    std::map<std::string, int> values;
    for (const std::string& key : keys)
        values[key] = engine::prefs().getInt(key, 0);
    return values;
}

} // namespace

TEST(Bot, CompletesTheTutorialLevelThroughTapsAndTheResultIsStored) {
    GameApp app;
    std::string error;
    ASSERT_TRUE(app.start(levelSettings(1, 1), error)) << error;
    Bot bot(1);
    ASSERT_TRUE(playLevelWithBot(app, bot, 1.0 / 60.0, 10 * 60));

    const Bot::Result& r = bot.result();
    EXPECT_TRUE(r.decided);
    EXPECT_TRUE(r.complete) << r.line();
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.subLevel, 1);
    EXPECT_GE(r.reached(), r.target);
    EXPECT_GT(r.target, 0);
    // Four one-dish customers: at least a raw item, its cooked copy and the plate for each.
    EXPECT_GE(bot.taps(), 12);
    EXPECT_EQ(r.line().rfind("level 1-1: complete coins=", 0), 0u) << r.line();

    // What the complete dialog writes for the map.
    EXPECT_EQ(engine::prefs().getInt(GameConstants::levelNumber, 0), 1);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::subLevelKey(1), 0), 1);
}

// The binary's --bot runs: one line, exit 0 for complete, 2 for a usage error; a run straight at a later
// level has what the earlier levels unlocked; the fresh save then holds the completed sub-level.
TEST(Bot, CommandLineRunsPrintOneLineWithAMeaningfulExitCode) {
    struct Case {
        std::string args;
        int exitCode;
        std::string lineStart;
    };
    const Case cases[] = {
        {"--headless --bot", 2, "spice-street: --bot needs --level"},
        {"--headless --bot --level 1-1", 0, "level 1-1: complete coins="},
        {"--headless --bot --level 3-2", 0, "level 3-2: complete coins="},
    };
    for (const Case& c : cases) {
        const test_support::TempDir temp("bot-cli");
        const fs::path& dir = temp.path();
        const std::string cmd =
            std::string(SPICE_BINARY) + " " + c.args + " --data-dir " + dir.string() + " 2>&1";
        std::string output;
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buf[512];
        while (fgets(buf, sizeof buf, p))
            output += buf;
        const int status = pclose(p);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.exitCode) << c.args << "\n" << output;
        EXPECT_NE(output.find(c.lineStart), std::string::npos) << c.args << "\n" << output;
        if (c.exitCode == 0) {
            engine::StoreOpenResult opened = engine::openSqliteStore((dir / "preferences.sqlite").string());
            const int level = c.lineStart[6] - '0';
            EXPECT_EQ(opened.store->getInt(GameConstants::levelNumber, 0), level) << c.args;
            EXPECT_EQ(opened.store->getInt(GameConstants::subLevelKey(level), 0), c.lineStart[8] - '0')
                << c.args;
        }
        }
}

TEST(Bot, TapsOnlyWhatATapWouldReach) {
    GameApp app;
    std::string error;
    ASSERT_TRUE(app.start(levelSettings(1, 1), error)) << error;
    engine::Engine& e = app.engine();
    // The ready-steady-go backdrop covers the kitchen: nothing under it is reachable, and the bot waits.
    Bot bot(1);
    for (int i = 0; i < 60; ++i) {
        app.step(test_support::kFrame);
        bot.update(e);
    }
    EXPECT_EQ(bot.taps(), 0);
    engine::GameObject* steak = e.find("T1_Steak");
    ASSERT_NE(steak, nullptr);
    EXPECT_FALSE(tapReaches(e, steak->worldPosition(), steak));
}

// Levels 1 to 3 in one process on one save, each sub-level a fresh load of its kitchen, as the validator
// plays them. Under the sanitizers a dangling reference across scene loads fails here.
TEST(Bot, PlaysSeveralLevelsInARowOnOneSave) {
    LevelValidation v;
    v.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
    v.firstLevel = 1;
    v.lastLevel = 3;
    // A coarser step keeps the run short under the sanitizers; the game's timers do not depend on it.
    v.frameSeconds = 1.0 / 30.0;
    v.limitSeconds = 10 * 60;
    const int code = validateLevels(v);
    ASSERT_EQ(v.reports.size(), 9u);
    for (const SubLevelReport& r : v.reports) {
        EXPECT_TRUE(r.reachable()) << r.line();
        EXPECT_EQ(r.result.subLevel, r.subLevel) << r.line();
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(v.reports[3].line().rfind("2-1 complete coins ", 0), 0u) << v.reports[3].line();
}

// A sub-level started directly runs on the store that playing the earlier levels leaves, and with the
// validator's seed the bot's run there is the validator's run.
TEST(Bot, AStraightStartFindsTheStoreTheEarlierLevelsLeftAndPlaysAsTheValidatorDid) {
    LevelValidation v;
    v.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
    v.firstLevel = 1;
    v.lastLevel = 4;
    v.frameSeconds = 1.0 / 30.0;
    v.limitSeconds = 10 * 60;
    std::map<std::string, int> played;
    v.onReport = [&](const SubLevelReport& r) {
        if (r.level == 3 && r.subLevel == 3) played = progressKeys(3);
    };
    validateLevels(v);
    ASSERT_EQ(v.reports.size(), 12u);
    const SubLevelReport& validated = v.reports[9];
    ASSERT_EQ(validated.line().rfind("4-1 ", 0), 0u) << validated.line();

    GameSettings direct = levelSettings(4, 1);
    direct.seed = validated.seed;
    GameApp app;
    std::string error;
    ASSERT_TRUE(app.start(direct, error)) << error;
    const std::map<std::string, int> started = progressKeys(3);
    for (const auto& [key, value] : played)
        EXPECT_EQ(started.at(key), value) << key;

    Bot bot(validated.seed);
    ASSERT_TRUE(playLevelWithBot(app, bot, v.frameSeconds, v.limitSeconds));
    EXPECT_EQ(bot.result().line(), validated.result.line());
}

// With several seeds every sub-level is played once per seed and the line gives the lowest and the median;
// with the expected upgrades the store holds, while a sub-level is played, exactly the steps the purchase
// model expects by then (and none without them).
TEST(Bot, ValidatorPlaysEverySeedAndStocksTheExpectedUpgrades) {
    struct Case {
        ValidationUpgrades upgrades;
        int seeds;
    };
    for (const Case& c : {Case{ValidationUpgrades::Expected, 2}, Case{ValidationUpgrades::None, 1}}) {
        LevelValidation v;
        v.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        v.firstLevel = 5;
        v.lastLevel = 5;
        v.seeds = c.seeds;
        v.upgrades = c.upgrades;
        v.frameSeconds = 1.0 / 30.0;
        v.limitSeconds = 10 * 60;
        std::vector<std::string> wrong;
        v.onReport = [&](const SubLevelReport& r) {
            std::map<std::string, int> expected;
            if (c.upgrades == ValidationUpgrades::Expected)
                for (const auto& [key, step] : expectedUpgradesAt(r.level, r.subLevel)) expected[key] = step;
            for (const UpgradeRow& row : upgradeRows()) {
                const int owned = engine::prefs().getInt(row.key, 0);
                const int want = expected.count(row.key) ? expected[row.key] : 0;
                if (owned != want)
                    wrong.push_back(r.line() + ": " + row.key + " " + std::to_string(owned) + " instead of " +
                                    std::to_string(want));
            }
        };
        validateLevels(v);
        EXPECT_TRUE(wrong.empty()) << wrong.front();
        ASSERT_EQ(v.reports.size(), 3u);
        for (const SubLevelReport& r : v.reports) {
            EXPECT_EQ(r.runs.size(), size_t(c.seeds)) << r.line();
            EXPECT_EQ(r.line().find(" seeds: lowest ") != std::string::npos, c.seeds > 1) << r.line();
        }
    }
    EXPECT_FALSE(expectedUpgradesAt(5, 1).empty()) << "the purchase model owns something by level 5";
}

TEST(Bot, ValidatorRefusesABrokenLevelFile) {
    const test_support::TempDir temp("bot-broken");
    const fs::path& dir = temp.path();
    const fs::path file = dir / "GameData.json";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("[[0, [[{\"Time\": \"x\"}]]]]", f);
    std::fclose(f);
    LevelValidation v;
    v.levelFile = file.string();
    EXPECT_EQ(validateLevels(v), 2);
    EXPECT_NE(v.error.find(file.string()), std::string::npos) << v.error;
    EXPECT_TRUE(v.reports.empty());
}

TEST(Bot, AKilledRunLeavesASaveThatOpensWithEverythingWritten) {
    const test_support::TempDir temp("bot-kill");
    const fs::path& dir = temp.path();
    const fs::path storeFile = dir / "preferences.sqlite";

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Quiet child: only the save matters.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(SPICE_BINARY, SPICE_BINARY, "--headless", "--bot", "--level", "2-1", "--data-dir", dir.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Mid-level: the kitchen has started the level (it stores the selected level) and the headless bot,
    // which plays a level in a fraction of a second, has not finished it yet.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool started = false;
    while (!started && std::chrono::steady_clock::now() < deadline) {
        started = storedInt(storeFile, GameConstants::selectedLevelNumber) == 2;
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    int status = 0;
    const bool stillRunning = waitpid(child, &status, WNOHANG) == 0;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ASSERT_TRUE(started) << "the run never reached its level";
    if (stillRunning) {
        EXPECT_TRUE(WIFSIGNALED(status));
    }

    engine::StoreOpenResult opened = engine::openSqliteStore(storeFile.string());
    ASSERT_NE(opened.store, nullptr);
    EXPECT_TRUE(opened.notice.empty()) << opened.notice;
    // The first-run defaults (the last of them is written last) and the level the run started.
    EXPECT_TRUE(opened.store->hasKey(GameConstants::levelNumber));
    EXPECT_TRUE(opened.store->hasKey(GameConstants::noBurnBoostFirstUse));
    EXPECT_EQ(opened.store->getInt(GameConstants::selectedLevelNumber, 0), 2);
    EXPECT_EQ(opened.store->getInt(GameConstants::selectedSubLevelNumber, 0), 1);
    // Nothing was moved aside as damaged.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    const bool levelWasDone = opened.store->getInt(GameConstants::levelNumber, 0) == 2;
    opened.store.reset();
    if (!stillRunning || levelWasDone) {
        GTEST_SKIP() << "the level ended before the kill landed; only the save was checked";
    }
}
