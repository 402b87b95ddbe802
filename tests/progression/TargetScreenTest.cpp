// The target screen built for the selected sub-level: caption, stars, key marker, target and sentence.
#include <algorithm>

#include "MapFixture.h"
#include "boosts/BoostTable.h"
#include "boosts/Boosts.h"
#include "boosts/BoostsManager.h"
#include "boosts/Shop.h"
#include "kitchen/tutorial/Tutorial.h"
#include "progression/ExclaimationAnimationHandler.h"
#include "state/GameEconomy.h"
#include "upgrades/UpgradeWindows.h"

namespace {
// Drives the target screen inside a live map scene and reads the widgets back. A test first
// settles progress in the preferences, then loads a level into the shared GameEconomy service,
// shows the screen and runs some frames before checking anything. Later tests also tap through to
// the upgrade window, a boost's dialog and the shop, and expect to land on the target screen
// again. Because economy and preferences outlive a single showing, tests that need independent
// cases restart the map for each.
struct TargetScreen_ : MapFixture {
    void showFor(int coins, int dishes, int thumbs, int time, int side) {
        GameEconomy& econ = engine::service<GameEconomy>();
        econ.initializeData(2, 2);
        econ.targetCoins = coins;
        econ.targetDishes = dishes;
        econ.targetThumbsUp = thumbs;
        econ.targetTime = time;
        econ.sideTarget = side;
        ui()->showTargetScreen();
        run(0.5);
    }
};
} // namespace

TEST_F(TargetScreen_, TellsTheTargetInOneSentence) {
    startMap();
    struct Case {
        int coins, dishes, thumbs, time, side;
        const char* sentence;
        const char* number;
        int icon; // 0 coins, 1 dishes, 2 thumbs up
        bool clock, sideShown;
    };
    // Exactly one of coins, dishes and thumbs is non-zero per row, and it decides both number and
    // icon. In the first row 150 coins give "150" and icon 0, the 90 seconds switch the clock on,
    // and side target 2 adds the burning rule; side target 1 in the last row adds the angry one.
    const Case cases[] = {
        {150, 0, 0, 90, 2, "Earn 150 coins in 90 seconds, No Item should BURN!", "150", 0, true, true},
        {0, 12, 0, 0, 0, "Serve 12 dishes.", "12", 1, false, false},
        {150, 0, 0, 90, 0, "Earn 150 coins in 90 seconds.", "150", 0, true, false},
        {0, 0, 8, 0, 1, "Get 8 thumbs up. No Customer should get ANGRY!", "8", 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // All rows reuse one screen, so it must also switch things off: the first row shows clock
        // and side target, and the second expects both hidden again.
        showFor(c.coins, c.dishes, c.thumbs, c.time, c.side);
        EXPECT_EQ(ui()->notificationText->text, c.sentence);
        EXPECT_EQ(ui()->targetText->text, c.number);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ui()->targetedIcons[size_t(i)]->activeSelf(), i == c.icon);
        EXPECT_EQ(ui()->timer->activeSelf(), c.clock);
        EXPECT_EQ(ui()->sideTarget->activeSelf(), c.sideShown);
        EXPECT_EQ(ui()->textForLevelNumber->text, "LEVEL 2 - 2");
    }
}

TEST_F(TargetScreen_, ShowsOnlyThisLevelsKeyAndPutsThePlayButtonBesideTheUpgrades) {
    startMap();
    auto& p = engine::prefs();
    // The stored value is the index of the marker to light, counted from 0, while the sub-levels
    // in the loop below count from 1.
    p.setInt(GameConstants::keyNumberKey(4), 0);
    p.setInt(GameConstants::keyNumberKey(5), 2);
    const engine::Vec2 beside = ui()->placeOfPlayButton->worldPosition();
    for (auto [level, sub, keyAt] : {std::tuple{4, 1, 0}, std::tuple{5, 2, 2}}) {
        SCOPED_TRACE(level);
        // Level 4 and then level 5 go both into this global and into the economy, so the two agree
        // before the screen is built.
        GameConstants::current_level_number_orun = level;
        engine::service<GameEconomy>().initializeData(level, sub);
        ui()->playButton->localPosition = {123, 45}; // as an upgrade offer for an earlier level left it
        ui()->showTargetScreen();
        run(0.5);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ui()->keysOnLevelTarget[size_t(i)]->activeSelf(), i == keyAt) << i;
        // The key is a target only when its index matches the sub-level being played. For 4-1 the
        // index 0 equals 1 - 1, giving 1; for 5-2 the index 2 differs from 2 - 1, giving 0,
        // although the third marker is still lit.
        EXPECT_EQ(engine::service<GameEconomy>().targetKeys, keyAt == sub - 1 ? 1 : 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ui()->levelCounterStars[size_t(i)]->find("Inner")->activeSelf(), i < sub) << i;
        // Each sub-level already behind the player fills half the bar: 0 for sub-level 1, 0.5 for
        // sub-level 2.
        EXPECT_FLOAT_EQ(ui()->fillerOfLevelCounter->fillAmount, float(sub - 1) * 0.5f);
        EXPECT_EQ(ui()->playButton->worldPosition().x, beside.x) << "beside the upgrade button";
        EXPECT_TRUE(ui()->upgradeButton->activeSelf());
    }
}

