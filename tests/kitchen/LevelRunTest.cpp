// The level run driven through the engine: the opening schedule, the limit and target the HUD is given,
// the end decision, the continuation offer, the second chance and the rate-dialog counter.
#include <algorithm>
#include <string>
#include <vector>

#include "kitchen/LevelRunKitchen.h"
#include "kitchen/results/GameComplete.h"
#include "state/GameConstants.h"
#include "state/GameVersion.h"

using namespace level_run_test;

namespace {

// The economy is looked up on each call because fresh() stops the engine and creates a new one; a
// reference kept from before would still point at the former kitchen's economy.
struct LevelRun : LevelRunKitchen {
    GameEconomy& econ() { return engine::service<GameEconomy>(); }
    bool warningShown() { return shown(ui->warningDialogue); }
    // The results screen is tested first, as the dialog is read through it.
    bool failedShown() { return ui->gameComplete && shown(ui->gameComplete->levelFailDialogue); }

    // One single-dish customer per id; with a short patience each leaves two seconds after it starts waiting.
    static std::vector<std::vector<std::string>> singles(const std::vector<std::string>& ids) {
        // The position in the list is the customer's number, and play() takes the size as the
        // level's total. Two ids {"T1_A1", "T1_A2"} thus make a level of two customers with one
        // dish apiece.
        std::vector<std::vector<std::string>> lists;
        for (const auto& id : ids)
            lists.push_back({id});
        return lists;
    }
};

// The ids all differ, so a test can tell from an order which customer was sent: T1_B2 to T1_B5 are
// customers 7 to 10.
const std::vector<std::string> kTenIds = {"T1_A1", "T1_A2", "T1_A3", "T1_A4", "T1_A5",
                                          "T1_B1", "T1_B2", "T1_B3", "T1_B4", "T1_B5"};

} // namespace

TEST_F(LevelRun, TheFirstFourCustomersComeAt3_8_15And24SecondsAndTheClockStartsWithTheFirst) {
    play({.time = 90, .coins = 50, .customerTime = 300, .customers = singles(kTenIds)});
    struct Moment {
        double at;
        int sent;
        bool clockRunning;
    };
    // The pairs bracket an arrival by 0.1 s on both sides, as 7.9 and 8.1 do for the one at 8 s.
    // The last moment lies well past the opening four and would catch a fifth customer.
    const Moment moments[] = {{2.9, 0, false}, {3.1, 1, true},  {7.9, 1, true},
                              {8.1, 2, true},  {14.9, 2, true}, {15.1, 3, true},
                              {23.9, 3, true}, {24.1, 4, true}, {40.0, 4, true}};
    const double start = e().time();
    for (const Moment& m : moments) {
        // Runs up to an absolute moment rather than for a fixed length, so the frame rounding of
        // one run does not add up over the nine moments.
        run(start + m.at - e().time());
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        EXPECT_EQ(customersOut(), m.sent) << "after the opening four, a customer comes only when one leaves";
        EXPECT_EQ(ui->timerOrCustomer->isTimeRunning, m.clockRunning);
    }
    EXPECT_EQ(table->customerCounter, 4);
    // The first customer comes at 3 s and the last moment is 40 s, so the clock has run for 37 s
    // and shows about 53.
    EXPECT_NEAR(ui->timerOrCustomer->totalToDecrease, 90 - 37, 1)
        << "the clock ticked from the first customer on";
}

