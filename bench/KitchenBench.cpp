// A busy frame of the first kitchen: four customers waiting at the counter, all six stoves cooking and the
// juice jug pouring. The frame's update (one engine step), its drawing into a draw list, and the offscreen
// renderer drawing that list are measured apart.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerManager.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1Unlocks.h"
#include "stations/table1/Table1_Jug.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class BusyKitchen {
  public:
    // Level 2-2 with every Table 1 object unlocked and bought, slow stoves and jug and patient customers,
    // so the busy state lasts a minute of game time.
    bool build(std::string& error) {
        app = std::make_unique<GameApp>();
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        settings.level = 2;
        settings.subLevel = 2;
        if (!app->start(settings, error)) return false;
        engine::Engine& e = app->engine();
        while (!GameEconomy::instance || !e.findComponent<Table1>())
            app->step(kFrame);
        engine::PreferenceStore& store = engine::prefs();
        for (const char* name : kTable1UnlockNames)
            store.setInt(GameConstants::unlockItemKey(name), 1);
        for (const std::string* key :
             {&GameConstants::unlockTable1SteakStoves, &GameConstants::unlockTable1TikkaStoves,
              &GameConstants::unlockTable1SteakPlates, &GameConstants::unlockTable1TikkaPlates,
              &GameConstants::upgradeTable1JuicerMachine})
            store.setInt(*key, 2);
        GameEconomy& economy = *GameEconomy::instance;
        economy.TIMER_OF_COOKING_TABLE_1_PATTY_STOVE(60);
        economy.TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE(60);
        economy.TIMER_OF_TABLE_1_JUICER_MACHINE(60);
        economy.targetCustomerTime = 600;
        table = e.findComponent<Table1>();

        // The countdown, then the four opening customers (3, 8, 15 and 24 s) walk in.
        for (int i = 0; i < 60 * 32; ++i)
            app->step(kFrame);
        // Six taps fill the six stoves, as a player fills them.
        for (const char* raw : {"T1_Steak", "T1_Tikka"}) {
            engine::GameObject* item = e.find(raw);
            if (!item) {
                error = std::string("no ") + raw + " on the shelf";
                return false;
            }
            for (int n = 0; n < 3; ++n) {
                e.tap(item->worldPosition());
                for (int i = 0; i < 15; ++i)
                    app->step(kFrame);
            }
        }
        for (int i = 0; i < 30; ++i)
            app->step(kFrame);
        if (!busy()) {
            error = "the kitchen did not get busy";
            return false;
        }
        return true;
    }

    bool busy() const {
        Table1* t = table.get();
        if (!t || !t->customers() || !t->stoveManager || !t->tableJug) return false;
        int waiting = 0;
        for (const auto& c : t->customers()->customerOnTableList)
            if (c && c->canBeServed()) ++waiting;
        int cooking = 0;
        for (const auto& s : t->stoveManager->stoves)
            if (s && !s->isFree && !s->hasDoneCook) ++cooking;
        return waiting == 4 && cooking == 6 && t->tableJug->isWorking;
    }

    std::unique_ptr<GameApp> app;
    engine::Ref<Table1> table;
};

void BM_KitchenBusyUpdate(benchmark::State& state) {
    BusyKitchen kitchen;
    std::string error;
    if (!kitchen.build(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        kitchen.app->step(kFrame);
        // Every few seconds of game time: still busy, or a fresh kitchen (not timed).
        if (++frames % 300 == 0 && !kitchen.busy()) {
            state.PauseTiming();
            if (!kitchen.build(error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_KitchenBusyUpdate)->Unit(benchmark::kMicrosecond);

void BM_KitchenBusyDrawList(benchmark::State& state) {
    BusyKitchen kitchen;
    std::string error;
    if (!kitchen.build(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        kitchen.app->engine().draw(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = double(list.size());
}
BENCHMARK(BM_KitchenBusyDrawList)->Unit(benchmark::kMicrosecond);

void BM_KitchenBusyRender(benchmark::State& state) {
    BusyKitchen kitchen;
    std::string error;
    if (!kitchen.build(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    const engine::DrawList list = kitchen.app->engine().draw();
    renderer->draw(list); // the atlas textures are made on the first draw
    for (auto _ : state)
        renderer->draw(list);
}
BENCHMARK(BM_KitchenBusyRender)->Unit(benchmark::kMicrosecond);

} // namespace
