// The daily wheel through its buttons: the free spin and its cooldown on a clock moved by hand, paid spins,
// the claim with its first-time bonus, and a game closed in the middle of a spin.
#include <algorithm>
#include <cmath>

#include "progression/RewardsBuilder.h"
#include "progression/RewardsFixture.h"
#include "progression/SpinWheel.h"
#include "state/GameConstants.h"

namespace {

// Plays the daily wheel on a small screen of its own, with the prize taken from scripted dice and
// time from a clock moved by hand. A test opens the screen, spins to a chosen prize, collects it
// and compares the economy and the store before and after. The store and the economy live outside
// the screen, so closing and opening it again stands for a player who left and came back. Only
// run() moves the clock along with the frames; step() leaves it still, which the exact countdown
// checks need.
struct Wheel : RewardsFixture {
    SpinWheel* wheel = nullptr;
    // The base sets up the store, clock, dice and economy first. The level count is then put at
    // the lowest value from which the wheel opens by itself.
    void SetUp() override {
        RewardsFixture::SetUp();
        store->setInt(GameConstants::levelNumber, SpinWheel::popsUpFromLevelsDone);
    }
    // Opens the screen and, unless told not to, lets it rest long enough for the wheel to pop up.
    void open(bool rest = true) {
        // Every opening builds a new wheel and replaces the pointer, since closing the game
        // destroys the old one.
        openGame([this] { wheel = buildSpinWheel(*dialogs, ui); });
        if (rest) run(SpinWheel::popUpRestSeconds + 0.1);
    }
    void reopen() {
        closeGame();
        open();
    }
    bool shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeInHierarchy(); }
    // Spins and lets the wheel turn and stop; returns the wheel's angle after each frame of the turn.
    std::vector<float> spinTo(int prize) {
        // The prize is queued before the tap, so it is there when the spin draws its number.
        dice.pushInt(prize);
        tapOn(wheel->spinButton->gameObject());
        std::vector<float> angles;
        // Ten seconds at the most, whatever the frame step.
        for (int i = 0; i < int(10 / kFrame) && wheel->state() == SpinWheel::State::Spinning; ++i) {
            // Exactly one frame: kFrame / kFrame + 0.5 is cut down to 1.
            run(kFrame);
            angles.push_back(wheel->wheel->localRotation);
        }
        // The claim panel comes up only after a pause behind the stop, so that pause is run out
        // too.
        run(SpinWheel::stopPauseSeconds + 0.2);
        return angles;
    }
    void collect() {
        tapOn(wheel->collectButton->gameObject());
        run(SpinWheel::closeDelaySeconds + 0.5);
    }
};

} // namespace

