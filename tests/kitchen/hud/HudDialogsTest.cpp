// The kitchen HUD: the clock freezing under dialogs, the continuation offer, the second chance and the
// loading screen's advert rhythm, driven through real taps on the built HUD.
#include <gtest/gtest.h>

#include <memory>

#include "kitchen/hud/HudFixture.h"
#include "services/DialogFactory.h"
#include "state/GameConstants.h"
#include "state/GameVersion.h"

using namespace hud_test;

namespace {

// Plays the HUD's dialogs from the outside: a test puts the Table, the economy and the clock into
// a state, taps or calls the HUD, lets time run and reads what is visible, stored or spent. The
// engine's time scale is the state shared by the dialogs, 1 while the kitchen runs and 0 once a
// dialog has opened. Loops over cases that depend on stock or answers call fresh() first, because
// the store would otherwise carry results from one case to the next. The last two tests use the
// variant with fake advert services.
struct KitchenHud_ : HudFixture {};

} // namespace

TEST_F(KitchenHud_, TheTopBarShowsTheStoredCoinsAndGemsFromTheFirstFrame) {
    // Called with an argument the function adds to the total, and without one it returns it.
    // Passing 188 minus the current total therefore lands on exactly 188, whatever a new save
    // starts with.
    economy->SET_GET_TOTAL_COINS_OF_GAME(188 - economy->SET_GET_TOTAL_COINS_OF_GAME());
    economy->SET_GET_TOTAL_GEMS_OF_GAME(7 - economy->SET_GET_TOTAL_GEMS_OF_GAME());
    newScene(); // builds the kitchen over this save and draws one frame
    EXPECT_EQ(ui().textForCoins.front()->text, "188");
    EXPECT_EQ(ui().textForGems.front()->text, "7");
}

TEST_F(KitchenHud_, EveryDialogFreezesTheClockOnlyAfterItsPopAndTheClockGoesOnWhenItCloses) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture
        // reaches them as the argument.
        void (*open)(KitchenHud_&);
        const char* closeButton;
    };
    const Case cases[] = {
        {"pause button", [](KitchenHud_& f) { f.tapOn("PauseButton"); }, "ContinueButton"},
        {"back key",
         [](KitchenHud_& f) {
             // The key is down for a single frame, like a short press, and is released before time
             // runs on.
             f.e().setKeyHeld(engine::Key::Back, true);
             f.step();
             f.e().setKeyHeld(engine::Key::Back, false);
         },
         "StayButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one HUD, so the clock is set back to 90 and started again for each.
        startClockLevel(90);
        // The extra 0.02 s puts the run just past the tenth tick, so 90 - 10 = 80 does not hang on
        // frame rounding.
        run(10.02);
        ASSERT_EQ(clockLeft(), 80);
        c.open(*this);
        EXPECT_FALSE(shown("GamePlayUI")) << "the HUD makes way for the dialog";
        EXPECT_EQ(timeScale(), 1.0f) << "not frozen while the dialog still pops open";
        run(0.45);
        EXPECT_EQ(timeScale(), 0.0f);
        // A clock that ignored the freeze would be down to about 60 after these 20 s.
        run(20);
        EXPECT_EQ(clockLeft(), 80) << "the clock stands still under an open dialog";
        tapOn(c.closeButton);
        EXPECT_EQ(timeScale(), 1.0f);
        run(0.5);
        EXPECT_TRUE(shown("GamePlayUI"));
        // Half a second may or may not contain a tick, depending on where in the second the clock
        // froze, so both 80 and 79 are right.
        EXPECT_LE(clockLeft(), 80);
        EXPECT_GE(clockLeft(), 79) << "the clock goes on from where it froze, no second lost or gained";
        run(5);
        EXPECT_NEAR(clockLeft(), 75, 1);
        EXPECT_FALSE(ui().isEscapedPressed);
    }
}

TEST_F(KitchenHud_, TheClockRunsOutOnceAndACustomerLevelNeverStartsIt) {
    startClockLevel(3);
    EXPECT_EQ(textOf("TaskText"), "3");
    run(3.05);
    EXPECT_EQ(textOf("TaskText"), "0");
    // The running flag has to drop by itself at zero; the further 3 s below then prove that no
    // tick is left over.
    EXPECT_FALSE(ui().timerOrCustomer->isTimeRunning);
    run(3);
    EXPECT_EQ(clockLeft(), 0) << "a clock that ran out does not go below zero";

    // The first argument picks the kind of limit, 0 for seconds and 1 for customers. With
    // customers, runClock() must have no effect, so 12 is still 12 after 3 s and falls to 11 only
    // when a customer is counted off.
    ui().setTargetIconAndTextForCustomerOrTime(1, 12);
    ui().runClock();
    run(3);
    EXPECT_EQ(clockLeft(), 12);
    ui().descreaseCustomerCounter();
    EXPECT_EQ(textOf("TaskText"), "11");
}

