// Pictures of the menu, energy and shop screens for a look by eye (and the store listing), written by
// tools/pictures.sh DIR; not part of the normal run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/GameApp.h"
#include "boosts/Shop.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRenderer.h"
#include "progression/EnergyHandler.h"
#include "services/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"
#include "support/Pictures.h"

namespace {

// Converts seconds to whole frames. Adding 0.5 before the cast rounds to the nearest count, so a
// quotient that falls just short of a whole number does not lose a frame.
void run(GameApp& app, double seconds) {
    for (int i = 0; i < int(seconds / test_support::kFrame + 0.5); ++i)
        app.step(test_support::kFrame);
}

// Renders the app's current draw list off screen, so the caller must first step the app until the
// wanted screen has settled. A failed ASSERT leaves only this helper, and the test goes on to its
// next picture.
void picture(GameApp& app, const std::string& name) {
    std::string error;
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    ASSERT_NE(renderer, nullptr) << error;
    renderer->draw(app.engine().draw());
    EXPECT_TRUE(renderer->savePng(test_support::picturePath(name)));
}

void start(GameApp& app, const std::string& scene) {
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.firstScene = scene;
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
}

} // namespace

// GoogleTest skips names beginning with DISABLED_ unless it is run with
// --gtest_also_run_disabled_tests.
TEST(ScreenPictures, DISABLED_MenuEnergyAndShop) {
    {
        // The inner scope destroys this app before the next one starts.
        GameApp app;
        start(app, "Main Menu");
        run(app, 1.5);
        picture(app, "menu_consent");
    }
    {
        GameApp app;
        start(app, "Main Menu");
        // Written after start() and before the menu is stepped here, so the settings picture is
        // not taken over the consent screen.
        engine::prefs().setInt(GameConstants::hasAgreedWithPrivacy, 1);
        run(app, 4);
        app.engine().tap(app.engine().find("SettingsButton")->worldPosition());
        run(app, 1);
        picture(app, "menu_settings");
    }
    GameApp app;
    start(app, "Levels Upgrades");
    auto& p = engine::prefs();
    // These values go in before the first run(), so the scene's frames already see them when the
    // dialogue opens.
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::totalEnergy, 2);
    p.setInt(GameConstants::energyDownStatus, 5);
    p.setInt(GameConstants::totalGems, 140);
    run(app, 1);
    (*engine::Service<EnergyHandler>::installed()).clickOnBuyEnergyDialogue();
    run(app, 3.3);
    picture(app, "energy_dialog");
    (*engine::Service<EnergyHandler>::installed())
        .clickOnCrossOfDialogues((*engine::Service<EnergyHandler>::installed()).energyBuyDialogue.get());
    run(app, 1);
    app.engine().findComponent<UI>()->clickOnShopButton();
    run(app, 1);
    picture(app, "shop_boosts");
    app.engine().findComponent<Shop>()->clickOnEnableMode(Shop::kGemPage);
    run(app, 1);
    picture(app, "shop_gems");
}
