// What a start and a scene load cost: the first menu frame with nothing cached, the sprites each scene shows
// (rasterized afresh at density 1 and 2), and the sounds each scene needs. The start-up as a ratio to a bare
// SDL program is bench/startup.py.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <sys/resource.h>

#include "app/GameApp.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SpriteAtlas.h"
#include "services/SoundClips.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Main Menu, Levels Upgrades, the three kitchens.
constexpr int kSceneCount = 5;

GameSettings benchSettings() {
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    return settings;
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameApp app;
        std::string error;
        if (!app.start(benchSettings(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        while (!app.firstSceneLoaded())
            app.step(kFrame);
        auto renderer = host::SdlRenderer::createOffscreen(); // no cache: every sprite it draws is rasterized
        renderer->draw(app.engine().draw());
        benchmark::DoNotOptimize(renderer.get());
    }
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every sprite a scene's objects show, made from nothing as a first visit does: args (build index, density).
void BM_SceneSprites(benchmark::State& state) {
    const int index = int(state.range(0));
    const float density = float(state.range(1));
    GameApp app;
    std::string error;
    if (!app.start(benchSettings(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto load = app.engine().loadSceneAsync(index);
    if (!load) {
        state.SkipWithError("no such scene");
        return;
    }
    while (!load->isDone)
        app.step(kFrame);
    const std::vector<std::string> names = engine::spritesShownBy(app.engine().sceneRoot());
    TTF_Init();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    size_t bytes = 0;
    for (auto _ : state) {
        auto atlas = host::SpriteAtlas::create(renderer, density, "", &error);
        if (!atlas) {
            state.SkipWithError(error.c_str());
            break;
        }
        atlas->makeNow(names);
        bytes = atlas->textureBytes();
    }
    state.SetLabel(load->sceneName);
    state.counters["sprites"] = double(names.size());
    state.counters["texture_MiB"] = double(bytes) / (1 << 20);
    state.counters["peak_MiB"] = peakMiB();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
}
BENCHMARK(BM_SceneSprites)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kSceneCount - 1, 1), {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The effects the game makes in the background once it has an audio device, in table order.
void BM_SoundEffects(benchmark::State& state) {
    std::vector<std::string> names;
    for (const auto& [field, clips] : soundBank().effects)
        for (const auto& clip : clips)
            names.push_back(clip->name);
    for (auto _ : state)
        for (const std::string& name : names)
            benchmark::DoNotOptimize(synthesizeClip(name).samples.size());
    state.counters["clips"] = double(names.size());
}
BENCHMARK(BM_SoundEffects)->Unit(benchmark::kMillisecond)->Iterations(2);

// The music a scene starts when it is first played: arg = build index.
void BM_SceneMusic(benchmark::State& state) {
    const SoundBank& bank = soundBank();
    const int index = int(state.range(0));
    const engine::ClipHandle track = index == 0   ? bank.mainMenuMusic
                                     : index == 1 ? bank.levelSelectionMusic
                                                  : bank.gamePlayMusic.at(size_t(index - 2));
    for (auto _ : state)
        benchmark::DoNotOptimize(synthesizeClip(track->name).samples.size());
    state.SetLabel(track->name);
}
BENCHMARK(BM_SceneMusic)->DenseRange(0, kSceneCount - 1, 1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
