#pragma once
// What every game test fixture shares: an in-memory store installed as the game's preferences, an
// engine, one frame step for every test, and the ways to let time pass. A fixture derives from
// EngineFixture, builds its scene in SetUp after startEngine(), and calls stopEngine() in TearDown.
//
//   struct MyKitchen : test_support::EngineFixture {
//       void SetUp() override { startEngine(); /* build the scene */ step(); }
//       void TearDown() override { stopEngine(); }
//   };
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"

namespace test_support {

// Every test steps the game at the desktop's frame rate.
inline constexpr double kFrame = 1.0 / 60.0;

struct EngineFixture : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<engine::Engine> engineOwner;

    engine::Engine& e() const { return *engineOwner; }

    // Installs `store` and a new engine; an engine from before is dropped first.
    void startEngine() {
        engineOwner.reset();
        engine::setPrefs(store.get());
        engineOwner = std::make_unique<engine::Engine>();
    }
    void stopEngine() {
        engineOwner.reset();
        engine::setPrefs(nullptr);
    }

    void step() { e().step(kFrame); }
    // Steps `seconds` of frames; under a paused game (an open dialog) the game clock stands still meanwhile.
    void run(double seconds) {
        const int frames = int(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i)
            step();
    }
    // Runs until `done` holds, for at most `limit` seconds of real time (a paused game still ends it);
    // returns whether it did.
    template <class F> bool runUntil(F done, double limit = 120) {
        const double until = e().realtime() + limit;
        while (!done()) {
            if (e().realtime() > until) return false;
            step();
        }
        return true;
    }
};

} // namespace test_support
