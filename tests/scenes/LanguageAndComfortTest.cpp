// The game in every language and with the comfort settings: every text of every scene and dialog fits its
// box in every shipped language and at both text sizes, a language picked in the settings shows in the
// kitchen without a restart, and relaxed mode gives more time for the same targets.
// SPICE_SCREENSHOT_DIR=DIR also writes each scene and dialog in German, French and Indonesian there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/TextInventory.h"
#include "kitchen/Table.h"
#include "kitchen/hud/UiMAnager.h"
#include "platform/Catalog.h"
#include "platform/Comfort.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/GameConstants.h"
#include "state/LevelFile.h"
#include "state/PlayerComfort.h"
#include "support/EveryLanguageFit.h"

namespace {

struct Start {
    const char* name;
    const char* scene; // or a level
    int level = 0;
};

const Start kStarts[] = {
    {"menu", "Main Menu"}, {"map", "Levels Upgrades"}, {"kitchen1", "", 1},
    {"kitchen2", "", 21},  {"kitchen3", "", 41},
};

void run(GameApp& app, double seconds) {
    for (int i = 0; i < int(seconds * 30); ++i)
        app.step(1.0 / 30);
}

void start(GameApp& app, const Start& s) {
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    if (s.level > 0) {
        settings.level = s.level;
        settings.subLevel = 1;
    } else {
        settings.firstScene = s.scene;
    }
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
}

std::string pictureDir() {
    const char* dir = std::getenv("SPICE_SCREENSHOT_DIR");
    return dir ? dir : "";
}

} // namespace

TEST(TextFit, EveryTextFitsItsBoxInEveryLanguageAndSize) {
    std::string error;
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    ASSERT_NE(renderer, nullptr) << error;
    test_support::EveryLanguageFit fit(*renderer);
    for (const Start& s : kStarts) {
        GameApp app;
        start(app, s);
        engine::prefs().setInt(GameConstants::hasAgreedWithPrivacy, 1);
        run(app, 3);
        auto look = [&](const std::string& what) {
            fit.check(app.engine(), std::string(s.name) + " " + what);
            if (pictureDir().empty()) return;
            for (const char* code : {"de", "fr", "id"}) {
                ASSERT_TRUE(engine::useLanguage(code));
                renderer->draw(app.engine().draw());
                renderer->savePng(pictureDir() + "/" + s.name + "_" + what + "_" + code + ".png");
            }
            ASSERT_TRUE(engine::useLanguage("en"));
        };
        look("scene");
        for (engine::GameObject* dialog : dialogsOfScene(app.engine())) {
            showDialogAtRest(dialog, true);
            look(dialog->name);
            showDialogAtRest(dialog, false);
        }
    }
    EXPECT_GT(fit.checked(), 1000);
    EXPECT_TRUE(fit.spills().empty()) << fit.report();
    EXPECT_TRUE(fit.untranslated().empty()) << fit.untranslatedReport();
}

namespace {

bool drawn(GameApp& app, const std::string& text) {
    for (const engine::DrawCommand& c : app.engine().draw())
        if (c.kind == engine::DrawCommand::Kind::Text && c.text.find(text) != std::string::npos) return true;
    return false;
}

void tapOn(GameApp& app, const std::string& name) {
    engine::GameObject* o = app.engine().find(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->activeInHierarchy()) << name;
    app.engine().tap(o->worldPosition());
    run(app, 0.6);
}

} // namespace

// From the pause dialog: comfort, then the language button, then Deutsch; the tutorial's prompt and the
// HUD are German at once, the choice is stored, and the device's choice brings English back.
TEST(TextFit, ALanguagePickedInTheSettingsShowsInTheKitchenAtOnce) {
    GameApp app;
    start(app, Start{"kitchen1", "", 1});
    run(app, 15);
    ASSERT_TRUE(drawn(app, "Tap on")) << "the tutorial's first prompt shows";
    // The tutorial's bar covers the pause button; the pause dialog opens as the button would open it.
    app.engine().findComponent<UiMAnager>()->clickOnPauseButton();
    run(app, 0.6);
    tapOn(app, "ComfortButton");
    tapOn(app, "comfortLanguageButton");
    tapOn(app, "Language_de");
    EXPECT_EQ(engine::currentLanguage().code, "de");
    EXPECT_EQ(engine::prefs().getString(comfort_keys::language), "de");
    EXPECT_TRUE(drawn(app, "PAUSE"));
    EXPECT_TRUE(drawn(app, "Tippe auf")) << "the prompt under the dialogs is German";
    EXPECT_FALSE(drawn(app, "Tap on"));
    tapOn(app, "Language_auto");
    EXPECT_EQ(engine::currentLanguage().code, "en");
    EXPECT_TRUE(drawn(app, "Tap on"));
}

// Relaxed mode lengthens a timed level's clock by a quarter and the customers' patience by half, and
// leaves the level's targets as they are.
TEST(RelaxedMode, ALongerClockAndMorePatienceForTheSameTargets) {
    struct Seen {
        int time, customerTime, dishes, coins;
    };
    auto play = [](bool relaxed) {
        GameApp app;
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        settings.level = 1;
        settings.subLevel = 3; // a timed level
        settings.relaxed = relaxed;
        std::string error;
        EXPECT_TRUE(app.start(settings, error)) << error;
        for (int i = 0; i < 300 && !app.engine().findComponent<Table>(); ++i)
            app.step(1.0 / 30);
        run(app, 4);
        const Table* t = app.engine().findComponent<Table>();
        EXPECT_NE(t, nullptr);
        return t ? Seen{t->targetLTime, t->targetLCustomerTime, t->targetLDishes, t->targetLCoins} : Seen{};
    };
    const Seen plain = play(false), relaxed = play(true);
    ASSERT_GT(plain.time, 0);
    // Off, the level plays exactly as its file says.
    const SubLevelData file =
        checkLevelFile(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json").document->subLevel(1, 3);
    EXPECT_EQ(plain.time, file.time);
    EXPECT_EQ(plain.customerTime, file.customerTime);
    EXPECT_EQ(relaxed.time, int(std::lround(plain.time * 1.25)));
    EXPECT_EQ(relaxed.customerTime, int(std::lround(plain.customerTime * 1.5)));
    EXPECT_EQ(relaxed.dishes, plain.dishes);
    EXPECT_EQ(relaxed.coins, plain.coins);
}
