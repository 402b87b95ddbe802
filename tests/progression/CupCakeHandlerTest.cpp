// The cup-cake oven on a clock moved by hand: the first batch, batches across closes, collecting, and the
// gem offers of its panel.
#include "progression/CupCakeHandler.h"
#include "progression/RewardsBuilder.h"
#include "progression/RewardsFixture.h"
#include "state/GameConstants.h"

namespace {

// Runs the oven that buildCupCakeOven puts on the fixture's screen through visits, time passing
// and purchases. A test that needs a particular save writes it through `store` or `econ` before
// open(); after moving the clock it steps a frame so the label and the ready button catch up. Each
// open() builds a new oven and replaces `oven`, so whatever is still true after a close has come
// from saved state.
struct Oven : RewardsFixture {
    CupCakeHandler* oven = nullptr;
    void open() {
        openGame([this] { oven = buildCupCakeOven(*screen, *dialogs, ui, {400, 600}); });
    }
    void reopen() {
        closeGame();
        open();
    }
    int cupCakes() const { return econ->SET_GET_TOTAL_CUPCAKE_OF_GAME(); }
    const std::string& label() const { return oven->textForMakerTimer[0]->text; }
    bool readyShown() const { return oven->cupCakeAppear->activeInHierarchy(); }
};

} // namespace

TEST_F(Oven, TheFirstVisitGivesTenAndBakesABatchThatIsReadyExactlyOnTime) {
    open();
    EXPECT_EQ(cupCakes(), CupCakeHandler::firstGift);
    ASSERT_TRUE(oven->isBaking());
    EXPECT_EQ(label(), "2:00:00");
    clock.advanceSeconds(1);
    step();
    EXPECT_EQ(label(), "1:59:59");
    // One second has gone already, so 7198 more make 7199 of the batch's 7200 and leave the last
    // second showing.
    clock.advanceSeconds(2 * 3600 - 2);
    step();
    EXPECT_EQ(label(), "0:01");
    EXPECT_FALSE(readyShown());
    clock.advanceSeconds(1);
    step();
    EXPECT_TRUE(readyShown());
    reopen();
    EXPECT_EQ(cupCakes(), CupCakeHandler::firstGift) << "the gift comes once";
    // Before level 11 the oven bakes, but bigger batches are not for sale yet.
    econ->SET_GET_TOTAL_GEMS_OF_GAME(100);
    EXPECT_FALSE(oven->buyDeliveryUpgrade());
    EXPECT_EQ(econ->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(), 0);
    EXPECT_FALSE(oven->upgradeButton->activeSelf());
}

TEST_F(Oven, BatchesBakeOnWhileTheGameIsClosedAndEachIsCollectedOnce) {
    econ->SET_GET_DELIVERY_CUPCAKE_OF_GAME(3); // a batch of 6
    open();
    closeGame();
    clock.advanceSeconds(3600);
    open();
    EXPECT_EQ(oven->remainingSeconds(), 3600) << "half baked after an hour away";
    closeGame();
    // Only 3600 seconds were left, so this overshoots by four hours; the tap below still yields a
    // single batch of 6.
    clock.advanceSeconds(5 * 3600);
    open();
    ASSERT_TRUE(readyShown()) << "ready when the player comes back";
    // Taken before the first tap, because collecting hides the button and the second tap must land
    // on the same point.
    const engine::Vec2 button = oven->cupCakeAppear->worldPosition();
    tapOn(oven->cupCakeAppear.get());
    e.tap(button); // a second tap where the button was
    step();
    EXPECT_EQ(cupCakes(), CupCakeHandler::firstGift + 6);
    EXPECT_FALSE(readyShown());
    EXPECT_EQ(label(), "2:00:00") << "the next batch starts at once";
    run(5); // the cup-cakes fly to the stock
    closeGame();
    clock.advanceSeconds(2 * 3600);
    open();
    tapOn(oven->cupCakeAppear.get());
    EXPECT_EQ(cupCakes(), CupCakeHandler::firstGift + 12);
}

TEST_F(Oven, APlayerPastLevelTenWhenTheOvenFirstAppearsStillGetsItStarted) {
    store->setInt(GameConstants::levelNumber, 25);
    open();
    EXPECT_TRUE(oven->isBaking());
    EXPECT_EQ(cupCakes(), CupCakeHandler::firstGift);
    EXPECT_TRUE(oven->timerPart->activeInHierarchy());
}

TEST_F(Oven, InstantDeliveryIsOfferedOnlyWhileBakingAndBiggerBatchesStopAtFifteen) {
    store->setInt(GameConstants::levelNumber, 25);
    econ->SET_GET_TOTAL_GEMS_OF_GAME(1000);
    open();
    const int gems = econ->SET_GET_TOTAL_GEMS_OF_GAME();
    // The gem count was read after open(), so the difference checked below is the price of one
    // delivery, with nothing taken for the refused second try.
    ASSERT_TRUE(oven->buyInstantDelivery());
    EXPECT_TRUE(readyShown());
    EXPECT_FALSE(oven->buyInstantDelivery()) << "nothing is baking now";
    EXPECT_EQ(econ->SET_GET_TOTAL_GEMS_OF_GAME(), gems - oven->priceOfInstantDelivery);

    const int size = econ->SET_GET_DELIVERY_CUPCAKE_OF_GAME();
    int bought = 0;
    // Ends at the first refusal; the count then has to equal the cap, each purchase having added 3
    // to the stored size.
    while (oven->buyDeliveryUpgrade())
        ++bought;
    EXPECT_EQ(bought, CupCakeHandler::maxDeliveryUpgrades);
    EXPECT_EQ(econ->SET_GET_DELIVERY_CUPCAKE_OF_GAME(), size + 3 * CupCakeHandler::maxDeliveryUpgrades);
    EXPECT_FALSE(oven->upgradeButton->activeSelf());
    // The rebuilt button has to be hidden from the saved upgrades alone.
    reopen();
    EXPECT_FALSE(oven->upgradeButton->activeSelf());
}
