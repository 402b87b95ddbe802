// The upgrade windows and the dialog that sells a step, driven by taps: coins when they cover the price,
// the coins held plus gems when they do not, the shop when even the gems fall short, and one purchase per
// opening whatever the player taps meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/SpriteRecipes.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "scenes/UpgradeWindowBuilder.h"
#include "services/UI.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "support/EngineFixture.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"
#include "upgrades/UpgradeWindows.h"

namespace {

using test_support::kFrame;

// Every test starts from its own in-memory store, engine and small scene, so no purchase carries
// over to the next test. The raw pointers are not deleted here and must not be used once TearDown
// has reset the engine. The windows pointer stays null until open() builds the windows, so call
// open() before tile(), stored() or tapPriceOf().
struct UpgradeWindowsTest : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<engine::Engine> e;
    GameEconomy* economy = nullptr;
    UI* ui = nullptr;
    engine::GameObject* shop = nullptr;
    engine::GameObject* targetScreen = nullptr;
    UpgradeWindows* windows = nullptr;

    // Order matters: the preference store is installed and the level file path set before the
    // economy component is created, and the engine exists before any object is.
    void SetUp() override {
        engine::setPrefs(store.get());
        art::registerSpriteSizes();
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        e = std::make_unique<engine::Engine>();
        economy = engine::createObject("Economy")->addComponent<GameEconomy>();
        engine::createObject("Catalogue")->addComponent<ProductsGame>();
        ui = engine::createObject("Screen")->addComponent<UI>();
        engine::GameObject* backdrop = engine::createObject("ShopBackdrop", ui->gameObject());
        shop = engine::createObject("Shop", backdrop);
        // Backdrop and shop both start inactive, so a test that later finds the shop active knows
        // the purchase path opened it.
        backdrop->setActive(false);
        shop->setActive(false);
        ui->shopDialogue = shop;
        targetScreen =
            engine::createObject("TargetScreen", engine::createObject("TargetBackdrop", ui->gameObject()));
    }
    // The engine goes first, while the preferences are still installed. The global preference
    // pointer is then cleared because the store it points to dies with this fixture, and the
    // static level path is put back for other tests.
    void TearDown() override {
        e.reset();
        GameEconomy::levelFilePath = "assets/GameData.json";
        engine::setPrefs(nullptr);
    }
    // Progress and balances are written before the windows are built, so the tiles come up against
    // the state the test asked for. The economy accessors set when given an argument and read when
    // given none.
    void open(int progress, int coins, int gems) {
        store->setInt("LevelNumber", progress);
        economy->SET_GET_TOTAL_COINS_OF_GAME(coins);
        economy->SET_GET_TOTAL_GEMS_OF_GAME(gems);
        windows = buildUpgradeWindows(ui->gameObject(), ui, targetScreen);
        windows->clickOnUpgradeButton(0);
        run(0.2);
    }
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count. With a frame of 1/60 s,
        // for example, 0.05 s gives 3 steps even if the division lands at 2.9999.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            e->step(kFrame);
    }
    // Taps the object's position only if the hit test there finds the object or one of its
    // descendants, so a button hidden under a dialog fails the test. A failed ASSERT leaves only
    // this helper; the calling test carries on.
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
    // Returns null for an unknown class name. Empty references in the manager's list are skipped.
    UpgradeItems* tile(const std::string& className) const {
        for (const auto& ref : windows->upgradeItemsManager->upgradeItems)
            if (ref && className == ref->row().className) return ref.get();
        return nullptr;
    }
    engine::GameObject* find(const std::string& name) const { return ui->gameObject()->findDeep(name); }
    // Taps the tile's price button, as a player buys it; the dialog pops open.
    void tapPriceOf(const std::string& className) {
        UpgradeItems* t = tile(className);
        ASSERT_NE(t, nullptr);
        tapOn(t->priceInfo.get());
        // The extra half second lets the dialog finish opening before a test taps inside it.
        run(0.5);
    }
    // Reads the saved step straight from the store, 0 meaning none bought. The class name must
    // belong to an existing tile, as the lookup result is used unchecked.
    int stored(const std::string& className) const { return store->getInt(tile(className)->row().key, 0); }
};

} // namespace

