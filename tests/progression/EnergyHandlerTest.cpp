// Energy on the map as a player lives it: units spent, the countdown on the dialog, the game closed and
// opened again later, gems and videos. The wall clock is a manual one that moves with every frame.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/GameApp.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/WallClock.h"
#include "progression/EnergyHandler.h"
#include "services/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"
#include "support/StorePeek.h"

namespace fs = std::filesystem;
using GC = GameConstants;

namespace {

// Quarter-second frames: exact in binary, so the countdown's whole seconds land on frame boundaries.
using test_support::kFrame;

struct EnergyFlow : ::testing::Test {
    engine::ManualClock clock;
    fs::path dir =
        fs::temp_directory_path() / ("spice-energy-" + std::to_string(getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<GameApp> app;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::setWallClock(&clock);
    }
    void TearDown() override {
        app.reset();
        engine::setWallClock(nullptr);
        fs::remove_all(dir);
    }
    // Opens the game on the map with the save in `dir`; `arrange` writes to the save first.
    void open(const std::function<void(engine::PreferenceStore&)>& arrange = {}) {
        app = std::make_unique<GameApp>();
        GameSettings settings;
        settings.dataDir = dir.string();
        settings.seedGiven = true;
        settings.firstScene = "Levels Upgrades";
        std::string error;
        ASSERT_TRUE(app->start(settings, error)) << error;
        if (arrange) arrange(engine::prefs());
        // Loading takes no wall-clock time, so a test's minutes away are exactly the minutes away.
        while (app->engine().activeSceneName() != "Levels Upgrades")
            app->step(kFrame);
        app->step(kFrame);
    }
    // Closes the game (the handler saves) and lets `minutes` of wall-clock time pass.
    void closeFor(double minutes) {
        app.reset();
        clock.advanceSeconds(minutes * 60);
    }
    void step() {
        clock.advanceSeconds(kFrame);
        app->step(kFrame);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            step();
    }
    EnergyHandler& energy() { return (*engine::Service<EnergyHandler>::installed()); }
    int stock() { return engine::service<GameEconomy>().SET_GET_TOTAL_ENERGY_OF_GAME(); }
    std::string timer() { return energy().textForEnergyRefillTimer->text; }
};

// A player who has had the game before: the gift is taken, energy `units`, planned for a full stock.
std::function<void(engine::PreferenceStore&)> withEnergy(int units, int gems = 0) {
    return [units, gems](engine::PreferenceStore& p) {
        p.setInt(GC::firstTimeGiveAssets, 1);
        p.setInt(GC::totalEnergy, units);
        p.setInt(GC::energyDownStatus, 5);
        p.setInt(GC::totalGems, gems);
    };
}

} // namespace

TEST_F(EnergyFlow, ThreeUnitsRefillAtNineAndNineteenMinutesPastTheFirstSecondAndEndAtTwentyAndOne) {
    open(withEnergy(3));
    // The first frame showed 20:00 and took the first second off; the minute rolls one second in.
    EXPECT_EQ(timer(), "Time to Refill: 20:00");
    run(1);
    EXPECT_EQ(timer(), "Time to Refill: 20:00");
    run(1);
    EXPECT_EQ(timer(), "Time to Refill: 19:59");
    struct Check {
        double atSeconds; // since the countdown started
        int stock;
        const char* timer; // empty: not checked
    };
    const Check checks[] = {
        {9 * 60 + 0.5, 3, ""},
        {9 * 60 + 1.5, 4, "Time to Refill: 11:00"},
        {19 * 60 + 0.5, 4, ""},
        {19 * 60 + 1.5, 5, "Time to Refill: 1:00"},
        {20 * 60 + 0.5, 5, "Time to Refill: 0:01"},
        {20 * 60 + 1.5, 5, "Time to Refill: ---"},
    };
    double at = 2;
    for (const Check& c : checks) {
        run(c.atSeconds - at);
        at = c.atSeconds;
        SCOPED_TRACE(c.atSeconds);
        EXPECT_EQ(stock(), c.stock);
        if (*c.timer) {
            EXPECT_EQ(timer(), c.timer);
        }
    }
    EXPECT_EQ(energy().textForBarTimer->text, "FULL");
    EXPECT_EQ(engine::prefs().getInt(GC::isTimerRunningForEnergy, -1), 0);
}

TEST_F(EnergyFlow, AStockBelowFullWithNoStoredRunStartsAFullCountdownInsteadOfRefillingAtOnce) {
    struct Case {
        int stock, plannedFor;
        const char* timerAfterASecond;
    };
    const Case cases[] = {
        {0, 0, "Time to Refill: 50:00"},
        {2, 2, "Time to Refill: 30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        open([&](engine::PreferenceStore& p) {
            p.setInt(GC::firstTimeGiveAssets, 1);
            p.setInt(GC::totalEnergy, c.stock);
            p.setInt(GC::energyDownStatus, c.plannedFor);
            p.setInt(GC::isTimerRunningForEnergy, 0);
        });
        run(1);
        EXPECT_EQ(timer(), c.timerAfterASecond);
        run(5);
        EXPECT_EQ(stock(), c.stock);
        EXPECT_EQ(engine::prefs().getInt(GC::isTimerRunningForEnergy, -1), 1);
        closeFor(0);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(EnergyFlow, AClosedGameResumesItsCountdownAfterTheTimeAwayWhateverTheClockDid) {
    struct Case {
        const char* name;
        double minutesAway;
        int stock;
        const char* timer;
    };
    const Case cases[] = {
        {"three minutes", 3, 4, "Time to Refill: 4:30"},
        // A clock set back an hour: no time has passed, the countdown neither grows nor runs.
        {"clock set back", -60, 4, "Time to Refill: 7:30"},
        // Beyond a 32-bit millisecond range: the stock is simply full.
        {"thirty days", 30 * 24 * 60, 5, "Time to Refill: ---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        open(withEnergy(4));
        run(2.5 * 60); // 7:30 left on the first unit's countdown
        ASSERT_EQ(energy().minForCountDown * 60 + energy().secForCountDown, 7 * 60 + 30);
        closeFor(c.minutesAway);
        open();
        // The countdown's first tick shows where it resumed; a countdown already at 0 fills up a second
        // later.
        if (c.stock == 5) run(1.25);
        EXPECT_EQ(stock(), c.stock);
        EXPECT_EQ(timer(), c.timer);
    }
}

// A start with the clock set back a day, then one at the true time three minutes on: the refill is where
// three minutes (and the seconds the set-back visit was open) put it, not a day further: the set-back
// start must not re-base the saved instant.
TEST_F(EnergyFlow, AClockSetBackAndForthNeverRefillsSooner) {
    open(withEnergy(4));
    run(2.5 * 60); // 7:30 left on the first unit's countdown
    const int64_t left = clock.nowMilliseconds();
    closeFor(-24 * 60);
    open();
    EXPECT_EQ(timer(), "Time to Refill: 7:30");
    app.reset();
    clock.set(left + 3 * 60 * 1000);
    open();
    EXPECT_EQ(stock(), 4);
    const int secondsLeft = energy().minForCountDown * 60 + energy().secForCountDown;
    EXPECT_LE(secondsLeft, 4 * 60 + 30);
    EXPECT_GE(secondsLeft, 4 * 60 + 28);
}

TEST_F(EnergyFlow, UnitsAlreadyHandedOutInARunAreNeverHandedOutAgain) {
    // Two units missing from minute 0: full at minute 30 however often the game is opened in between.
    open(withEnergy(2));
    closeFor(12);
    open();
    EXPECT_EQ(stock(), 3);
    closeFor(13); // minute 25
    open();
    EXPECT_EQ(stock(), 4);
    closeFor(3); // minute 28: the second restore of the run must not pay the 20-minute unit again
    open();
    EXPECT_EQ(stock(), 4);
    EXPECT_EQ(engine::prefs().getInt(GC::lifeRestoreStatus, 0), 2);
    closeFor(2.1); // minute 30
    open();
    run(1);
    EXPECT_EQ(stock(), 5);
}

TEST_F(EnergyFlow, ARestoreGrantsNoMoreThanTheMissingUnits) {
    // Four missing at minute 0, two of them come back by videos; 35 minutes later only two are missing.
    open(withEnergy(1));
    energy().rewardOnRewardedVideo();
    energy().rewardOnRewardedVideo();
    EXPECT_EQ(stock(), 3);
    closeFor(35);
    open();
    run(1);
    EXPECT_EQ(stock(), 5);
}

TEST_F(EnergyFlow, AVideoUnitTakesOneUnitsWaitOffTheCountdownToFull) {
    open(withEnergy(3));
    run(2.5 * 60);
    ASSERT_EQ(energy().minForCountDown * 60 + energy().secForCountDown, 17 * 60 + 30);
    energy().rewardOnRewardedVideo();
    run(0.25);
    EXPECT_EQ(stock(), 4);
    EXPECT_EQ(timer(), "Time to Refill: 7:30");
    EXPECT_EQ(energy().textForBarTimer->text, "7:29");
    run(7.5 * 60 + 1);
    EXPECT_EQ(stock(), 5);
    EXPECT_EQ(timer(), "Time to Refill: ---");

    // The last missing unit by video: full at once.
    fs::remove_all(dir);
    fs::create_directories(dir);
    open(withEnergy(4));
    run(60);
    energy().rewardOnRewardedVideo();
    run(0.25);
    EXPECT_EQ(stock(), 5);
    EXPECT_EQ(timer(), "Time to Refill: ---");
    EXPECT_EQ(energy().textForBarTimer->text, "FULL");
}

TEST_F(EnergyFlow, TheFirstStartGivesAFullStockFromNothingEvenAfterANegativeSave) {
    struct Case {
        int stored;
        int afterGift;
    };
    for (const Case c : {Case{0, 5}, Case{-3, 5}}) {
        SCOPED_TRACE(c.stored);
        fs::remove_all(dir);
        fs::create_directories(dir);
        open([c](engine::PreferenceStore& p) { p.setInt(GC::totalEnergy, c.stored); });
        EXPECT_EQ(stock(), c.afterGift);
        EXPECT_EQ(engine::prefs().getInt(GC::firstTimeGiveAssets, 0), 1);
        closeFor(1);
        open();
        EXPECT_EQ(stock(), c.afterGift); // the gift is given once
        app.reset();
    }
}

TEST_F(EnergyFlow, TheCountdownRunsOnRealTimeUnderAPausedGame) {
    open(withEnergy(4));
    app->engine().timeScale = 0;
    run(3);
    EXPECT_EQ(timer(), "Time to Refill: 9:58");
}

TEST_F(EnergyFlow, TheDialogOffersTheMissingUnitsAtTheirPriceAndRefillsWithGems) {
    struct Case {
        int stock, gems;
        const char* offer;
        const char* info;
    };
    const Case cases[] = {
        {4, 100, "Get 1 Energy By 5 Gems", "5"},
        {3, 100, "Get 2 Energies By 10 Gems", "10"},
        {3, 9, "Get 2 Energies By 10 Gems", "Buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        fs::remove_all(dir);
        fs::create_directories(dir);
        open(withEnergy(c.stock, c.gems));
        energy().clickOnBuyEnergyDialogue();
        run(0.75);
        EXPECT_EQ(energy().fullEnergyText->text, c.offer);
        EXPECT_EQ(energy().energyBuyInfo->text, c.info);
        app.reset();
    }

    fs::remove_all(dir);
    fs::create_directories(dir);
    open(withEnergy(2, 100));
    energy().clickOnBuyEnergyDialogue();
    run(0.75);
    // A video lands while the dialog is open: the refill then costs only the two units still missing.
    energy().rewardOnRewardedVideo();
    EXPECT_EQ(stock(), 3);
    app->engine().tap(app->engine().find("BuyEnergyButton")->worldPosition());
    run(0.5);
    EXPECT_EQ(stock(), 5);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME(), 90);
    EXPECT_EQ(engine::prefs().getInt(GC::isTimerRunningForEnergy, -1), 0);
    EXPECT_EQ(timer(), "Time to Refill: ---");
    run(0.5);
    EXPECT_FALSE(energy().energyBuyDialogue->activeInHierarchy());
}

TEST_F(EnergyFlow, TooFewGemsOpenTheShopAndSpendNothing) {
    open(withEnergy(1, 3));
    UI* ui = app->engine().findComponent<UI>();
    ASSERT_NE(ui, nullptr);
    energy().clickOnBuyEnergyDialogue();
    run(0.75);
    app->engine().tap(app->engine().find("BuyEnergyButton")->worldPosition());
    run(0.75);
    EXPECT_EQ(stock(), 1);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME(), 3);
    EXPECT_EQ(ui->lastDialogueOpened.get(), energy().energyBuyDialogue.get());
}

TEST_F(EnergyFlow, AStoneTapWithNoEnergyShowsTheLowEnergyMessageInsteadOfPlaying) {
    open(withEnergy(0));
    engine::Engine& e = app->engine();
    e.tap(e.find("Level 1")->worldPosition());
    run(0.5);
    EXPECT_EQ(e.activeSceneName(), "Levels Upgrades");
    ASSERT_TRUE(energy().lowEnergyDialogue->activeInHierarchy());
    e.tap(e.find("GetEnergyButton")->worldPosition());
    run(0.75);
    EXPECT_FALSE(energy().lowEnergyDialogue->activeInHierarchy());
    EXPECT_TRUE(energy().energyBuyDialogue->activeInHierarchy());
}

// Headless runs: the wall clock moves with the frames the host steps, so energy refills in game time.
TEST(EnergyHeadless, ASimulatedClockRefillsAUnitInTenMinutesOfSteppedFrames) {
    GameApp app;
    GameSettings settings;
    settings.memoryStore = true;
    settings.simulatedClock = true;
    settings.firstScene = "Levels Upgrades";
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
    withEnergy(4)(engine::prefs());
    for (int i = 0; i < 9 * 60; ++i)
        app.step(1.0);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_ENERGY_OF_GAME(), 4);
    for (int i = 0; i < 62; ++i)
        app.step(1.0);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_ENERGY_OF_GAME(), 5);
}

