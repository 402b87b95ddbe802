#pragma once
// The level map scene started from a store arranged by the test, played through taps on the canvas.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "progression/Level.h"
#include "progression/LevelManager.h"
#include "progression/SpinnerKey.h"
#include "progression/UpgradesAndLevelUI.h"
#include "state/GameConstants.h"
#include "support/EngineFixture.h"

// A returning player: past the first-run gift, with energy and three levels done.
inline void returningPlayer(engine::PreferenceStore& p) {
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::energyDownStatus, 5);
    p.setInt(GameConstants::totalEnergy, 5);
    p.setInt(GameConstants::levelNumber, 3);
    p.setInt(GameConstants::keyValue, 3);
    for (int n = 1; n <= 3; ++n) {
        p.setInt(GameConstants::subLevelKey(n), 3);
        p.setInt(GameConstants::spinKey(n), 1);
    }
}

struct MapFixture : ::testing::Test {
    static constexpr double kFrame = test_support::kFrame;
    std::unique_ptr<GameApp> app_ = std::make_unique<GameApp>();
    GameApp& app() const { return *app_; }
    // A new game in place of the running one, for tables of cases.
    void restart() {
        app_.reset();
        app_ = std::make_unique<GameApp>();
    }

    // Starts the map; `arrange` writes the store before the scene is built.
    void startMap(const std::function<void(engine::PreferenceStore&)>& arrange = {}) {
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        settings.firstScene = "Levels Upgrades";
        std::string error;
        ASSERT_TRUE(app().start(settings, error)) << error;
        if (arrange) arrange(engine::prefs());
        runUntilScene("Levels Upgrades");
        run(0.2);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            app().step(kFrame);
    }
    void runUntilScene(const std::string& name) {
        for (int i = 0; i < 600 && app().engine().activeSceneName() != name; ++i)
            app().step(kFrame);
        ASSERT_EQ(app().engine().activeSceneName(), name);
    }
    // A tap where the object is drawn, then time for its handlers and a pop to settle.
    void tapOn(engine::GameObject* o, double settle = 0.5) {
        ASSERT_NE(o, nullptr);
        app().engine().tap(o->worldPosition());
        run(settle);
    }
    LevelManager* map() const { return app().engine().findComponent<LevelManager>(); }
    UpgradesAndLevelUI* ui() const { return app().engine().findComponent<UpgradesAndLevelUI>(); }
    Level* stone(int n) const { return map() ? map()->stone(n) : nullptr; }
    engine::GameObject* find(const std::string& name) const { return app().engine().find(name); }
    static bool shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    template <class T> static bool shown(const engine::Ref<T>& r) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return r && r->activeInHierarchy();
        else
            return r && r->gameObject()->activeInHierarchy();
    }
};
