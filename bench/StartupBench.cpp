// Start-up to the first drawn frame: services, level file, scene build, sprite atlas, first render.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "platform/sdl/SdlRenderer.h"
#include "screens/SoundClips.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameApp app;
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        std::string error;
        if (!app.start(settings, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::Engine& e = app.engine();
        while (e.activeSceneName().empty()) e.step(1.0 / 60);
        auto renderer = host::SdlRenderer::createOffscreen();
        renderer->draw(e.draw());
        benchmark::DoNotOptimize(renderer.get());
    }
}
// The sound bank is built once per process (as in the game), so only the first iteration pays for it.
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SoundBankSynthesis(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank = buildSoundBank();
        benchmark::DoNotOptimize(bank.effects.size());
    }
}
BENCHMARK(BM_SoundBankSynthesis)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