TEST_F(KitchenHud_, PauseAndContinueNeverStartAClockTheRunHasNotStarted) {
    ui().setTargetIconAndTextForCustomerOrTime(0, 90); // the tutorial's run: no clock yet
    tapOn("PauseButton");
    run(0.5);
    tapOn("ContinueButton");
    run(5);
    // A ContinueButton that started the clock unconditionally would leave about 85 here.
    EXPECT_EQ(clockLeft(), 90);
    EXPECT_FALSE(ui().timerOrCustomer->isTimeRunning);
}

TEST_F(KitchenHud_, ContinuationOfferSpendsItsStockAndSendsTheRightCustomersAgain) {
    struct Case {
        const char* name;
        int warningNumber;
        int extraTime, extraCustomers;
        const char* heading;
        const char* question;
        // Extra time sends the customers from the start, so both counters go to 0 and the limit
        // becomes 40 s. Four extra customers are taken off the 10 that have gone, 10 - 4 = 6, and
        // the send counter drops from 14 to the same 6 rather than to 10, so four more can be
        // sent.
        int counterAfter, inOutAfter, limitAfter;
    };
    // Before the tap: 14 send attempts, 10 customers gone, the clock at 0 (or no customers left).
    const Case cases[] = {
        {"extra time", 0, 2, 0, "Out of Time!", "Want 40 Seconds More?", 0, 0, 40},
        {"extra customers", 1, 0, 3, "Out of Customers!", "Want 4 Customers More?", 6, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock calls below add to what is stored, so the expected stock holds only on a new
        // store.
        fresh();
        economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(c.extraTime);
        economy->SET_GET_TOTAL_EXTRA_CUSTOMER(c.extraCustomers);
        table->warningNumber = c.warningNumber;
        ui().setTargetIconAndTextForCustomerOrTime(c.warningNumber, 0);
        table->customerCounter = 14;
        table->customersInOut = 10;
        table->isTimeOut = c.warningNumber == 0;
        // Both end flags are up, as after a real shortfall; a purchase has to clear them or the
        // level would still count as over.
        table->isGameCompleted = true;
        ui().disableTopUI();

        ui().showWarningDialogue();
        run(0.5);
        EXPECT_EQ(textOf("WarningDialogueTitleText"), c.heading);
        EXPECT_EQ(textOf("WarningText"), c.question);
        EXPECT_EQ(textOf("AlertStockText"), std::to_string(c.extraTime + c.extraCustomers));
        // tapOn() advances one frame and requires the button to be visible, so the second tap
        // reaches a dialog that is still on screen.
        tapOn("BuyButton");
        tapOn("BuyButton"); // a second tap while the first is processed buys nothing more
        run(0.7);
        EXPECT_FALSE(shown("WarningDialogue"));
        // One of the two stocks is zero in each case, so the sum covers both kinds: 2 + 0 - 1 = 1
        // and 0 + 3 - 1 = 2.
        EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS() + economy->SET_GET_TOTAL_EXTRA_CUSTOMER(),
                  c.extraTime + c.extraCustomers - 1);
        EXPECT_EQ(table->customerCounter, c.counterAfter);
        EXPECT_EQ(table->customersInOut, c.inOutAfter);
        // The same field holds seconds or customers left, so this reads 40 s in the first case and
        // 4 customers in the second.
        EXPECT_EQ(clockLeft(), c.limitAfter);
        EXPECT_FALSE(table->isTimeOut);
        EXPECT_FALSE(table->isGameCompleted);
        EXPECT_TRUE(shown("GamePlayUI"));
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

TEST_F(KitchenHud_, ContinuationWithoutStockDetoursThroughTheShopAndBack) {
    // A kitchen shop stands in for the real one: any panel under its own backdrop will do.
    DialogParts shop = DialogFactory::build(hud.hudRoot, "ShopDialogue", "SHOP");
    ui().shopDialogue = shop.panel;
    shop.closeButton->addListener([ui = engine::Ref<UiMAnager>(hud.ui)] { ui->clickOnCrossButtonOfShop(); });
    // -1 is no shop page, so it shows that the callback has not been called.
    int shopMode = -1;
    ui().enableShopMode = [&shopMode](int mode) { shopMode = mode; };

    ui().showWarningDialogue();
    run(0.5);
    tapOn("BuyButton");
    run(1.1); // the press bounce, then the shop's pop
    EXPECT_TRUE(shown("ShopDialogue"));
    EXPECT_EQ(shopMode, 3) << "the shop opens on its in-level page";
    EXPECT_FALSE(ui().isWarningDialogueClicked);
    // Time stays frozen under the shop and again under the returning offer, so the detour costs
    // the player no level time.
    EXPECT_EQ(timeScale(), 0.0f);
    tapOn("ShopDialogueCross");
    run(1); // the shop pops closed, the offer pops open
    EXPECT_FALSE(shown("ShopDialogue"));
    EXPECT_TRUE(shown("WarningDialogue")) << "closing the shop brings the offer back";
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(KitchenHud_, TheOfferComesAtMostTwiceAndDecliningFailsTheLevelWithOneEnergy) {
    const int energy = economy->SET_GET_TOTAL_ENERGY_OF_GAME();
    for (int offer = 0; offer < 2; ++offer) {
        ui().showWarningDialogue();
        run(0.5);
        EXPECT_TRUE(shown("WarningDialogue")) << "offer " << offer + 1;
        // Declines through the handler itself, which keeps this test about the number of offers;
        // the button is tapped in the next test.
        ui().clickOnCrossOfDialogues(ui().warningDialogue.get());
        run(0.5);
    }
    ui().showWarningDialogue();
    run(0.7);
    EXPECT_FALSE(shown("WarningDialogue")) << "a third shortfall gets no offer";
    EXPECT_TRUE(shown("LevelFailDialogue"));
    // Measured over the whole test: two declines and a third shortfall together cost one energy,
    // not three.
    EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), energy - 1);
}

TEST_F(KitchenHud_, DecliningTheOfferTwiceQuicklyFailsOnce) {
    const int energy = economy->SET_GET_TOTAL_ENERGY_OF_GAME();
    ui().showWarningDialogue();
    run(0.5);
    tapOn("NoButton");
    // The second tap comes one frame after the first, before the dialog has gone, so the failure
    // must be guarded against running twice.
    tapOn("NoButton");
    run(1);
    EXPECT_TRUE(shown("LevelFailDialogue"));
    EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), energy - 1);
}

