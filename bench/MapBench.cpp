// The level map while the player drags it: one frame's update (the strip moves, the parallax layers follow,
// chunks out of view are hidden), its draw list, and the offscreen renderer drawing that list. The map is
// the shipped one and, to see how it grows, an 80-stone strip.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/LevelMapFile.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The shipped map's stones repeated into `stones` stones along a longer strip.
std::shared_ptr<const LevelMapData> longerMap(const LevelMapData& shipped, int stones) {
    auto map = std::make_shared<LevelMapData>();
    const float spacing = shipped.stones.size() > 1 ? shipped.stones[1].x - shipped.stones[0].x : 170;
    for (int i = 0; i < stones; ++i) {
        MapStone s = shipped.stones[size_t(i) % shipped.stones.size()];
        s.level = i + 1;
        s.world = std::min(2, i / 20);
        s.x = shipped.stones[0].x + spacing * float(i);
        map->stones.push_back(s);
    }
    map->mapWidth = map->stones.back().x + shipped.stones[0].x;
    for (auto& s : map->stones) s.scroll = std::clamp((s.x - 640) / (map->mapWidth - 1280), 0.0f, 1.0f);
    return map;
}

struct DraggedMap {
    std::unique_ptr<GameApp> app;
    float x = 900;
    int direction = -1;
    bool build(std::string& error, int stones) {
        app = std::make_unique<GameApp>();
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        settings.firstScene = "Levels Upgrades";
        if (!app->start(settings, error)) return false;
        if (stones > 0) LevelMapFile::loaded = longerMap(*LevelMapFile::loaded, stones);
        for (int i = 0; i < 120; ++i) app->step(kFrame);
        app->engine().pointerDown({x, 450});
        app->step(kFrame);
        return true;
    }
    // One frame of a finger sweeping back and forth across the screen.
    void frame() {
        x += float(direction) * 24;
        if (x < 200 || x > 1100) direction = -direction;
        app->engine().pointerMove({x, 450});
        app->step(kFrame);
    }
};

void BM_MapScrollUpdate(benchmark::State& state) {
    DraggedMap map;
    std::string error;
    if (!map.build(error, int(state.range(0)))) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) map.frame();
}
BENCHMARK(BM_MapScrollUpdate)->Arg(0)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_MapScrollDrawList(benchmark::State& state) {
    DraggedMap map;
    std::string error;
    if (!map.build(error, int(state.range(0)))) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        map.frame();
        state.ResumeTiming();
        map.app->engine().draw(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = double(list.size());
}
BENCHMARK(BM_MapScrollDrawList)->Arg(0)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_MapScrollRender(benchmark::State& state) {
    DraggedMap map;
    std::string error;
    if (!map.build(error, 0)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        map.frame();
        map.app->engine().draw(list);
        state.ResumeTiming();
        renderer->draw(list);
    }
}
BENCHMARK(BM_MapScrollRender)->Unit(benchmark::kMicrosecond);

} // namespace
