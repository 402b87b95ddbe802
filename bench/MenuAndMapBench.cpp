// The cost of a frame of the main menu (its passers-by, steam and twinkles) and of the map with its
// energy countdown ticking, update and draw list apart.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameApp.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"

namespace {

const char* const kScenes[] = {"Main Menu", "Levels Upgrades"};

void startIn(GameApp& app, const std::string& scene) {
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.simulatedClock = true;
    settings.firstScene = scene;
    std::string error;
    if (!app.start(settings, error)) return;
    auto& p = engine::prefs();
    p.setInt(GameConstants::hasAgreedWithPrivacy, 1);
    // Energy below the maximum, so the map's countdown runs.
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::totalEnergy, 2);
    p.setInt(GameConstants::energyDownStatus, 5);
    for (int i = 0; i < 300; ++i)
        app.step(1.0 / 60); // loaded, play shown, a passer-by on the way
}

void BM_SceneFrameUpdate(benchmark::State& state) {
    GameApp app;
    startIn(app, kScenes[state.range(0)]);
    for (auto _ : state)
        app.step(1.0 / 60);
    state.SetLabel(kScenes[state.range(0)]);
}
BENCHMARK(BM_SceneFrameUpdate)->DenseRange(0, 1, 1);

void BM_SceneFrameDrawList(benchmark::State& state) {
    GameApp app;
    startIn(app, kScenes[state.range(0)]);
    engine::DrawList list;
    for (auto _ : state) {
        app.engine().draw(list);
        benchmark::DoNotOptimize(list);
    }
    state.SetLabel(kScenes[state.range(0)]);
}
BENCHMARK(BM_SceneFrameDrawList)->DenseRange(0, 1, 1);

} // namespace