namespace {
// A missing tutorial or dialogue bar counts as no prompt. The text is compared as well, since an
// active bar alone does not tell which line is being spoken.
bool promptShown() {
    Tutorial* tutorial = engine::Service<Tutorial>::installed();
    return tutorial && tutorial->dialogueBar && tutorial->dialogueBar->activeInHierarchy() &&
           tutorial->textOfCharecter->text == "Tap on Upgrade Button";
}
} // namespace

// From level 3 the upgrade button stands beside play; the chef asks for it until it has been pressed,
// and after that once on each level up to 8.
TEST_F(TargetScreen_, OffersUpgradesFromLevelThreeAndAsksForTheButtonOnTheEarlyLevels) {
    struct Case {
        int level;
        bool pressedBefore, levelAskedBefore;
        bool button, prompt;
    };
    // The asked flag matters only after the button has been pressed. So {3, false, true} still
    // prompts, and so does level 12, beyond the early levels; with the button pressed, level 5
    // prompts only while its flag is unset, and level 9 not at all.
    const Case cases[] = {
        {2, false, false, false, false}, {3, false, false, true, true}, {3, false, true, true, true},
        {5, true, false, true, true},    {5, true, true, true, false},  {9, true, false, true, false},
        {12, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " pressed " << c.pressedBefore << " asked "
                                        << c.levelAskedBefore);
        restart();
        startMap([&](engine::PreferenceStore& p) {
            // Progress is stored one below the level played, so the row for level 3 stores 2.
            p.setInt(GameConstants::levelNumber, c.level - 1);
            p.setInt(GameConstants::upgradeClickedToturial, c.pressedBefore ? 1 : 0);
            p.setInt(GameConstants::levelUpgradeClickedKey(c.level), c.levelAskedBefore ? 1 : 0);
        });
        engine::service<GameEconomy>().initializeData(c.level, 0);
        ui()->showTargetScreen();
        run(0.6);
        EXPECT_EQ(shown(ui()->upgradeButton), c.button);
        EXPECT_EQ(promptShown(), c.prompt);
        if (c.button) {
            EXPECT_NE(ui()->playButton->worldPosition().x, ui()->upgradeButton->worldPosition().x);
        }
        if (c.prompt) {
            // Showing the prompt is itself what sets the level's asked flag, without any tap. That
            // is how a level asks only once after the first press.
            EXPECT_EQ(engine::prefs().getInt(GameConstants::levelUpgradeClickedKey(c.level), 0), 1);
        }
    }
}

TEST_F(TargetScreen_, TheUpgradeButtonOpensTheKitchensWindowAndItsMarkShowsWhatIsAffordable) {
    // Past the early levels whose tutorial prices let the player just afford a first step.
    startMap([](engine::PreferenceStore& p) { p.setInt(GameConstants::levelNumber, 8); });
    GameEconomy& econ = engine::service<GameEconomy>();
    econ.initializeData(9, 0);
    ui()->showTargetScreen();
    run(0.6);
    auto* mark = ui()->exclaimationOfUpgradeButton.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(shown(mark->gameObject())) << "no coins, nothing asks to be bought yet";

    econ.SET_GET_TOTAL_COINS_OF_GAME(5000);
    // The coins changed while the screen was up, so it is shown again before the mark, hidden
    // until now, is expected.
    ui()->showTargetScreen();
    run(0.6);
    EXPECT_TRUE(shown(mark->gameObject()));

    // The window and the target screen replace each other: the tap hides one and opens the other,
    // and the window's continue button reverses that.
    tapOn(ui()->upgradeButton.get());
    UpgradeWindows* windows = ui()->upgradeScreen.get();
    EXPECT_TRUE(shown(windows->upgradeWindows[0]));
    EXPECT_FALSE(shown(ui()->targetScreen));
    EXPECT_FALSE(promptShown()) << "the button was pressed";
    EXPECT_EQ(engine::prefs().getInt(GameConstants::upgradeClickedToturial, 0), 1);
    tapOn(windows->upgradeWindows[0]->findDeep("ContinueButton"), 0.6);
    EXPECT_FALSE(shown(windows->upgradeWindows[0]));
    EXPECT_TRUE(shown(ui()->targetScreen));
}

