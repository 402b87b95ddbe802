/*
 * Runs the countdown over a paused kitchen, then starts the level. start() stops time and launches
 * the countdown() routine, which ends in RESUME(). With time stopped, its waits and tweens must
 * run on real time, or the routine would never finish.
 */
#include "kitchen/GetSetGo.h"

#include "kitchen/Table.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

void GetSetGo::start() {
    engine::Engine::get().timeScale = 0;
    // The kitchen shows its real look (bought stations, unlocked shelves) under the countdown already.
    if (table) table->UpgradeAllItems();
    startRoutine(countdown());
}

engine::Routine GetSetGo::countdown() {
    struct Word {
        const char* text;
        engine::Color color;
    };
    static constexpr Word words[] = {
        {"Ready", engine::Color::rgba(255, 244, 214)},
        {"Steady", engine::Color::rgba(255, 206, 84)},
        {"Go!", engine::Color::rgba(120, 222, 96)},
    };
    // The whole overlay takes 0.3 + 3 × 0.75 + 0.2 = 2.75 seconds.
    co_await engine::waitRealtime(0.3);
    for (const Word& w : words) {
        if (wordText) {
            wordText->text = w.text;
            wordText->color = w.color;
        }
        if (word) {
            // Each word starts small again; its growth takes 0.35 of its 0.75 seconds, so it then
            // rests at full size.
            word->localScale = engine::Vec3::one(0.3f);
            engine::tween::scaleTo(word.get(), 1.0f, 0.35f).setEase(engine::Ease::OutBack).ignoreTimeScale();
        }
        if (auto* s = SoundManager::_instance) s->popUpSound();
        co_await engine::waitRealtime(kWordSeconds);
    }
    if (backdrop) engine::tween::fadeTo(backdrop.get(), 0.0f, 0.2f).ignoreTimeScale();
    co_await engine::waitRealtime(0.2);
    RESUME();
}

void GetSetGo::RESUME() {
    engine::Engine::get().timeScale = 1;
    gameObject()->setActive(false);
    if (table) table->playGame();
}