TEST_F(Wheel, TheFreeSpinTurnsSmoothlyToItsPrizeAndTheFirstClaimAddsTheBonus) {
    open();
    EXPECT_TRUE(shown(wheel->spinWheelDialogue)) << "a free spin opens the wheel by itself";
    EXPECT_EQ(wheel->spinButtonText->text, "FREE SPIN");
    const int gems = econ->SET_GET_TOTAL_GEMS_OF_GAME();

    const std::vector<float> angles = spinTo(3);
    ASSERT_GT(angles.size(), 100u);
    // Prize 3 stands at 3 * 45 = 135 degrees, and one full turn of 360 makes 495.
    EXPECT_FLOAT_EQ(angles.back(), 495.0f) << "45 degrees a prize, plus one turn";
    for (size_t i = 1; i < angles.size(); ++i)
        ASSERT_GE(angles[i], angles[i - 1]) << "never turns back";
    EXPECT_LE(*std::max_element(angles.begin(), angles.end()), 495.0f) << "never overshoots";
    // A wheel set onto its prize at the end would show a large last step; here it has to be under
    // half a degree.
    EXPECT_LT(angles.back() - angles[angles.size() - 2], 0.5f) << "eases into the stop, no jump";

    ASSERT_TRUE(shown(wheel->ClaimingPanel));
    EXPECT_EQ(wheel->prizeNameText->text, "Second Chance");
    EXPECT_TRUE(shown(wheel->first_time_reward_obj));
    const int chances = econ->SET_GET_TOTAL_SECOND_CHANCE();
    // A second tap while the dialog closes pays nothing more.
    tapOn(wheel->collectButton->gameObject());
    // tapOn() insists that the button is still visible, so this tap truly lands on it while the
    // dialog is closing.
    tapOn(wheel->collectButton->gameObject());
    run(SpinWheel::closeDelaySeconds + 0.5);
    EXPECT_EQ(econ->SET_GET_TOTAL_SECOND_CHANCE(), chances + 2);
    EXPECT_EQ(econ->SET_GET_TOTAL_GEMS_OF_GAME(), gems + SpinWheel::firstClaimBonusGems);
    // The value 2 marks the first-time bonus as given; the test of a game closed during a spin
    // stores it beforehand to leave the bonus out.
    EXPECT_EQ(store->getInt(GameConstants::is_first_time_daily_reward), 2);
    EXPECT_FALSE(shown(wheel->ClaimingPanel));
    EXPECT_EQ(wheel->wheel->localRotation, 0.0f);

    // The next spin is paid and brings only its prize.
    EXPECT_EQ(wheel->spinButtonText->text, "SPIN   " + std::to_string(wheel->priceOFSpinWheel));
    // No free spin is left to open the wheel, so it is opened by hand.
    ui->showDialogue(wheel->spinWheelDialogue.get());
    run(0.5);
    const int before = econ->SET_GET_TOTAL_GEMS_OF_GAME();
    const int doubleCoins = econ->SET_GET_TOTAL_BOOST_DOUBLE_COINS();
    spinTo(4);
    EXPECT_FALSE(shown(wheel->first_time_reward_obj));
    collect();
    // Only the price is gone: a second bonus would show up here as extra gems.
    EXPECT_EQ(econ->SET_GET_TOTAL_GEMS_OF_GAME(), before - wheel->priceOFSpinWheel);
    EXPECT_EQ(econ->SET_GET_TOTAL_BOOST_DOUBLE_COINS(), doubleCoins + 1);
}

TEST_F(Wheel, ANewPlayersFirstVisitIsNotInterruptedButTheFreeSpinWaits) {
    store->setInt(GameConstants::levelNumber, 0);
    open();
    EXPECT_FALSE(shown(wheel->spinWheelDialogue));
    EXPECT_TRUE(wheel->canSpin);
    ui->showDialogue(wheel->spinWheelDialogue.get());
    run(0.5);
    EXPECT_EQ(wheel->spinButtonText->text, "FREE SPIN");
}

TEST_F(Wheel, APaidSpinWithTooFewGemsChangesNothing) {
    // A wait saved at this very instant with an hour to go, so the wheel opens in its cooldown and
    // a spin costs gems.
    store->setInt(GameConstants::isTimerRunningForSpinWheel, 1);
    store->setString(GameConstants::spinWheelTimeInMiliSecondsToStore,
                     engine::formatInstant(clock.nowMilliseconds()));
    store->setInt(GameConstants::spinWheelTimeToStore, 3600);
    // Takes away whatever the player starts with, leaving exactly zero.
    econ->SUBTRACT_TOTAL_GEMS_OF_GAME(econ->SET_GET_TOTAL_GEMS_OF_GAME());
    open();
    ui->showDialogue(wheel->spinWheelDialogue.get());
    run(0.5);
    tapOn(wheel->spinButton->gameObject());
    run(0.5);
    EXPECT_EQ(wheel->state(), SpinWheel::State::CoolingDown);
    EXPECT_EQ(econ->SET_GET_TOTAL_GEMS_OF_GAME(), 0);
    // A refused spin must not leave a prize owed, or the next visit would offer a claim nobody
    // paid for.
    EXPECT_EQ(store->getInt(SpinWheel::pendingPrizeKey), 0);
    EXPECT_EQ(ui->lastDialogueOpened.get(), wheel->spinWheelDialogue.get())
        << "the shop comes back to the wheel";
}