namespace {

int run(const std::string& args) {
    const std::string cmd = std::string(SPICE_BINARY) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(EnergyKill, AGameKilledMidCountdownAndStartedADayLaterHasFullEnergy) {
    const fs::path dir = fs::temp_directory_path() / ("spice-energy-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "preferences.sqlite";
    {
        engine::StoreOpenResult opened = engine::openSqliteStore(file.string());
        ASSERT_NE(opened.store, nullptr);
        withEnergy(2)(*opened.store);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(SPICE_BINARY, SPICE_BINARY, "--headless", "--scene", "Levels Upgrades", "--seconds", "80000",
              "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Killed once the map has started its refill run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool refilling = false;
    while (!refilling && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        refilling = storedInt(file, GC::isTimerRunningForEnergy) == 1;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(refilling) << "the map never started its refill run";

    int64_t dayBefore = 0;
    {
        // A day later: every stored instant is a day in the past.
        engine::StoreOpenResult opened = engine::openSqliteStore(file.string());
        ASSERT_NE(opened.store, nullptr);
        EXPECT_LT(opened.store->getInt(GC::totalEnergy, 0), 5) << "the kill landed after the refill";
        for (const std::string* key :
             {&GC::energyTimeInMiliSecondsToStore, &GC::energyTimeInMiliSecondsForDifference}) {
            const int64_t at = engine::parseInstant(opened.store->getString(*key, ""), -1);
            ASSERT_GE(at, 0) << *key;
            dayBefore = at - 24LL * 3600 * 1000;
            opened.store->setString(*key, engine::formatInstant(dayBefore));
        }
    }
    EXPECT_EQ(run("--headless --scene 'Levels Upgrades' --seconds 2 --data-dir " + dir.string()), 0);
    engine::StoreOpenResult opened = engine::openSqliteStore(file.string());
    ASSERT_NE(opened.store, nullptr);
    EXPECT_EQ(opened.store->getInt(GC::totalEnergy, 0), 5);
    EXPECT_EQ(opened.store->getInt(GC::isTimerRunningForEnergy, -1), 0);
    opened.store.reset();
    fs::remove_all(dir);
}
