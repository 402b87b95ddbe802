#pragma once
// A kitchen scene as the game loads it, from a level file given as text, driven by taps on the canvas:
// load it, let time pass, tap where an object is drawn (the tap must reach it), find what it made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/SpriteRecipes.h"
#include "kitchen/customers/Customer.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "scenes/Scenes.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "support/EngineFixture.h"

namespace test_support {

struct KitchenSceneFixture : ::testing::Test {
    static constexpr double kFrame = test_support::kFrame;

    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    engine::SeededRandom dice{3};
    std::unique_ptr<engine::Engine> e;

    // Loads `scene` with the levels of `levelText` and makes `level`-1 the current sub-level.
    void loadKitchen(const std::string& scene, const std::string& levelText, int level) {
        engine::setPrefs(store.get());
        engine::setRandom(&dice);
        art::registerSpriteSizes();
        LevelFileCheck check = checkLevelText(levelText, "test levels");
        ASSERT_TRUE(check.ok()) << check.error;
        e = std::make_unique<engine::Engine>();
        engine::createObject("GameEconomy")->addComponent<GameEconomy>(check.document);
        registerScenes(*e);
        auto load = e->loadSceneAsync(scene);
        ASSERT_TRUE(load);
        while (!load->isDone)
            e->step(kFrame);
        ASSERT_TRUE(engine::Service<GameEconomy>::installed());
        engine::service<GameEconomy>().initializeData(level, 1);
    }
    void TearDown() override {
        e.reset();
        engine::setRandom(nullptr);
        engine::setPrefs(nullptr);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i)
            e->step(kFrame);
    }
    template <class T> T* find() const { return e->findComponent<T>(); }
    template <class T> std::vector<T*> all() const { return e->sceneRoot().getComponentsInChildren<T>(); }
    // A tap where the object is drawn; it must be what the tap reaches.
    void tapOn(engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        const engine::Vec2 at = o->worldPosition();
        engine::GameObject* hit = e->hitTest(at);
        ASSERT_TRUE(hit == o || (hit && hit->isDescendantOf(o)) || (hit && o->isDescendantOf(hit)))
            << "a tap at " << o->name << " reaches " << (hit ? hit->name : "nothing");
        e->tap(at);
        run(0.4);
    }
    std::vector<Customer*> waitingCustomers() const {
        std::vector<Customer*> out;
        for (auto* c : all<Customer>())
            if (c->isWaiting) out.push_back(c);
        return out;
    }
};

} // namespace test_support
