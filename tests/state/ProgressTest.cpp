// Progress read from a save within range: out-of-range values never lock levels, and are reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/Progress.h"

namespace {

// Reads progress from saves holding odd numbers and checks that each value comes back at the
// nearest end of its range while the store keeps what was written. The in-memory store is
// installed before the engine and economy are made, and the economy gets the checked level file,
// whose level count is the upper end for the level number and the keys.
struct ProgressFromASave : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<engine::Engine> e;
    std::shared_ptr<const LevelDocument> file;

    void SetUp() override {
        engine::setPrefs(store.get());
        // The shipped level file's last level is the highest "LevelNumber".
        file = checkLevelFile(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json").document;
        ASSERT_NE(file, nullptr);
        e = std::make_unique<engine::Engine>();
        engine::createObject("GameEconomy")->addComponent<GameEconomy>(file);
    }
    void TearDown() override {
        // The engine goes first, so its components are torn down while the store is still
        // installed.
        e.reset();
        engine::setPrefs(nullptr);
    }
    int levels() const { return file->levelCount(); }
};

TEST_F(ProgressFromASave, ValuesOutsideTheirRangeReadAsTheNearestEnd) {
    struct Case {
        const char* name;
        int stored; // INT_MIN: never written
        int levelNumber, subLevels, keyOfLevel, keys;
    };
    // A missing key is not the same as a stored zero: sub-levels read 1 when never written but 0
    // when 0 is stored. The upper ends differ too, so a stored 3 stays 3 for sub-levels and
    // becomes 1 for a level's key.
    const Case cases[] = {
        {"never written", INT_MIN, 0, 1, 0, 0},
        {"in range", 3, 3, 3, 1, 3},
        {"zero", 0, 0, 0, 0, 0},
        {"far below", -999999, 0, 0, 0, 0},
        {"the lowest integer", INT_MIN + 1, 0, 0, 0, 0},
        {"far above", 999999, -1, 3, 1, -1}, // -1: the level file's last level
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each row keeps "never written" true, free of earlier rows and of
        // defaults the economy wrote. Replacing it destroys the old one, so the new one is
        // installed at once.
        store = engine::makeMemoryStore();
        engine::setPrefs(store.get());
        if (c.stored != INT_MIN)
            for (const std::string& key : {GameConstants::levelNumber, GameConstants::subLevelKey(7),
                                           GameConstants::keyGotKey(7), GameConstants::keyValue})
                store->setInt(key, c.stored);
        const auto orLast = [&](int v) { return v < 0 ? levels() : v; };
        EXPECT_EQ(progress::levelNumber(), orLast(c.levelNumber));
        EXPECT_EQ(progress::subLevels(7), c.subLevels);
        EXPECT_EQ(progress::keyOfLevel(7), c.keyOfLevel);
        EXPECT_EQ(progress::keys(), orLast(c.keys));
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(ProgressFromASave, AClampedValueIsReportedOnce) {
    store->setInt("progressTestCount", -5);
    testing::internal::CaptureStderr();
    // Both reads clamp -5 to 0, but just the first may log; the newline count below proves it.
    EXPECT_EQ(progress::readWithin("progressTestCount", 0, 0, 3), 0);
    EXPECT_EQ(progress::readWithin("progressTestCount", 0, 0, 3), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("\"progressTestCount\" holds -5"), std::string::npos) << log;
    EXPECT_EQ(store->getInt("progressTestCount"), -5) << "nothing is written back";
}

} // namespace
