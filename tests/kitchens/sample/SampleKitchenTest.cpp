// The test-only kitchen, added to the kitchens' list and played by the level bot through taps: the game's
// scene, customers, HUD, results and bot drive a kitchen no file outside this folder knows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Bot.h"
#include "app/GameApp.h"
#include "kitchens/sample/SampleKitchen.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "stations/Kitchens.h"
#include "support/TempDir.h"

TEST(SampleKitchen, TheLevelBotPlaysBothLevelsThroughTaps) {
    const AddedKitchen added(sample_kitchen::design());
    ASSERT_EQ(added.gpNumber(), 3) << "the soup's order id names the fourth kitchen";
    const test_support::TempDir dir("sample-kitchen");
    const std::string levels = (dir.path() / "levels.json").string();
    std::ofstream(levels) << sample_kitchen::levelFile(added.gpNumber());

    struct Case {
        int level;
        int customers;
        const char* lineStart;
    };
    for (const Case c :
         {Case{1, 3, "level 1-1: complete coins="}, Case{2, 4, "level 2-1: complete coins="}}) {
        SCOPED_TRACE(c.level);
        GameSettings settings;
        settings.levelFile = levels;
        settings.memoryStore = true;
        settings.seed = 1;
        settings.seedGiven = true;
        settings.level = c.level;
        settings.subLevel = 1;
        GameApp app;
        std::string error;
        ASSERT_TRUE(app.start(settings, error)) << error;
        Bot bot(1);
        ASSERT_TRUE(playLevelWithBot(app, bot, 1.0 / 60.0, 5 * 60));
        EXPECT_EQ(app.engine().activeSceneName(), "Sample Kitchen");
        const Bot::Result& r = bot.result();
        EXPECT_TRUE(r.complete) << r.line();
        EXPECT_GE(r.reached(), r.target) << r.line();
        // Every soup is a tap on the pot and a tap on the bowl's soup.
        EXPECT_GE(bot.taps(), 2 * c.customers) << r.line();
        EXPECT_EQ(r.line().rfind(c.lineStart, 0), 0u) << r.line();
        EXPECT_EQ(engine::prefs().getInt(GameConstants::subLevelKey(c.level), 0), 1);
    }
}

// Without the kitchen in the list, its levels are refused as naming a kitchen the game does not have.
TEST(SampleKitchen, ALevelFileForItIsRefusedWhileItIsNotInTheList) {
    const test_support::TempDir dir("sample-kitchen-absent");
    const std::string levels = (dir.path() / "levels.json").string();
    std::ofstream(levels) << sample_kitchen::levelFile(kitchenCount());
    GameSettings settings;
    settings.levelFile = levels;
    settings.memoryStore = true;
    settings.level = 1;
    settings.subLevel = 1;
    GameApp app;
    std::string error;
    EXPECT_FALSE(app.start(settings, error));
    EXPECT_NE(error.find("\"GP_NO\" must be 0 to 2, not 3"), std::string::npos) << error;
}
