#pragma once
// A kitchen HUD built the way the scene builder builds it, over a bare Table, with the economy and an
// in-memory store. Tests tap its buttons, let game time pass and read the HUD, the Table and the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "kitchen/Table.h"
#include "kitchen/hud/HudBuilder.h"
#include "kitchen/hud/TimerOrCustomer.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/results/GameComplete.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VantorAds.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"
#include "support/FakeAdServices.h"

namespace hud_test {

using test_support::kFrame;

struct HudFixture : test_support::EngineFixture {
    Table* table = nullptr;
    KitchenHud hud;
    GameEconomy* economy = nullptr;

    UiMAnager& ui() { return *hud.ui; }

    void SetUp() override {
        startEngine();
        GameEconomy::levelFilePath = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        engine::createObject("GameEconomy")->addComponent<GameEconomy>();
        economy = engine::Service<GameEconomy>::installed();
        engine::GameObject* root = engine::createObject("Kitchen");
        root->setActive(false);
        table = engine::createObject("Table", root)->addComponent<Table>();
        buildWithShop(root);
        root->setActive(true);
        step();
    }
    virtual void buildWithShop(engine::GameObject* root) { hud = buildKitchenHud(*root, table); }

    void TearDown() override { stopEngine(); }

    // A new kitchen scene over the same store (the player comes back for another level).
    void newScene() {
        TearDown();
        SetUp();
    }
    // A new kitchen scene on a fresh installation.
    void fresh() {
        TearDown();
        store = engine::makeMemoryStore();
        SetUp();
    }

    // A real tap on a named object of the HUD, as the player's finger would land.
    void tapOn(const std::string& name) {
        engine::GameObject* target = hud.hudRoot->findDeep(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->activeInHierarchy()) << name << " is hidden";
        e().tap(target->worldPosition());
        step();
    }
    bool shown(const std::string& name) {
        engine::GameObject* o = hud.hudRoot->findDeep(name);
        return o && o->activeInHierarchy();
    }
    std::string textOf(const std::string& name) {
        engine::GameObject* o = hud.hudRoot->findDeep(name);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    float timeScale() { return e().timeScale; }

    // A clock level of `seconds` whose clock is running, as the level start sets it up.
    void startClockLevel(int seconds) {
        table->warningNumber = 0;
        ui().setTargetIconAndTextForCustomerOrTime(0, seconds);
        ui().runClock();
    }
    int clockLeft() { return ui().timerOrCustomer->totalToDecrease; }
};

// The same HUD with the advert object over fake services: the full service's interstitial and rewarded
// video, and the video-only service.
struct HudWithAdverts : HudFixture {
    engine::FakeFullAdService* full = nullptr;
    engine::FakeVideoAdService* video = nullptr;
    void buildWithShop(engine::GameObject* root) override {
        engine::GameObject* ads = engine::createObject("Ads Manager");
        ads->setActive(false);
        ads->addComponent<VantorAds>();
        auto* manager = ads->addComponent<AdsManager>();
        auto f = std::make_unique<engine::FakeFullAdService>();
        auto v = std::make_unique<engine::FakeVideoAdService>();
        full = f.get();
        video = v.get();
        manager->fullService = std::move(f);
        manager->videoService = std::move(v);
        ads->setActive(true);
        step();
        std::thread([this] { full->finishStart(); }).join();
        step();
        HudFixture::buildWithShop(root);
    }
    int interstitialsShown() {
        int shows = 0;
        for (const auto& record : full->interstitials)
            shows += record->shows;
        return shows;
    }
    void keepInterstitialLoaded() { full->completeInterstitialLoad(); }
};

} // namespace hud_test