TEST_F(LevelRun, TheStartPicksTheFirstPositiveTargetAndTheLimitByTheClock) {
    // The task is 0 for coins, 1 for dishes and 2 for thumbs up. The warning number is 0 when the
    // clock limits the level and 1 when the customers do, which also decides whether the counter
    // shows 90 seconds or 12 customers.
    struct Case {
        const char* name;
        Level level;
        int task;
        int warningNumber;
        int counterShown;
    };
    const auto twelve = singles(std::vector<std::string>(12, "T1_A1"));
    const Case cases[] = {
        {"clock level, dishes before thumbs up",
         {.time = 90, .dishes = 5, .thumbsUp = 3, .customers = twelve},
         1,
         0,
         90},
        {"customer level of coins", {.coins = 40, .dishes = 5, .customers = twelve}, 0, 1, 12},
        {"thumbs up only", {.thumbsUp = 3, .customers = twelve}, 2, 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kitchen is rebuilt because a run leaves its task, counters and dialogs behind in the
        // table and the HUD.
        fresh();
        play(c.level);
        EXPECT_EQ(table->currentTask, c.task);
        EXPECT_EQ(table->warningNumber, c.warningNumber);
        EXPECT_EQ(ui->timerOrCustomer->iconNumberActive, c.warningNumber);
        EXPECT_EQ(ui->timerOrCustomer->totalToDecrease, c.counterShown);
    }
}

TEST_F(LevelRun, TheEndIsDecidedTwoSecondsAfterTheLastCustomerLeavesAndOnlyOnce) {
    // Six customers nobody serves.
    // Each waits 20 s, so the opening four are all out before the first one leaves.
    play({.coins = 100, .customerTime = 60, .customers = singles(std::vector<std::string>(6, "T1_A1"))});
    ASSERT_TRUE(runUntil([&] { return table->customersInOut == 6; }));
    const double lastLeft = e().time();
    // The counter counts attempts to send, not customers: four from the opening and one for each
    // of the six departures give 10, although the level has only six customers.
    EXPECT_EQ(table->customerCounter, 10) << "departures three to six made send attempts 7 to 10";

    // This run and the next 0.2 s bracket the two-second mark: at 1.9 s nothing may be decided, at
    // 2.1 s it must be.
    run(lastLeft + 1.9 - e().time());
    EXPECT_TRUE(atCounter().empty()) << "those attempts sent nobody";
    EXPECT_FALSE(table->isGameCompleted);
    run(0.2);
    EXPECT_TRUE(table->isGameCompleted);
    EXPECT_TRUE(warningShown()) << "short of the coins target: the continuation offer";
    EXPECT_EQ(ui->warningDialogueCounter, 1);

    // Later end checks and a repeated decision change nothing.
    e().timeScale = 1;
    // The decision is reached again by both of its ways, through the check routine and by a direct
    // call. A second pass would raise the offer counter to 2.
    table->startRoutine(table->endCheck(0));
    table->commonThingsOnGameComplete();
    run(3);
    EXPECT_EQ(ui->warningDialogueCounter, 1);
    EXPECT_FALSE(table->isSucceeded);
}

TEST_F(LevelRun, ExtraCustomersBringBackTheLastFourOrderListsAndTheThirdShortfallFails) {
    play({.coins = 100, .customerTime = 60, .customers = singles(kTenIds)});
    // Five are in stock and the two purchases below take one apiece, which leaves the 3 checked at
    // the end.
    econ().SET_GET_TOTAL_EXTRA_CUSTOMER(5);
    // Remembered to show that both offers and the final failure together cost one energy.
    const int energy = econ().SET_GET_TOTAL_ENERGY_OF_GAME();

    std::vector<std::string> sentAfterBuying;
    int lastCounter = 0;
    // Polled from the wait below, it notes a send when the counter has grown since the last poll.
    // Attempts beyond the level's total of 10 sent nobody and are skipped, since idsOfOrders would
    // then still belong to someone else.
    auto recordSends = [&] {
        if (table->customerCounter > lastCounter && table->customerCounter <= table->totalCustomersOfLevel)
            sentAfterBuying.push_back(table->idsOfOrders.front());
        lastCounter = table->customerCounter;
    };

    // Both rounds end on the same numbers. The first makes 4 opening attempts and 10 for the
    // departures, so 14; the second starts from 6 and adds 4 sends and 4 departures, again 14.
    for (int offer = 1; offer <= 2; ++offer) {
        SCOPED_TRACE("offer " + std::to_string(offer));
        ASSERT_TRUE(runUntil(
            [&] {
                recordSends();
                return warningShown();
            },
            400));
        EXPECT_EQ(ui->warningDialogueCounter, offer);
        EXPECT_EQ(table->customerCounter, 14);
        EXPECT_EQ(table->customersInOut, 10);
        // Checked in the second round alone, because the list was emptied after the first purchase
        // and now holds just what came after it.
        if (offer == 2) {
            EXPECT_EQ(sentAfterBuying, (std::vector<std::string>{"T1_B2", "T1_B3", "T1_B4", "T1_B5"}))
                << "customers 7 to 10 come again with their own order lists";
        }
        ui->clickOnBuyButtonOfWarningDialogue();
        run(0.7);
        // Buying sets both counters back by the four customers who return, from a total of 10 to
        // 6, and the HUD shows the 4 still to come. No one has been sent again yet at this point.
        EXPECT_EQ(table->customerCounter, 6);
        EXPECT_EQ(table->customersInOut, 6);
        EXPECT_FALSE(table->isGameCompleted);
        EXPECT_EQ(ui->timerOrCustomer->totalToDecrease, 4);
        // The counter fell from 14 to 6. With the old value kept, a send before the next poll
        // would not look like growth and would be missed.
        lastCounter = table->customerCounter;
        sentAfterBuying.clear();
    }
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 400)) << "a third shortfall fails without an offer";
    EXPECT_EQ(ui->warningDialogueCounter, 2);
    EXPECT_EQ(econ().SET_GET_TOTAL_EXTRA_CUSTOMER(), 3);
    EXPECT_EQ(econ().SET_GET_TOTAL_ENERGY_OF_GAME(), energy - 1);
}

