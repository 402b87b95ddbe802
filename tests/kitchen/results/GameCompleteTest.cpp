// The level results: what a completed run writes and pays, what a failed run shows and takes, and the
// rewarded video that pays the run's coins twice more.
#include <gtest/gtest.h>

#include <thread>

#include "kitchen/hud/Combo.h"
#include "kitchen/hud/HudFixture.h"
#include "services/ads/Vantor_Rewarded_Canvas.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameConstants.h"

using namespace hud_test;

namespace {

// Ends a level directly, without playing it, and checks what the result leaves in the store, the
// economy and the dialogs. Tests fill the Table with the run's values, call completeLevel() or
// failLevel(), and let time pass where the dialog has to pop open or count up. Progress is written
// at once, whereas the displayed rewards arrive over several seconds. The advert variant of the
// fixture is used because the result dialog offers a rewarded video.
struct LevelResults : HudWithAdverts {
    // Must come before the level is ended, since the result is taken from these Table fields.
    // Sub-levels count from 0 here, so (4, 2) is the run shown to the player as 4 - 3.
    void runLevel(int level, int subLevel, int coins) {
        table->levelNumber = level;
        table->subLevelNumber = subLevel;
        table->currentCoins = coins;
    }
};

} // namespace

TEST_F(LevelResults, CompletingWritesProgressGemsAndTheKeyWithoutEverTakingProgressBack) {
    struct Case {
        const char* name;
        int storedLevel, storedSubLevels, storedKey; // before the run
        int level, subLevel, keys;
        // Gems are 2, 3 and 5 for sub-levels 0, 1 and 2, and a replay pays them too. Progress and
        // the key only move up: replaying 4 - 1 with level 9 and three sub-levels stored leaves 9
        // and 3, and a run without a key keeps the one already earned.
        int gems, levelAfter, subLevelsAfter, keyAfter;
    };
    const Case cases[] = {
        {"first sub-level of a new level", 3, 1, 0, 4, 0, 0, 2, 4, 1, 0},
        {"second sub-level", 4, 1, 0, 4, 1, 1, 3, 4, 2, 1},
        {"third sub-level", 4, 2, 1, 4, 2, 0, 5, 4, 3, 1},
        {"replaying the first of a finished level", 9, 3, 1, 4, 0, 0, 2, 9, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Taken after fresh(), which replaces the store; a reference from before it would belong
        // to the old one.
        engine::PreferenceStore& store = engine::prefs();
        store.setInt(GameConstants::levelNumber, c.storedLevel);
        store.setInt(GameConstants::subLevelKey(c.level), c.storedSubLevels);
        store.setInt(GameConstants::keyGotKey(c.level), c.storedKey);
        const int gems = economy->SET_GET_TOTAL_GEMS_OF_GAME();
        runLevel(c.level, c.subLevel, 50);
        table->targetLKeys = c.keys;

        ui().completeLevel();
        // No frame has passed since completeLevel(), so gems and progress are written immediately
        // and do not wait for the dialog's animation.
        EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), gems + c.gems);
        EXPECT_EQ(store.getInt(GameConstants::levelNumber), c.levelAfter);
        EXPECT_EQ(store.getInt(GameConstants::subLevelKey(c.level)), c.subLevelsAfter);
        EXPECT_EQ(store.getInt(GameConstants::keyGotKey(c.level)), c.keyAfter);
        EXPECT_EQ(store.getInt(GameConstants::coinsAndGemsAnimationPlay), 1);
        EXPECT_EQ(textOf("LevelCaption"), "LEVEL 1-1") << "the pause caption is untouched";
        EXPECT_EQ(ui().gameComplete->levelText[0]->text,
                  "Level " + std::to_string(c.level) + " - " + std::to_string(c.subLevel + 1));
    }
}

TEST_F(LevelResults, TheRewardCountEndsOnTheRunsValuesAndCountsTheComboForAchievements) {
    runLevel(6, 1, 150);
    table->targetLKeys = 1;
    // Sets the bonus directly, so the expected +35 does not depend on rolls or on a streak.
    ui().combo->comboCoins = 35;
    const int coins = economy->SET_GET_TOTAL_COINS_OF_GAME();
    ui().completeLevel();
    EXPECT_FALSE(shown("NextButton")) << "the buttons wait for the count";
    run(1);
    // After 1 s the count is still under way; the further 4 s give it time to reach the exact
    // values.
    EXPECT_NE(textOf("CoinsRowValue"), "150") << "still counting";
    run(4);
    EXPECT_EQ(textOf("CoinsRowValue"), "150");
    EXPECT_EQ(textOf("GemsRowValue"), "3");
    EXPECT_EQ(textOf("KeysRowValue"), "1");
    EXPECT_EQ(textOf("ComboRowValue"), "+35");
    EXPECT_TRUE(shown("NextButton"));
    // The combo bonus goes to both achievement counters in full, which start at 0 in a new store.
    EXPECT_EQ(AchievmentAndMissionHandler::CUSTOMER_SATISFACTION(), 35);
    EXPECT_EQ(AchievmentAndMissionHandler::REWARDED_CHEF(), 35);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coins) << "the dialog only shows the coins paid before";
}

