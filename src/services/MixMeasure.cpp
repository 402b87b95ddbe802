/*
 * Works out how far a burst of effects over a music loop would rise above the mix's ceiling. The
 * burst's clips are summed once into one buffer, which is laid over the loop at several starting
 * points, and the loudest sample found gives the result. Nothing is played; the figures come
 * straight from the bank's samples.
 */
#include "services/MixMeasure.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Loudness.h"
#include "platform/audio/Mixer.h"
#include "services/SoundManager.h"

namespace {

engine::ClipHandle clipNamed(const SoundBank& bank, const std::string& name) {
    for (const auto& clip : bank.allClips())
        if (clip->name == name) return clip;
    return nullptr;
}

// The burst's effects summed on their own, at the bank's sample rate.
engine::synth::Buffer effectsOf(const SoundBank& bank, const MixBurst& burst) {
    engine::synth::Buffer sum;
    for (const MixShot& shot : burst) {
        const engine::ClipHandle clip = clipNamed(bank, shot.clip);
        // A name the bank lacks adds nothing to the sum.
        if (!clip) continue;
        const engine::synth::Buffer samples = samplesOf(*clip);
        const size_t start = size_t(engine::synth::samplesFor(shot.at));
        // Grows only when this clip ends later than those before it; the added samples start
        // silent, and the sum is not limited to 1.0.
        sum.resize(std::max(sum.size(), start + samples.size()), 0.0f);
        for (size_t i = 0; i < samples.size(); ++i)
            sum[start + i] += samples[i] * shot.volume;
    }
    return sum;
}

} // namespace

engine::synth::Buffer samplesOf(const engine::AudioClip& clip) {
    engine::synth::Buffer b(clip.samples.size());
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = float(clip.samples[i]) / 32768.0f;
    return b;
}

std::vector<MixBurst> servedDishBursts() {
    std::vector<MixBurst> bursts;
    // Four voices by two coin clips make eight bursts.
    for (const char* voice : {"maleHappy_1", "maleHappy_2", "femaleHappy_1", "femaleHappy_2"})
        for (const char* coins : {"coinsAdd_1", "coinsAdd_2"})
            bursts.push_back({{"orderServe", 1, 0}, {"itemRecieve", 1, 0}, {voice, 1, 0}, {coins, 1, 0.3}});
    return bursts;
}

double limitingNeededDb(const SoundBank& bank, const engine::ClipHandle& loop, const MixBurst& burst,
                        int positions) {
    const engine::synth::Buffer effects = effectsOf(bank, burst);
    const engine::synth::Buffer music = samplesOf(*loop);
    if (music.empty() || effects.empty()) return 0.0;
    float peak = 0;
    for (int p = 0; p < std::max(1, positions); ++p) {
        // Four positions start the burst at 0, a quarter, half and three quarters of the loop,
        // which wraps round if the burst runs past its end.
        const size_t into = music.size() * size_t(p) / size_t(std::max(1, positions));
        for (size_t i = 0; i < effects.size(); ++i)
            peak = std::max(
                peak, std::fabs(effects[i] + music[(into + i) % music.size()] * SoundManager::kMusicVolume));
    }
    // A peak 2 dB over the ceiling gives 2.
    return std::max(0.0, engine::audio::dbfs(peak) - engine::audio::kMixCeilingDb);
}
