// The cost of one engine frame with a kitchen's worth of animated objects, update and draw list apart.
#include <benchmark/benchmark.h>

#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

namespace {

// Lays the objects out in rows of 40, 32 units apart, and splits them three ways by i % 3: a move
// tween, a walk clip or a scale tween. Each object also owns a text label, so a count of 300
// creates 600 game objects, 100 of each motion kind.
void populate(engine::Engine& e, int count) {
    for (int i = 0; i < count; ++i) {
        auto* o = e.createObject("obj" + std::to_string(i));
        o->localPosition = {float(i % 40) * 32, float(i / 40) * 32};
        o->size = {48, 48};
        o->addComponent<engine::Image>("steak_raw");
        auto* label = e.createObject("label", o);
        label->size = {48, 20};
        label->addComponent<engine::Text>("12", 20);
        switch (i % 3) {
        case 0:
            engine::tween::moveLocalTo(o, {o->localPosition.x, o->localPosition.y + 20}, 1.0f)
                .setLoops(-1, engine::LoopType::Yoyo);
            break;
        case 1: {
            auto* anim = o->addComponent<engine::Animation>();
            anim->addClip({"walking", engine::ClipShape::Walk, 0.6f, 8, true});
            anim->play("walking");
            break;
        }
        default:
            engine::tween::scaleTo(o, 1.2f, 0.5f).setLoops(-1, engine::LoopType::Yoyo);
            break;
        }
        // One object in twenty also gives off steam: 15 emitters at 300 objects, 50 at 1000.
        if (i % 20 == 0) {
            engine::ParticleSettings steam;
            steam.sprites = {"particle_steam"};
            steam.playOnAwake = true;
            o->addComponent<engine::ParticleEffect>(steam);
        }
    }
}

void BM_EngineFrameUpdate(benchmark::State& state) {
    engine::Engine e;
    populate(e, int(state.range(0)));
    for (int i = 0; i < 120; ++i) e.step(1.0 / 60);  // warm: particles alive, tweens running
    for (auto _ : state) e.step(1.0 / 60);
    // Items are the populated objects, without their labels, so the reported rate is comparable
    // between the two sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrameUpdate)->Arg(300)->Arg(1000);

void BM_EngineFrameDrawList(benchmark::State& state) {
    engine::Engine e;
    populate(e, int(state.range(0)));
    // The engine is stepped only here, ahead of the timed loop, so the loop draws one frozen
    // moment again and again and no update cost enters the measure.
    for (int i = 0; i < 120; ++i) e.step(1.0 / 60);
    engine::DrawList list;
    for (auto _ : state) {
        e.draw(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["commands"] = double(list.size());
}
BENCHMARK(BM_EngineFrameDrawList)->Arg(300)->Arg(1000);

} // namespace
