// The boost selection as a player meets it: icons that unlock with progress, arming and disarming by taps,
// the buy dialog (free first try, gems, the shop when short), and the level start that consumes what was
// armed and sends each boost's icon to its slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/SpriteRecipes.h"
#include "boosts/BoostTable.h"
#include "boosts/Boosts.h"
#include "boosts/BoostsManager.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "scenes/BoostPanel.h"
#include "services/UI.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"

namespace {

using test_support::kFrame;

// Runs the boost row against a real engine stepped frame by frame, with an in-memory store in
// place of saved preferences. SetUp builds the economy, the UI and a hidden shop. showScreen then
// stores the player's progress and builds a new panel, so each visit reads the store as the
// previous one left it. Taps go through the engine's hit test, and the checks read the armed flag
// from the store and the stock from the economy. The store outlives a visit but not a test, which
// is how a test can follow one boost over several visits.
struct BoostPanelTest : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<engine::Engine> e;
    GameEconomy* economy = nullptr;
    UI* ui = nullptr;
    engine::GameObject* shop = nullptr;
    BoostPanel panel;
    engine::GameObject* screen = nullptr;

    void SetUp() override {
        // The preferences get a plain pointer while the fixture keeps ownership, so TearDown has
        // to clear it before the store is freed.
        engine::setPrefs(store.get());
        art::registerSpriteSizes();
        // The path is static, so it is set before the economy component is created and put back in
        // TearDown for tests that follow. Building it from the source directory makes the test
        // independent of the folder it is started in.
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        e = std::make_unique<engine::Engine>();
        economy = engine::createObject("Economy")->addComponent<GameEconomy>();
        ui = engine::createObject("Screen")->addComponent<UI>();
        engine::GameObject* shopBackdrop = engine::createObject("ShopBackdrop", ui->gameObject());
        shop = engine::createObject("Shop", shopBackdrop);
        // Both the backdrop and the shop start hidden, so a test that later finds the shop active
        // knows that the UI opened it.
        shopBackdrop->setActive(false);
        shop->setActive(false);
        ui->shopDialogue = shop;
    }
    void TearDown() override {
        // The engine goes first, while the preferences still point at the store, so a component
        // that uses them while being destroyed still finds it.
        e.reset();
        GameEconomy::levelFilePath = "assets/GameData.json";
        engine::setPrefs(nullptr);
    }
    // The target screen with its boost row, shown (the icons see the player's progress now).
    void showScreen(int progress) {
        store->setInt("LevelNumber", progress);
        if (screen) engine::destroy(screen);
        // Stepping after the destroy lets the old screen go before a new one with the same names
        // is built.
        run(0.1);
        screen = engine::createObject("TargetScreen");
        // The screen stays inactive until the panel, the in-level icons and the UI's manager
        // pointer are in place. Activating it earlier would start the icons on a half-wired panel.
        screen->setActive(false);
        engine::GameObject* dialogs = engine::createObject("Dialogs", screen);
        panel = buildBoostPanel(screen, {640, 360}, dialogs, ui);
        addInLevelBoostIcons(*panel.manager, screen);
        ui->boostManager = panel.manager;
        screen->setActive(true);
        run(0.1);
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: a quotient of 5.9999 gives 6 steps, where
        // plain truncation would give 5.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            e->step(kFrame);
    }
    // Taps the object's centre only after checking that the hit test there reaches the object or
    // one of its descendants, so a covering dialog fails the test with its name. A failed ASSERT
    // leaves this helper, not the calling test, which runs on.
    void tapOn(engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name;
        const engine::Vec2 at = o->worldPosition();
        engine::GameObject* hit = e->hitTest(at);
        ASSERT_TRUE(hit == o || (hit && hit->isDescendantOf(o)))
            << o->name << " is covered by " << (hit ? hit->name : "nothing");
        e->tap(at);
        run(0.05);
    }
    // The icon list is indexed by power-up number, the same index as boostKinds(). at() throws on
    // a number outside the list.
    Boosts* icon(int powerUpNumber) const { return panel.icons.at(size_t(powerUpNumber)); }
    void tapIcon(int powerUpNumber) { tapOn(icon(powerUpNumber)->gameObject()); }
    // The table holds pointers to GameEconomy member functions, so one helper serves each boost
    // without a switch over its kind.
    static int stockOf(const BoostKind& kind) { return (engine::service<GameEconomy>().*(kind.stock))(); }
    void addStock(const BoostKind& kind, int n) { (economy->*(kind.addStock))(n); }
    // A key that was never written counts as not armed.
    bool armed(const BoostKind& kind) const { return store->getInt(kind.armedKey, 0) == 1; }
    bool shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeInHierarchy(); }
};

} // namespace