TEST_F(UpgradeWindowsTest, CoinsBuyAStepOnceHoweverOftenBuyIsTapped) {
    open(10, 2000, 0);
    ASSERT_TRUE(find("UpgradeWindow0")->activeInHierarchy());
    EXPECT_FALSE(targetScreen->activeSelf());
    tapPriceOf("Table1_Steak_StoveUpgrade");
    ASSERT_TRUE(windows->upgradeItemDialogue->activeInHierarchy());
    EXPECT_EQ(windows->nameOfUpgrade->text, "Drum Stick Grill");
    // In these pairs index 0 is the value now and index 1 the value after the step.
    EXPECT_EQ(windows->textQuantityOfDialogue[0]->text, "x1");
    EXPECT_EQ(windows->textQuantityOfDialogue[1]->text, "x2");
    EXPECT_EQ(windows->textAdvantageOfDialogue[0]->text, "5 s");
    EXPECT_EQ(windows->textAdvantageOfDialogue[1]->text, "4 s");
    EXPECT_EQ(windows->textOfInformation[0]->text, "1100");

    engine::GameObject* buy = find("BuyButton");
    tapOn(buy);
    // Taps through the engine directly, because tapOn would assert that the closing dialog's
    // button can still be hit.
    e->tap(buy->worldPosition()); // a second tap while the dialog pops closed
    // Calling the handler skips hit testing, so the handler itself has to refuse the repeat.
    windows->clickOnBuyUpgradeButton();
    run(0.6);
    // One charge: 2000 - 1100 = 900.
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 900);
    EXPECT_EQ(stored("Table1_Steak_StoveUpgrade"), 1);
    EXPECT_EQ(economy->TIMER_OF_COOKING_TABLE_1_PATTY_STOVE(), 4);
    EXPECT_FALSE(windows->upgradeItemDialogue->activeInHierarchy());
    // The 900 coins left could not pay 1100 again, so a repeat that got through could surface as
    // this dialog.
    EXPECT_FALSE(windows->outOfCurrencyDialogue->activeInHierarchy());

    tapOn(find("ContinueButton"));
    EXPECT_TRUE(targetScreen->activeSelf());
    EXPECT_FALSE(find("UpgradeWindow0")->activeInHierarchy());
}

// The boundary case: 500 coins against a price of 500 must count as enough, giving status 1 and a
// balance of 0.
TEST_F(UpgradeWindowsTest, ExactlyThePriceLeavesNoCoins) {
    open(10, 500, 0);
    tapPriceOf("Table1_Steak_PlatesUpgrade");
    EXPECT_EQ(windows->okStatus, 1);
    EXPECT_FALSE(windows->advantageInformationPart->activeSelf()) << "plates change only their count";
    tapOn(find("BuyButton"));
    run(0.6);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 0);
    EXPECT_EQ(stored("Table1_Steak_PlatesUpgrade"), 1);
}