TEST_F(KitchenHud_, SecondChanceShowsTheMishapAndSpendsOneChance) {
    struct Case {
        const char* name;
        int sideTarget, stock;
        const char* text;
        const char* icon;
        bool carriesOn;
    };
    const Case cases[] = {
        {"angry customer", 1, 1, "You have made customer Arngry!", "icon_angry", true},
        {"burnt food", 2, 2, "You have burned something!", "icon_fire", true},
        {"thrown away, none in stock", 3, 0, "You have trashed something!", "icon_bin", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Empties the stock first, because the next call adds to it; the case then starts with
        // exactly its own number.
        economy->SUBTRACT_TOTAL_SECOND_CHANCE(economy->SET_GET_TOTAL_SECOND_CHANCE());
        economy->SET_GET_TOTAL_SECOND_CHANCE(c.stock);
        table->sideTarget = c.sideTarget;
        startClockLevel(60);
        run(5.02);
        ui().stopTimer(); // the level controller stops the clock on the mishap
        ui().disableTopUI();
        // The dialog counts mishaps from 0 while the Table's side targets count from 1, with 0
        // meaning none, hence the - 1.
        ui().showSecondChanceDialogue(c.sideTarget - 1);
        run(0.5);
        EXPECT_EQ(textOf("SecondChanceText"), c.text);
        EXPECT_EQ(ui().imageOfSecondChanceIcon->sprite, c.icon);
        EXPECT_EQ(textOf("SecondChanceStockText"), std::to_string(c.stock));
        tapOn("UseButton");
        run(0.7);
        // With stock the dialog closes and play goes on. With none the HUD looks for a shop, and
        // this fixture has not given it one, so the offer is open again after 0.7 s.
        EXPECT_EQ(shown("SecondChanceDialogue"), !c.carriesOn)
            << "without a shop the offer comes straight back";
        EXPECT_EQ(table->isSecondChanceAvail, c.carriesOn);
        // One chance is spent when there is one, 1 to 0 and 2 to 1, and an empty stock stays at 0
        // instead of going negative.
        EXPECT_EQ(economy->SET_GET_TOTAL_SECOND_CHANCE(), c.carriesOn ? c.stock - 1 : 0);
        EXPECT_EQ(ui().timerOrCustomer->isTimeRunning, c.carriesOn) << "the clock resumes with the chance";
        EXPECT_EQ(shown("GamePlayUI"), c.carriesOn);
    }
}

TEST_F(KitchenHud_, GivingUpTheSecondChanceFailsTheLevel) {
    table->sideTarget = 2;
    // Index 1 belongs to side target 2, the burnt food.
    ui().showSecondChanceDialogue(1);
    run(0.5);
    tapOn("GiveUpButton");
    run(0.7);
    EXPECT_TRUE(table->sideTargetStatus);
    EXPECT_TRUE(shown("LevelFailDialogue"));
}

TEST_F(KitchenHud_, RateDialogAnswersAreRememberedAndAlwaysLeadToTheResult) {
    struct Case {
        const char* button;
        // Liking stores the answer and opens one page, disliking stores it and opens none, and
        // postponing stores nothing, so the question remains unanswered.
        int answered;
        size_t urls;
    };
    for (const Case& c :
         {Case{"LikeButton", 1, 1}, Case{"DontLikeButton", 1, 0}, Case{"NotNowButton", 0, 0}}) {
        SCOPED_TRACE(c.button);
        fresh();
        table->levelNumber = 4;
        ui().callRateDialogue();
        run(0.5);
        tapOn(c.button);
        run(0.5);
        EXPECT_EQ(engine::prefs().getInt(GameConstants::callRateDialogue, 0), c.answered);
        // The version is stored together with the answer, and stays empty when the player
        // postpones.
        EXPECT_EQ(engine::prefs().getString(GameConstants::rateAnsweredVersion),
                  c.answered ? gameVersion() : "");
        EXPECT_EQ(e().openedUrls.size(), c.urls);
        EXPECT_FALSE(shown("RateDialogue"));
        EXPECT_TRUE(shown("LevelCompleteDialogue"));
    }
}

TEST_F(KitchenHud_, CandiesCostGemsOrSendThePlayerToTheGemShop) {
    struct Case {
        int gems, gemsAfter, candiesAdded, shopMode;
    };
    // Ten candies cost 5 gems. With 20 gems the purchase leaves 15 and the shop stays shut; with 4
    // nothing is taken or added and the shop is asked for page 2.
    for (const Case& c : {Case{20, 15, 10, -1}, Case{4, 4, 0, 2}}) {
        SCOPED_TRACE(c.gems);
        fresh();
        economy->SUBTRACT_TOTAL_GEMS_OF_GAME(economy->SET_GET_TOTAL_GEMS_OF_GAME());
        economy->SET_GET_TOTAL_GEMS_OF_GAME(c.gems);
        const int candies = economy->SET_GET_TOTAL_CANDIES_OF_GAME();
        int shopMode = -1;
        ui().enableShopMode = [&shopMode](int mode) { shopMode = mode; };
        table->buyCandies();
        run(0.5);
        tapOn("BuyCandyButton");
        run(0.5);
        EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), c.gemsAfter);
        EXPECT_EQ(economy->SET_GET_TOTAL_CANDIES_OF_GAME(), candies + c.candiesAdded);
        EXPECT_EQ(shopMode, c.shopMode);
        EXPECT_EQ(textOf("GemsText"), std::to_string(c.gemsAfter));
    }
}