// A boost has a power-up number (its table index), a boost number and a shop label, and none can
// be computed from another by a fixed offset. NoAngryCustomerBoost, for example, is 0, 3 and 2,
// while AutoServeCustomerBoost is 4, 5 and 6.
TEST(BoostTable, KeepsTheThreeNumberingsInStep) {
    struct Expected {
        const char* className;
        int boostNumber, shopLabel, unlockedFrom, price;
    };
    const Expected expected[] = {
        {"NoAngryCustomerBoost", 3, 2, 14, 35},   {"SaveBurnBoost", 2, 1, 11, 30},
        {"InstantCookBoost", 1, 0, 9, 25},        {"DoubleCoinsBoost", 4, 3, 17, 40},
        {"AutoServeCustomerBoost", 5, 6, 19, 35},
    };
    // This has to be an ASSERT, because the loop below indexes the table by the expected count and
    // would read past a shorter one.
    ASSERT_EQ(boostKinds().size(), std::size(expected));
    for (size_t n = 0; n < std::size(expected); ++n) {
        const BoostKind& k = boostKinds()[n];
        SCOPED_TRACE(expected[n].className);
        EXPECT_EQ(k.powerUpNumber, int(n));
        EXPECT_STREQ(k.className, expected[n].className);
        EXPECT_EQ(k.boostNumber, expected[n].boostNumber);
        // Comparing addresses shows that the lookup returns the table's own entry and not a copy.
        EXPECT_EQ(boostByNumber(k.boostNumber), &k);
        EXPECT_EQ(k.shopLabel, expected[n].shopLabel);
        EXPECT_EQ(k.unlockedFromProgress, expected[n].unlockedFrom);
        EXPECT_EQ(k.price, expected[n].price);
    }
    // Boost numbers run from 1 to 5, so 0 and 6 are the nearest values outside the range, and both
    // must give null.
    EXPECT_EQ(boostByNumber(0), nullptr);
    EXPECT_EQ(boostByNumber(6), nullptr);
}

// Checks both sides of each threshold: the first boost opens at 14, so it is visited at 13 and
// then at 14. The locked visit must leave the first-use key at 0, and the unlocked visit must set
// it to 1 as soon as the screen is shown, without a tap.
TEST_F(BoostPanelTest, EachIconStaysLockedBelowItsLevelAndSaysWhenItOpens) {
    for (const BoostKind& kind : boostKinds()) {
        SCOPED_TRACE(kind.className);
        store->setInt(kind.firstUseKey, 0); // an earlier, higher visit introduced it already
        showScreen(kind.unlockedFromProgress - 1);
        EXPECT_FALSE(icon(kind.powerUpNumber)->unlocked);
        tapIcon(kind.powerUpNumber);
        run(0.5);
        EXPECT_TRUE(shown(panel.manager->dialogueInformation));
        EXPECT_EQ(panel.manager->informationOfunlockItem->text, kind.lockedText);
        EXPECT_EQ(store->getInt(kind.firstUseKey, 0), 0) << "a locked icon offers no first try";

        showScreen(kind.unlockedFromProgress);
        EXPECT_TRUE(icon(kind.powerUpNumber)->unlocked);
        EXPECT_EQ(store->getInt(kind.firstUseKey, 0), 1);
    }
}

TEST_F(BoostPanelTest, ArmingTakesNothingUntilTheLevelStartsAndDisarmingGivesNothingBack) {
    const BoostKind& noBurn = boostKinds()[1];
    // The stock is added before the screen is shown, so the icon's label can already read 3. With
    // stock in hand a tap arms the boost instead of opening the buy dialog.
    addStock(noBurn, 3);
    // Progress 20 lies above the highest threshold, 19, so all five icons are unlocked.
    showScreen(20);
    EXPECT_EQ(icon(1)->textForNumberOfBoosts->text, "3");

    tapIcon(1);
    EXPECT_TRUE(armed(noBurn));
    tapIcon(1);
    EXPECT_FALSE(armed(noBurn));
    EXPECT_EQ(stockOf(noBurn), 3);

    tapIcon(1);
    // This call stands for the level start. It takes one boost from the stock (3 becomes 2) and
    // clears the armed flag, so the next level does not use the boost again.
    ui->activeAnyPowerUpAvailable();
    EXPECT_FALSE(armed(noBurn));
    EXPECT_EQ(stockOf(noBurn), 2);
}

