// The shop as a player meets it on the map and in a kitchen: packs bought for gems through taps, the gem
// page and its video, and the way back to the dialog that sent the player there.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "boosts/Shop.h"
#include "kitchen/hud/UiMAnager.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"

namespace {

using test_support::kFrame;

// Plays the whole game with an in-memory store, either on the map or in a kitchen, and uses the
// shop through taps that must really reach their buttons. openMap starts the app with a given
// number of gems, openShop taps the map's button and waits for the dialog, and tapPack buys. The
// results are read from the economy and from the shop's static stock counts. The shop component is
// looked up again on each use, so no pointer to it is kept between scenes.
struct ShopFlow : ::testing::Test {
    GameApp app;
    engine::Engine& e() { return app.engine(); }
    Shop* shop() { return e().findComponent<Shop>(); }
    GameEconomy& econ() { return engine::service<GameEconomy>(); }

    void openMap(int gems) {
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        settings.firstScene = "Levels Upgrades";
        std::string error;
        ASSERT_TRUE(app.start(settings, error)) << error;
        // The gems are written after start, because the settings passed to it choose the store
        // they go into.
        engine::prefs().setInt(GameConstants::totalGems, gems);
        while (e().activeSceneName() != "Levels Upgrades")
            app.step(kFrame);
        run(0.2);
    }
    void run(double seconds) {
        // Rounds to the nearest whole number of frames, so a quotient just below a whole number
        // does not lose a step.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            app.step(kFrame);
    }
    // The tap is sent only if the hit test finds the object or one of its descendants at its
    // centre. One frame follows, so the effects of the tap can be checked right after the call.
    void tapOn(engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        engine::GameObject* hit = e().hitTest(o->worldPosition());
        ASSERT_TRUE(hit && (hit == o || hit->isDescendantOf(o)))
            << "a tap on " << o->name << " reaches " << (hit ? hit->name : "nothing");
        e().tap(o->worldPosition());
        app.step(kFrame);
    }
    void tapPack(Shop::Pack pack) { tapOn(shop()->packButtons[pack]->gameObject()); }
    void openShop() {
        tapOn(e().find("ShopButton"));
        // Gives the opening animation time to finish before the buttons are used.
        run(0.6);
        ASSERT_TRUE(shop()->shopDialogue->activeInHierarchy());
    }
    bool pageShown(int mode) { return shop()->gemsAndCoins[size_t(mode)]->activeInHierarchy(); }
};

} // namespace

TEST_F(ShopFlow, EveryPackSellsForItsPriceAndAddsItsPackToTheStock) {
    openMap(1000);
    openShop();
    ASSERT_TRUE(pageShown(Shop::kBoostPage));
    // Carries the balance from one purchase to the next, so each pack has to lower it by itself.
    // The amounts are not compared, which lets prices change as long as 1000 gems cover one of
    // each pack.
    int gems = 1000;
    for (int i = 0; i < Shop::PackCount; ++i) {
        const auto pack = Shop::Pack(i);
        SCOPED_TRACE(i);
        // The gain is measured from the stock before the tap, so a pack is judged by what it adds
        // and not by a fixed total.
        const int before = Shop::stockOf(pack);
        tapPack(pack);
        EXPECT_EQ(Shop::stockOf(pack), before + Shop::packSize(pack));
        EXPECT_GT(Shop::packSize(pack), 0);
        EXPECT_LT(econ().SET_GET_TOTAL_GEMS_OF_GAME(), gems);
        gems = econ().SET_GET_TOTAL_GEMS_OF_GAME();
        EXPECT_EQ(shop()->boostersText[size_t(i)]->text, std::to_string(Shop::stockOf(pack)));
    }
    EXPECT_EQ(shop()->gemsText->text, std::to_string(gems));
}