TEST_F(LevelRun, ExtraTimeRestartsTheCustomersFromTheFirstOrderListWithFortyMoreSeconds) {
    // Patient customers who are never served: the clock decides the end.
    play({.time = 20, .coins = 100, .customerTime = 300, .customers = singles(kTenIds)});
    econ().SET_GET_TOTAL_EXTRA_TIME_SECONDS(1);
    // The clock starts with the first customer at about 3 s, so its 20 s end near 23 s, when three
    // of the four opening attempts have been made.
    ASSERT_TRUE(runUntil([&] { return table->isTimeOut; }));
    const double ranOut = e().time();
    EXPECT_EQ(int(atCounter().size()), 0) << "the clock running out sends everyone away";
    // The opening schedule still makes its last attempt at 24 s, after this short clock ran out.
    run(ranOut + 1.5 - e().time());
    EXPECT_EQ(table->customerCounter, 4);
    EXPECT_TRUE(atCounter().empty()) << "nobody walks in once the time is up";
    EXPECT_EQ(ui->timerOrCustomer->totalToDecrease, 0);
    ASSERT_TRUE(runUntil([&] { return warningShown(); }));
    EXPECT_LE(e().time() - ranOut, 5.1) << "an end check decides at the latest 5 s after the clock ran out";

    ui->clickOnBuyButtonOfWarningDialogue();
    run(0.7);
    EXPECT_FALSE(table->isTimeOut);
    // Unlike the extra customers, extra time sets both counters back to 0, which is why the order
    // lists begin again with T1_A1.
    EXPECT_EQ(table->customerCounter, 0);
    EXPECT_EQ(table->customersInOut, 0);
    EXPECT_EQ(ui->timerOrCustomer->totalToDecrease, 40);
    ASSERT_TRUE(runUntil([&] { return table->customerCounter == 1; }, 4));
    EXPECT_EQ(table->idsOfOrders, std::vector<std::string>{"T1_A1"}) << "the first customer's orders again";
    run(1.5);
    EXPECT_TRUE(ui->timerOrCustomer->isTimeRunning) << "the clock restarts with the first new customer";
    EXPECT_LT(ui->timerOrCustomer->totalToDecrease, 40);
}

