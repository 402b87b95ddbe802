#pragma once
// A map-like screen for the reward pieces: an engine, an in-memory store, the economy, a wall clock moved
// by hand, and a screen with its dialogs that tests open, "close the game" on and open again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/WallClock.h"
#include "services/UI.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"

struct RewardsFixture : ::testing::Test {
    static constexpr double kFrame = test_support::kFrame;
    engine::Engine e;
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    engine::ManualClock clock;
    engine::ScriptedRandom dice;
    GameEconomy* econ = nullptr;
    engine::GameObject* screen = nullptr;
    engine::GameObject* dialogs = nullptr;
    UI* ui = nullptr;

    void SetUp() override {
        engine::setPrefs(store.get());
        engine::setWallClock(&clock);
        engine::setRandom(&dice);
        econ = engine::createObject("Economy")->addComponent<GameEconomy>();
    }
    void TearDown() override {
        closeGame();
        engine::setRandom(nullptr);
        engine::setWallClock(nullptr);
        engine::setPrefs(nullptr);
    }
    // Builds the screen; `build` lays out the piece under test.
    void openGame(const std::function<void()>& build) {
        screen = engine::createObject("Map");
        ui = screen->addComponent<UI>();
        dialogs = engine::createObject("Dialogs", screen);
        build();
        step();
    }
    void closeGame() {
        if (!screen) return;
        engine::destroy(screen);
        screen = nullptr;
        step();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            e.step(kFrame);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) {
            clock.advanceSeconds(kFrame);
            e.step(kFrame);
        }
    }
    // A tap on the object, as the player gives it.
    void tapOn(engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name << " is hidden";
        e.tap(o->worldPosition());
        step();
    }
};