TEST_F(UpgradeWindowsTest, ShortOfCoinsTheGemsPayTheRest) {
    open(10, 500, 100);
    tapPriceOf("Table1_Salad_TomatoUpgrade"); // 1100 coins, 73 gems
    // Status 2 is the mixed payment, where 500 coins fall short of 1100 but the gems can make up
    // the difference.
    EXPECT_EQ(windows->okStatus, 2);
    EXPECT_EQ(windows->textOfInformation[0]->text, "1100");
    EXPECT_EQ(windows->textOfInformation[4]->text, "/500");
    EXPECT_EQ(windows->textOfInformation[6]->text, "73");
    // A dish: its picture now and after the step, and no count.
    EXPECT_FALSE(windows->quatityInformationPart->activeSelf());
    ASSERT_TRUE(windows->lookInformationPart->activeSelf());
    const UpgradeItems* tomato = tile("Table1_Salad_TomatoUpgrade");
    EXPECT_EQ(windows->lookImageOfDialogue[0]->sprite, tomato->upgradeImages.at(0));
    EXPECT_EQ(windows->lookImageOfDialogue[1]->sprite, tomato->upgradeImages.at(1));
    // Without this check, the two comparisons above would also pass if both steps shared one
    // picture.
    EXPECT_NE(windows->lookImageOfDialogue[0]->sprite, windows->lookImageOfDialogue[1]->sprite);
    EXPECT_NE(windows->textOfInformation[6]->color.r, 214) << "the gems cover the rest";
    tapOn(find("BuyButton"));
    run(0.6);
    ASSERT_TRUE(windows->outOfCurrencyDialogue->activeInHierarchy());
    // The first buy button only leads to the second dialog here; nothing is saved until the gem
    // payment is confirmed.
    EXPECT_EQ(stored("Table1_Salad_TomatoUpgrade"), 0);

    engine::GameObject* gems = find("BuyWithGemsButton");
    tapOn(gems);
    windows->clickOnBuyUpgradeFromOutOfCurrencyButton(); // a second tap buys nothing more
    run(0.6);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 0);
    // All 500 coins are spent and 73 gems taken once: 100 - 73 = 27.
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 27);
    EXPECT_EQ(stored("Table1_Salad_TomatoUpgrade"), 1);
    EXPECT_FALSE(windows->outOfCurrencyDialogue->activeInHierarchy());
}

TEST_F(UpgradeWindowsTest, ShortOfGemsTooOpensTheShopAndBuysNothing) {
    open(10, 500, 10);
    tapPriceOf("Table1_Salad_TomatoUpgrade");
    // Only the red channel is compared; 214 marks a gem price the player cannot meet, here 73
    // against 10 held.
    EXPECT_EQ(windows->textOfInformation[6]->color.r, 214) << "the gem price shows red";
    tapOn(find("BuyButton"));
    run(0.6);
    tapOn(find("BuyWithGemsButton"));
    run(0.6);
    EXPECT_TRUE(shop->activeSelf());
    // Neither balance may move, so the coins must not be taken before the gems are known to
    // suffice.
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 500);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 10);
    EXPECT_EQ(stored("Table1_Salad_TomatoUpgrade"), 0);
}

TEST_F(UpgradeWindowsTest, ALockedTileSaysWhichLevelOpensIt) {
    // With 5000 coins in hand, the low progress is what keeps the tile shut, not the price.
    open(1, 5000, 0);
    UpgradeItems* poori = tile("Table1_Poori_Upgrade");
    ASSERT_FALSE(poori->isUnlocked);
    // The lock box is what a player sees and taps.
    tapOn(poori->boxImage.get());
    run(0.5);
    EXPECT_TRUE(windows->infoDialogue->activeInHierarchy());
    EXPECT_EQ(windows->infoDialogueText->text, "Unlocks at Level 4");
    EXPECT_FALSE(windows->upgradeItemDialogue->activeInHierarchy());
    EXPECT_EQ(stored("Table1_Poori_Upgrade"), 0);
}

TEST_F(UpgradeWindowsTest, EveryTileOfAKitchenIsInItsWindowAndPagesTurn) {
    open(10, 0, 0);
    int table1 = 0;
    // The expected count comes from the row table and the actual one from the scene tree, so a
    // tile left out or placed under another window shows up as a mismatch. Table numbers start at
    // 0, matching UpgradeWindow0.
    for (const UpgradeRow& row : upgradeRows())
        table1 += row.tableNumber == 0;
    int inWindow = 0;
    for (const auto& ref : windows->upgradeItemsManager->upgradeItems)
        inWindow += ref && ref->gameObject()->isDescendantOf(find("UpgradeWindow0"));
    EXPECT_EQ(inWindow, table1);
    // The search starts at this window so that a page of the same name elsewhere cannot be picked
    // up. Pages count from 0, which makes Page1 the second and hidden at first.
    engine::GameObject* second = find("UpgradeWindow0")->findDeep("Page1");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());
    tapOn(find("UpgradeWindow0")->findDeep("NextPage"));
    EXPECT_TRUE(second->activeSelf());
}