TEST_F(LevelRun, TheFirstBrokenSideTargetOffersTheSecondChanceAndTheSecondFailsTheLevel) {
    play({.coins = 100,
          .customerTime = 6,
          .sideTarget = 1,
          .customers = singles(std::vector<std::string>(6, "T1_A1"))});
    // A single one in stock, so the purchase below must bring it to 0.
    econ().SET_GET_TOTAL_SECOND_CHANCE(1);
    const int energy = econ().SET_GET_TOTAL_ENERGY_OF_GAME();

    ASSERT_TRUE(runUntil(
        [&] { return std::any_of(pool.begin(), pool.end(), [](Customer* c) { return c->isTimeOut; }); }));
    const double broken = e().time();
    ASSERT_TRUE(runUntil([&] { return shown(ui->secondChanceDialogue); }, 5));
    EXPECT_NEAR(e().time() - broken, 2, 0.2);
    // Compared letter for letter, so a change to the dialog's wording has to be made here too.
    EXPECT_EQ(ui->secondChanceText->text, "You have made customer Arngry!");
    // The flag stays false while the offer is open; below, it turning true marks the second break,
    // the one that ends the run.
    EXPECT_FALSE(table->sideTargetStatus);

    ui->clickOnBuyButtonOfSecondChanceDialogue();
    run(0.7);
    // After the purchase this flag is true while the stock is 0, so it does not tell whether a
    // chance is left to buy.
    EXPECT_TRUE(table->isSecondChanceAvail);
    EXPECT_EQ(econ().SET_GET_TOTAL_SECOND_CHANCE(), 0);

    // The next customer who runs out of patience ends the run: no second dialog, everyone leaves.
    ASSERT_TRUE(runUntil([&] { return table->sideTargetStatus; }, 60));
    EXPECT_TRUE(atCounter().empty());
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 5));
    EXPECT_FALSE(shown(ui->secondChanceDialogue));
    EXPECT_EQ(econ().SET_GET_TOTAL_ENERGY_OF_GAME(), energy - 1);
    run(1); // the failed dialog pops open and pauses; let the kitchen behind it play on
    e().timeScale = 1;
    run(10);
    EXPECT_EQ(customersOut(), 0) << "no further customers come, not even from the opening schedule";
}

TEST_F(LevelRun, ASideTargetBrokenAfterTheLevelWasDecidedIsIgnored) {
    struct Case {
        const char* name;
        bool succeeded, decided;
    };
    const Case cases[] = {{"completed", true, true}, {"decided", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        play({.coins = 100, .customerTime = 300, .sideTarget = 2, .customers = singles({"T1_A1"})});
        // The flags are set by hand and the break is reported straight to the table, so no
        // customer has to be played through to a decision.
        table->isSucceeded = c.succeeded;
        table->isGameCompleted = c.decided;
        table->setSideTargetStatus(GameEconomy::burnStatusNumber);
        // Longer than the two seconds the second-chance dialog takes to open, so a late dialog
        // would be seen.
        run(3);
        EXPECT_FALSE(shown(ui->secondChanceDialogue));
        EXPECT_FALSE(failedShown());
    }
}

TEST_F(LevelRun, CompletingPaysTheRunAndShowsTheRateDialogAtTheSixthCompletion) {
    struct Case {
        const char* name;
        int dialogueCounter;
        bool answered;
        const char* answeredIn; // the version stored with the answer; null: none stored (an older save)
        bool rateShown;
        int counterAfter;
    };
    // The counter rises by one per completion. From 5 it reaches 6, which shows the dialog and
    // restarts it at 1; if the dialog is held back by an earlier answer, it stays at 6.
    const Case cases[] = {
        {"sixth completion, never answered", 5, false, nullptr, true, 1},
        {"an ordinary completion", 2, false, nullptr, false, 3},
        {"answered once: the counter only grows", 5, true, nullptr, false, 6},
        {"answered in this version", 5, true, gameVersion(), false, 6},
        {"answered in an earlier version: asked once more", 5, true, "0.1.0", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The preferences are written after fresh(), which installs a new memory store and would
        // discard earlier values.
        engine::prefs().setInt(GameConstants::dialogueCounter, c.dialogueCounter);
        if (c.answered) engine::prefs().setInt(GameConstants::callRateDialogue, 1);
        if (c.answeredIn) engine::prefs().setString(GameConstants::rateAnsweredVersion, c.answeredIn);
        play({.coins = 30, .customerTime = 300, .customers = singles({"T1_A1"})});
        // Read just before completion, so the difference is the pay of this run: the full 35
        // earned, not the target of 30.
        const int coins = econ().SET_GET_TOTAL_COINS_OF_GAME();
        table->currentCoins = 35;
        table->commonThingsOnGameComplete();
        EXPECT_TRUE(table->isSucceeded);
        EXPECT_EQ(econ().SET_GET_TOTAL_COINS_OF_GAME(), coins + 35);
        EXPECT_EQ(shown(ui->rateDialogue), c.rateShown);
        // The rate dialog takes the place of the completion dialog, so exactly one of the two is
        // open.
        EXPECT_EQ(shown(ui->gameComplete->levelCompleteDialogue), !c.rateShown);
        EXPECT_EQ(engine::prefs().getInt(GameConstants::dialogueCounter, 0), c.counterAfter);
    }
}