TEST_F(Wheel, TheNextFreeSpinComesExactlyADayLaterAlsoAcrossARestart) {
    open();
    spinTo(0);
    collect();
    EXPECT_FALSE(wheel->canSpin);
    EXPECT_EQ(store->getInt(GameConstants::isTimerRunningForSpinWheel), 1);

    // Closed for twelve hours: the wait goes on where it was.
    const int left = wheel->cooldown().remainingSeconds();
    closeGame();
    clock.advanceSeconds(12 * 3600);
    // Without the rest the clock stands still while the screen opens, so the seconds left can be
    // compared exactly.
    open(/*rest=*/false);
    EXPECT_EQ(wheel->cooldown().remainingSeconds(), left - 12 * 3600);
    EXPECT_EQ(wheel->textForMakerTimer->text, RealTimeCountdown::label(left - 12 * 3600));
    EXPECT_FALSE(shown(wheel->spinWheelDialogue));

    // Moves to one second before the end, to check both sides of the moment the spin comes free.
    clock.advanceSeconds(left - 12 * 3600 - 1);
    step();
    EXPECT_FALSE(wheel->canSpin);
    EXPECT_EQ(wheel->textForMakerTimer->text, "0:01");
    clock.advanceSeconds(1);
    step();
    EXPECT_TRUE(wheel->canSpin);
    EXPECT_EQ(store->getInt(GameConstants::isTimerRunningForSpinWheel), 0);
    run(SpinWheel::popUpRestSeconds + 0.5);
    EXPECT_FALSE(shown(wheel->spinWheelDialogue)) << "in the middle of a visit only the badge tells";
    reopen();
    EXPECT_TRUE(shown(wheel->spinWheelDialogue)) << "the next visit opens with it";
}

TEST_F(Wheel, AGameClosedDuringThePaidSpinOrItsClaimStillOwesThePrize) {
    // The first-time bonus counts as given, so the gems change by the price of the spins alone.
    store->setInt(GameConstants::is_first_time_daily_reward, 2);
    econ->SET_GET_TOTAL_GEMS_OF_GAME(100);
    open();
    // Uses up the free spin, so both spins in the loop are paid ones.
    spinTo(1);
    collect();
    const int gems = econ->SET_GET_TOTAL_GEMS_OF_GAME();
    const int autoServe = econ->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER();

    for (bool duringClaim : {false, true}) {
        ui->showDialogue(wheel->spinWheelDialogue.get());
        run(0.5);
        dice.pushInt(1);
        tapOn(wheel->spinButton->gameObject());
        // Either stops two seconds into the turn or waits past the turn and the pause, when the
        // claim is already up; the next line confirms which of the two it is.
        run(duringClaim ? SpinWheel::turnSeconds + SpinWheel::stopPauseSeconds + 0.5 : 2.0);
        EXPECT_EQ(shown(wheel->ClaimingPanel), duringClaim);
        reopen();
        ASSERT_TRUE(shown(wheel->ClaimingPanel)) << "the claim is offered again";
        EXPECT_EQ(wheel->prizeNameText->text, "Auto Serve");
        collect();
        // Collecting has to clear the owed prize in the store, or this second return would offer
        // it again.
        reopen();
        EXPECT_FALSE(shown(wheel->ClaimingPanel)) << "and only once";
    }
    // Two passes, two prices and two prizes: coming back to an owed prize costs nothing more.
    EXPECT_EQ(econ->SET_GET_TOTAL_GEMS_OF_GAME(), gems - 2 * wheel->priceOFSpinWheel);
    EXPECT_EQ(econ->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(), autoServe + 2);
}