TEST_F(LevelResults, FailingShowsReachedAndRequiredAndTakesOneEnergyOnly) {
    struct Case {
        const char* name;
        int task;
        int sideTarget;
        const char* reached;
        const char* required;
        const char* icon;
    };
    const Case cases[] = {
        {"coins", 0, 0, "120", "/200", "icon_coin"},
        {"dishes, nothing may burn", 1, 2, "3", "/8", "icon_dish"},
        {"thumbs up", 2, 0, "2", "/5", "icon_happy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        runLevel(2, 0, 120);
        // Task 0 is coins, 1 dishes and 2 thumbs up. The values for all three are set in every
        // case and differ from each other, so a dialog that picked the wrong pair would show it.
        table->currentTask = c.task;
        table->targetLCoins = 200;
        table->serveDishes = 3;
        table->targetLDishes = 8;
        table->thumbsUp = 2;
        table->targetLThumbsUp = 5;
        table->sideTarget = c.sideTarget;
        const int energy = economy->SET_GET_TOTAL_ENERGY_OF_GAME();
        const int coins = economy->SET_GET_TOTAL_COINS_OF_GAME();

        ui().failLevel();
        // The second call must change nothing; otherwise the energy below would be down by two.
        ui().failLevel(); // a second report of the same end
        run(0.7);
        EXPECT_TRUE(shown("LevelFailDialogue"));
        EXPECT_EQ(textOf("FailReached"), c.reached);
        EXPECT_EQ(textOf("FailRequired"), c.required);
        EXPECT_EQ(textOf("FailCoinsValue"), "120");
        EXPECT_EQ(ui().gameComplete->targetImageOnLevelFail->sprite, c.icon);
        EXPECT_EQ(shown("FailSideTarget"), c.sideTarget != 0);
        EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), energy - 1);
        EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coins) << "a failed run's coins are not paid";
        EXPECT_EQ(timeScale(), 0.0f) << "the kitchen freezes behind the result";
    }
}

TEST_F(LevelResults, ReplayAsksTheMapForTheSameSubLevel) {
    runLevel(7, 2, 10);
    ui().failLevel();
    run(0.7);
    tapOn("ReplayButton");
    EXPECT_EQ(engine::prefs().getInt(GameConstants::shouldTargetScreenOn), 1);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::selectedLevelNumber), 7);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::selectedSubLevelNumber), 3) << "the map counts from 1";
    EXPECT_TRUE(shown("Loading"));
    // The failed result had frozen time, so leaving through the ReplayButton has to set it running
    // again for the loading screen.
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(LevelResults, AWatchedVideoPaysTheRunsCoinsTwiceMoreOnTheNextFrame) {
    runLevel(3, 0, 150);
    full->rewarded.completeLoad();
    ui().completeLevel();
    // Lets the reward count finish, because the dialog's buttons appear only after it.
    run(5);
    // Read after completion, so the difference below is the video's payment alone.
    const int coins = economy->SET_GET_TOTAL_COINS_OF_GAME();
    tapOn("VideoButton");
    ASSERT_EQ(full->rewarded.shows(), 1);

    // The reward arrives on another thread, as from a real service. Joining before the check makes
    // the order certain: the event has been delivered, yet the coins may move only in the next
    // frame on the game's own thread.
    std::thread([this] { full->rewarded.reward(); }).join();
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coins) << "never paid from the service's event";
    step();
    // Twice the run's 150 coins makes 300, on top of the total from before the video.
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coins + 300);
    EXPECT_FALSE(shown("VideoButton"));
    run(3);
    EXPECT_EQ(textOf("CoinsRowValue"), "300");
    EXPECT_NEAR(hud.hudRoot->findDeep("NextButton")->localPosition.x, 0, 1)
        << "the next button takes the middle";
    EXPECT_EQ(textOf("CoinsText"), std::to_string(coins + 300));
}

TEST_F(LevelResults, ASkippedVideoPaysNothing) {
    runLevel(3, 0, 150);
    // The full service has no video loaded in this test, so making the video-only service ready
    // sends the tap to that one.
    video->setReady("rewardedVideo", true);
    ui().completeLevel();
    run(5);
    const int coins = economy->SET_GET_TOTAL_COINS_OF_GAME();
    tapOn("VideoButton");
    ASSERT_EQ(video->shown.size(), 1u);
    std::thread([this] { video->finish(engine::VideoShowResult::Skipped); }).join();
    // A full second of frames gives a queued payment time to appear, so the unchanged total really
    // means that nothing was paid.
    run(1);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coins);
    // Unlike after a watched video, the offer stays on the dialog.
    EXPECT_TRUE(shown("VideoButton"));
}