TEST_F(BoostPanelTest, ArmedBoostsTakeTheSlotsInPowerUpOrder) {
    for (int n : {4, 1, 3})
        addStock(boostKinds()[size_t(n)], 1);
    showScreen(20);
    for (int n : {4, 1, 3}) // tapped in another order than they start
        tapIcon(n);
    ui->activeAnyPowerUpAvailable();
    run(BoostsManager::kFlySeconds + 0.2);
    const auto& slots = panel.manager->positions;
    // Indexed by power-up number, with -1 for a boost that was not armed. The armed ones, 1, 3 and
    // 4, fill slots 0, 1 and 2 without gaps, whatever order they were tapped in.
    const int slotOf[] = {-1, 0, -1, 1, 2};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        engine::GameObject* inLevel = panel.manager->powerUpImages.at(size_t(n)).get();
        const bool used = slotOf[n] >= 0;
        EXPECT_EQ(inLevel->activeSelf(), used);
        // A boost that was used can no longer be tapped in the row, while the others stay
        // tappable.
        EXPECT_EQ(icon(n)->gameObject()->getComponent<engine::Button>()->interactable, !used);
        if (!used) continue;
        EXPECT_NEAR(inLevel->worldPosition().x, slots[size_t(slotOf[n])].x, 0.5f);
        EXPECT_NEAR(inLevel->worldPosition().y, slots[size_t(slotOf[n])].y, 0.5f);
    }
}

TEST_F(BoostPanelTest, TheFirstTryIsFreeOnceAndASecondTapClaimsNothing) {
    const BoostKind& autoServe = boostKinds()[4];
    // Five gems cannot pay the price of 35, so a boost that turns up in the stock can only have
    // come from the free try.
    economy->SET_GET_TOTAL_GEMS_OF_GAME(5);
    showScreen(19);
    ASSERT_TRUE(icon(4)->isFirstTry);
    tapIcon(4);
    run(0.5);
    ASSERT_TRUE(shown(panel.manager->getFreeButton));
    tapOn(panel.manager->getFreeButton.get());
    // The dialog is still popping closed: a second tap on the same place must not give another boost.
    e->tap(panel.manager->getFreeButton->worldPosition());
    // The handler is also called directly, so the guard against a second claim is tested even if
    // the tap above no longer reaches the button.
    panel.manager->clickOnOkButton();
    run(0.6);
    EXPECT_EQ(stockOf(autoServe), 1);
    EXPECT_TRUE(armed(autoServe));
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 5);

    // The next visit sells it.
    tapIcon(4); // disarm
    ui->activeAnyPowerUpAvailable();
    // The panel is built anew for the same progress, so the answer comes from what the first visit
    // stored and not from the old icon.
    showScreen(19);
    EXPECT_FALSE(icon(4)->isFirstTry);
}

TEST_F(BoostPanelTest, BuyingWithGemsChargesOncePerOpening) {
    const BoostKind& doubleCoins = boostKinds()[3];
    // Marking the boost as already introduced skips the free try, so the dialog offers it for
    // gems.
    store->setInt(doubleCoins.firstUseKey, 1);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(100);
    showScreen(20);
    tapIcon(3);
    run(0.5);
    ASSERT_TRUE(shown(panel.manager->buyBoostButton));
    EXPECT_EQ(panel.manager->priceText->text, "40");
    tapOn(panel.manager->buyBoostButton.get());
    panel.manager->clickOnOkButton(); // a second tap while the dialog closes
    run(0.6);
    // One charge of 40 from 100 leaves 60. A second charge would leave 20.
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 60);
    EXPECT_EQ(stockOf(doubleCoins), 1);
    EXPECT_TRUE(armed(doubleCoins));
    EXPECT_FALSE(shown(panel.manager->bootsDialogue));
}

TEST_F(BoostPanelTest, TooFewGemsSaysHowManyAreMissingAndOpensTheShop) {
    const BoostKind& noAngry = boostKinds()[0];
    store->setInt(noAngry.firstUseKey, 1);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(20);
    showScreen(20);
    // Names the screen that has to come back when the shop is closed.
    panel.manager->shopReturnDialogue = screen;
    tapIcon(0);
    run(0.5);
    // The text gives the shortfall and not the price: 35 - 20 = 15.
    EXPECT_EQ(panel.manager->textOfInformation->text, "Need 15");
    EXPECT_TRUE(shown(panel.manager->buyGemsButton));
    EXPECT_FALSE(shown(panel.manager->buyBoostButton));
    tapOn(panel.manager->buyGemsButton.get());
    run(1.0);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 20);
    EXPECT_EQ(stockOf(noAngry), 0);
    EXPECT_FALSE(armed(noAngry));
    EXPECT_TRUE(shop->activeSelf());
    ui->clickOnCrossButtonOfShop();
    run(1.0);
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_TRUE(screen->activeSelf()) << "closing the shop comes back to the boost's screen";
}

TEST_F(BoostPanelTest, RecommendedBoostsAreMarkedForTheirLevelsOnly) {
    showScreen(20);
    icon(1)->recomendedLevels = {"7-2", "9-1"};
    panel.manager->showRecomendBoost("7-2");
    EXPECT_TRUE(icon(1)->Recomended->activeSelf());
    EXPECT_FALSE(icon(0)->Recomended->activeSelf());
    // The same icon is asked again for a level outside its list, which shows that the call also
    // clears a mark set earlier.
    panel.manager->showRecomendBoost("7-3");
    EXPECT_FALSE(icon(1)->Recomended->activeSelf());
}
