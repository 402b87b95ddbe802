#pragma once
// The three measures of a busy kitchen frame, for any kitchen: its update (one engine step), its drawing
// into a draw list, and the offscreen renderer drawing that list. `Kitchen` gives `build(error)` (a busy
// kitchen from a fresh start), `busy()` and its `app`.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/GameEconomy.h"

namespace busy_kitchen {

constexpr double kFrame = 1.0 / 60.0;

inline void runFrames(GameApp& app, int frames) {
    for (int i = 0; i < frames; ++i)
        app.step(kFrame);
}

// A fresh in-memory game straight into sub-level `level`-`sub`, run until its kitchen `TableKind` is there.
template <class TableKind>
bool startLevel(std::unique_ptr<GameApp>& app, int level, int sub, std::string& error) {
    app = std::make_unique<GameApp>();
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.level = level;
    settings.subLevel = sub;
    if (!app->start(settings, error)) return false;
    while (!engine::Service<GameEconomy>::installed() || !app->engine().findComponent<TableKind>())
        app->step(kFrame);
    return true;
}

// Taps the shelf item `name` `times` times, `frames` frames apart.
inline bool tapShelf(GameApp& app, const char* name, int times, int frames, std::string& error) {
    engine::GameObject* item = app.engine().find(name);
    if (!item) {
        error = std::string("no ") + name + " on the shelf";
        return false;
    }
    for (int n = 0; n < times; ++n) {
        app.engine().tap(item->worldPosition());
        runFrames(app, frames);
    }
    return true;
}

// Customers waiting at the counter, and stoves cooking something not yet done.
inline int waitingCustomers(Table& t) {
    int waiting = 0;
    if (CustomerManager* customers = t.customers())
        for (const auto& c : customers->customerOnTableList)
            if (c && c->canBeServed()) ++waiting;
    return waiting;
}
inline int cookingStoves(Table& t) {
    int cooking = 0;
    if (StoveManager* stoves = t.stoveManager.get())
        for (const auto& s : stoves->stoves)
            if (s && !s->isFree && !s->hasDoneCook) ++cooking;
    return cooking;
}

template <class Kitchen> void measureUpdate(benchmark::State& state) {
    Kitchen kitchen;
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

template <class Kitchen> void measureDrawList(benchmark::State& state) {
    Kitchen kitchen;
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

template <class Kitchen> void measureRender(benchmark::State& state) {
    Kitchen kitchen;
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

} // namespace busy_kitchen