// Too few gems for a boost: its dialog leads to the shop's gem page; a pack bought there is counted on
// the target screen that closing the shop brings back.
TEST_F(TargetScreen_, ABoostShortOfGemsGoesToTheShopWhosePacksComeBackCountedOnTheTargetScreen) {
    startMap([](engine::PreferenceStore& p) {
        p.setInt(GameConstants::levelNumber, 19);
        for (const BoostKind& kind : boostKinds())
            p.setInt(kind.firstUseKey, 1);
    });
    GameEconomy& econ = engine::service<GameEconomy>();
    econ.SET_GET_TOTAL_GEMS_OF_GAME(20);
    econ.initializeData(20, 0);
    ui()->showTargetScreen();
    run(0.6);
    BoostsManager* boosts = BoostsManager::of(*ui());
    ASSERT_NE(boosts, nullptr);
    Boosts* autoServe = boosts->boosts.at(4).get();
    tapOn(autoServe->gameObject(), 0.6);
    ASSERT_TRUE(shown(boosts->bootsDialogue));
    EXPECT_FALSE(shown(ui()->targetScreen));
    // With 20 gems held and 15 missing, the boost costs 35.
    EXPECT_EQ(boosts->textOfInformation->text, "Need 15");
    tapOn(boosts->buyGemsButton.get(), 1.0);
    Shop* shop = app().engine().findComponent<Shop>();
    ASSERT_TRUE(shown(ui()->shopDialogue));
    EXPECT_TRUE(shown(shop->gemsAndCoins[Shop::kGemPage]));
    // Called without an argument, the accessor only reads the total; with one, it adds to it.
    EXPECT_EQ(econ.SET_GET_TOTAL_GEMS_OF_GAME(), 20) << "nothing bought";

    // Gems found meanwhile; the boost page sells a pack of the boost in one purchase.
    econ.SET_GET_TOTAL_GEMS_OF_GAME(180); // adds: 200 held
    tapOn(app().engine().find("BOOSTSTab"), 0.3);
    engine::GameObject* pack = app().engine().find("Pack" + std::to_string(int(Shop::AutoServe)));
    ASSERT_TRUE(shown(pack));
    tapOn(pack->findDeep("BuyPack"), 0.5);
    const int packSize = Shop::packSize(Shop::AutoServe);
    EXPECT_EQ(econ.SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(), packSize);
    // The pack costs 80 of the 200 gems, leaving 120.
    EXPECT_EQ(econ.SET_GET_TOTAL_GEMS_OF_GAME(), 200 - 80);
    tapOn(app().engine().find("shopCross"), 1.0);
    EXPECT_FALSE(shown(ui()->shopDialogue));
    EXPECT_TRUE(shown(ui()->targetScreen));
    // The label is read from the boost found before the shopping trip, with no further call to
    // showTargetScreen, so closing the shop has to refresh the count by itself.
    EXPECT_EQ(autoServe->textForNumberOfBoosts->text, std::to_string(packSize));
}

// The level design recommends boosts per sub-level; the target screen marks those the player can arm.
TEST_F(TargetScreen_, MarksTheBoostsTheSubLevelRecommendsOnceTheyAreOpen) {
    // 14-2 serves dishes and no customer may get angry: instant cooking and no angry customer.
    for (int boost : {0, 2}) {
        // Checks the design data first, so that a changed recommendation fails here with its own
        // message and not as a puzzling missing mark below.
        const auto levels = recommendedLevelsOf(boost);
        ASSERT_NE(std::find(levels.begin(), levels.end(), "14-2"), levels.end())
            << "the design of 14-2 changed";
    }
    struct Case {
        int progress;
        bool noAngry, instant;
    };
    // Both cases play the same sub-level and differ only in progress. At 13 the boost at index 0
    // is recommended but not yet open, so only index 2 is marked; at 14 both are.
    for (const Case c : {Case{13, false, true}, Case{14, true, true}}) {
        SCOPED_TRACE(c.progress);
        restart();
        startMap([&](engine::PreferenceStore& p) { p.setInt(GameConstants::levelNumber, c.progress); });
        engine::service<GameEconomy>().initializeData(14, 2);
        ui()->showTargetScreen();
        run(0.6);
        const auto& icons = BoostsManager::of(*ui())->boosts;
        EXPECT_EQ(shown(icons[0]->Recomended), c.noAngry) << "no angry customer opens at progress 14";
        EXPECT_EQ(shown(icons[2]->Recomended), c.instant);
        // The remaining boosts must stay unmarked at either progress.
        for (int other : {1, 3, 4})
            EXPECT_FALSE(shown(icons[size_t(other)]->Recomended)) << other;
    }
}
