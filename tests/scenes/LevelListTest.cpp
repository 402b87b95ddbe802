// The level list as the map stands in for it: stars and the next sub-level from the stored progress,
// and a tap that takes the player into the right kitchen level.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameApp.h"
#include "scenes/LevelListScreen.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

TEST(LevelList, StarsNextSubLevelAndOpenLevelsFollowTheStoredProgress) {
    auto store = engine::makeMemoryStore();
    engine::setPrefs(store.get());
    struct Case {
        int levelNumber;  // "LevelNumber": highest level with a completed sub-level
        int subLevels;    // its "...SubLevelsOfResturent" count (0: never written)
        int level;        // the stone asked about
        int stars, next;
        bool open;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 1, true},   // a new player: level 1 is next
        {0, 0, 2, 0, 1, false},  // and level 2 is locked
        {1, 1, 1, 1, 2, true},   // 1-1 done: one star, 1-2 next
        {1, 1, 2, 0, 1, true},   // and level 2 opens
        {4, 2, 4, 2, 3, true},
        {4, 3, 4, 3, 3, true},   // all done: a tap replays the last sub-level
        {4, 3, 6, 0, 1, false},
    };
    for (const auto& c : cases) {
        store = engine::makeMemoryStore();
        engine::setPrefs(store.get());
        store->setInt(GameConstants::levelNumber, c.levelNumber);
        if (c.subLevels) store->setInt(GameConstants::subLevelKey(c.levelNumber), c.subLevels);
        EXPECT_EQ(LevelListScreen::starsOf(c.level), c.stars) << c.levelNumber << "/" << c.level;
        EXPECT_EQ(LevelListScreen::nextSubLevelOf(c.level), c.next) << c.levelNumber << "/" << c.level;
        EXPECT_EQ(LevelListScreen::isOpen(c.level), c.open) << c.levelNumber << "/" << c.level;
    }
    engine::setPrefs(nullptr);
}

namespace {

struct ListFlow : ::testing::Test {
    GameApp app;
    void startAtList(const std::function<void()>& arrangeStore = {}) {
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        settings.firstScene = "Levels Upgrades";
        std::string error;
        ASSERT_TRUE(app.start(settings, error)) << error;
        if (arrangeStore) arrangeStore();
    }
    void runUntilScene(const std::string& name) {
        for (int i = 0; i < 300 && app.engine().activeSceneName() != name; ++i) app.step(1.0 / 30);
        ASSERT_EQ(app.engine().activeSceneName(), name);
    }
};

} // namespace

TEST_F(ListFlow, ATapOnTheNextStonePlaysItsNextSubLevelInItsKitchen) {
    startAtList();
    runUntilScene("Levels Upgrades");
    engine::GameObject* stone = app.engine().find("Level 1");
    ASSERT_NE(stone, nullptr);
    app.engine().tap(stone->worldPosition());
    runUntilScene("Kitchen 1");
    EXPECT_EQ(GameEconomy::instance->levelNumber, 1);
    EXPECT_EQ(GameEconomy::instance->subLevelNumber, 0);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::selectedLevelNumber, 0), 1);
}

TEST_F(ListFlow, AReplayFromTheLevelEndPlaysTheSameSubLevelAgain) {
    startAtList([] {
        auto& p = engine::prefs();
        p.setInt(GameConstants::levelNumber, 2);
        p.setInt(GameConstants::subLevelKey(2), 2);
        p.setInt(GameConstants::selectedLevelNumber, 2);
        p.setInt(GameConstants::selectedSubLevelNumber, 2);
        p.setInt(GameConstants::shouldTargetScreenOn, 1);
    });
    runUntilScene("Kitchen 1");
    EXPECT_EQ(GameEconomy::instance->levelNumber, 2);
    EXPECT_EQ(GameEconomy::instance->subLevelNumber, 1);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::shouldTargetScreenOn, 1), 0);
}

TEST_F(ListFlow, AOneFramePressOfTheBackKeyGoesHome) {
    startAtList();
    runUntilScene("Levels Upgrades");
    // Down and up between two frames, as a quick tap of Esc or the phone's back button arrives.
    app.engine().setKeyHeld(engine::Key::Back, true);
    app.engine().setKeyHeld(engine::Key::Back, false);
    runUntilScene("Main Menu");
}