TEST_F(ShopFlow, APackButtonActsOncePerOpeningAndNotAtAllWhileTheShopCloses) {
    openMap(1000);
    openShop();
    tapPack(Shop::Instant);
    const int afterOne = econ().SET_GET_TOTAL_GEMS_OF_GAME();
    // The second tap in the same opening must change nothing, although plenty of gems are left.
    tapPack(Shop::Instant);
    EXPECT_EQ(econ().SET_GET_TOTAL_GEMS_OF_GAME(), afterOne);
    EXPECT_EQ(Shop::stockOf(Shop::Instant), Shop::packSize(Shop::Instant));

    tapOn(e().find("shopCross"));
    tapPack(Shop::NoBurnt); // the closing pop is still running
    EXPECT_EQ(econ().SET_GET_TOTAL_GEMS_OF_GAME(), afterOne);
    EXPECT_EQ(Shop::stockOf(Shop::NoBurnt), 0);
    run(0.6);
    EXPECT_FALSE(shop()->shopDialogue->activeInHierarchy());

    // A new opening makes the button work again. Two openings with one sale each give twice the
    // pack size.
    openShop();
    tapPack(Shop::Instant);
    EXPECT_EQ(Shop::stockOf(Shop::Instant), 2 * Shop::packSize(Shop::Instant));
    EXPECT_LT(econ().SET_GET_TOTAL_GEMS_OF_GAME(), afterOne);
}

TEST_F(ShopFlow, TooFewGemsLeadToTheGemPageWhoseVideoPaysTenGemsAndThePriceIsCheckedAtTheTap) {
    openMap(5);
    openShop();
    tapPack(Shop::SecondChance);
    EXPECT_EQ(econ().SET_GET_TOTAL_GEMS_OF_GAME(), 5);
    EXPECT_EQ(Shop::stockOf(Shop::SecondChance), 0);
    EXPECT_TRUE(pageShown(Shop::kGemPage));
    EXPECT_FALSE(pageShown(Shop::kBoostPage));

    // Three videos later the same button buys: the gems are counted when it is tapped.
    for (int i = 0; i < 3; ++i)
        shop()->rewardOnRewardedVideo();
    EXPECT_EQ(econ().SET_GET_TOTAL_GEMS_OF_GAME(), 35);
    EXPECT_EQ(shop()->gemsText->text, "35");
    tapOn(e().find("BOOSTSTab"));
    run(0.1);
    // This is still the same opening in which the button was tapped without enough gems, so a
    // refused tap must not use up its one sale.
    tapPack(Shop::SecondChance);
    EXPECT_EQ(Shop::stockOf(Shop::SecondChance), Shop::packSize(Shop::SecondChance));
    EXPECT_LT(econ().SET_GET_TOTAL_GEMS_OF_GAME(), 35);
}

TEST_F(ShopFlow, AKitchenDialogSendsThePlayerToTheBoostPageAndGetsThemBack) {
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.level = 3;
    settings.subLevel = 1;
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
    // Waits at most 300 frames for the kitchen's UI. If it never appears, the ASSERT below reports
    // it.
    for (int i = 0; i < 300 && !e().findComponent<UiMAnager>(); ++i)
        app.step(kFrame);
    run(1);
    auto* ui = e().findComponent<UiMAnager>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->shopDialogue.get(), nullptr);
    // The shop is left on the gem page on purpose, so finding the boost page afterwards proves
    // that opening it from a dialog switches the page.
    shop()->showPage(Shop::kGemPage);
    // The dialog passed here is the one the shop has to show again when it closes.
    ui->openShopDialogue(ui->warningDialogue.get());
    run(0.6);
    EXPECT_TRUE(shop()->shopDialogue->activeInHierarchy());
    EXPECT_TRUE(pageShown(Shop::kBoostPage));
    tapOn(e().find("shopCross"));
    run(0.8);
    EXPECT_FALSE(shop()->shopDialogue->activeInHierarchy());
    EXPECT_TRUE(ui->warningDialogue->activeInHierarchy());
}