using WithAdverts = HudWithAdverts;

TEST_F(WithAdverts, LoadingScreensShowAnInterstitialAtTheSeventhLoadAndEverySixthAfter) {
    std::vector<int> withAdvert;
    for (int load = 1; load <= 19; ++load) {
        // Loaded again before each scene change, so a load without an advert is due to the rhythm
        // and not to an empty slot.
        keepInterstitialLoaded();
        const int before = interstitialsShown();
        ui().loadScene("Levels Upgrades");
        step();
        // The number of shows only grows, so comparing it with the value before the load tells
        // which load had the advert.
        if (interstitialsShown() > before) withAdvert.push_back(load);
    }
    EXPECT_EQ(withAdvert, (std::vector<int>{7, 13, 19}));
    EXPECT_TRUE(shown("Loading"));
    EXPECT_FALSE(textOf("TipsText").empty());
}

TEST_F(WithAdverts, EveryLevelEndButTheVeryFirstShowsAnInterstitial) {
    std::vector<int> withAdvert;
    for (int end = 1; end <= 4; ++end) {
        // Rebuilds the kitchen and the fake services over the same store. That the first level end
        // is past must therefore be remembered outside the scene, while the show count starts
        // again from zero.
        newScene();
        keepInterstitialLoaded();
        const int before = interstitialsShown();
        // Odd ends are completed and even ones failed, so the expected 2, 3 and 4 cover both
        // outcomes.
        if (end % 2)
            ui().completeLevel();
        else
            ui().failLevel();
        if (interstitialsShown() > before) withAdvert.push_back(end);
    }
    EXPECT_EQ(withAdvert, (std::vector<int>{2, 3, 4}));
}
