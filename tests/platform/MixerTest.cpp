/*
 * Feeds synthetic sine clips to a mixer, renders the result into memory and judges it by its peak
 * level or by when it falls silent. The tests share one path: tone() builds the clips, play() or
 * playMusic() starts them, and renderSeconds() moves the mixer on and returns one channel.
 * Rendering is what makes time pass, so successive renders on one mixer continue where the last
 * one stopped.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::audio::Mixer;

// Amplitude must stay within 1, as a 16-bit sample is amplitude times 32767; 0.5 s at 44100 Hz
// gives 22050 samples.
engine::ClipHandle tone(float amplitude, double seconds, float hz = 440.0f, int rate = 44100) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    const int n = int(seconds * rate);
    for (int i = 0; i < n; ++i)
        clip->samples.push_back(int16_t(std::lround(amplitude * 32767.0 * std::sin(2 * M_PI * hz * i / rate))));
    return clip;
}

// Mono samples of `seconds` of the mixer's output (it plays one channel into both).
std::vector<float> renderSeconds(Mixer& m, double seconds) {
    // 0.25 s at 44100 Hz is 11025 frames: 21 blocks of 512 and a last one of 273.
    const int frames = int(seconds * m.sampleRate());
    std::vector<float> out(size_t(frames) * size_t(m.channels()));
    for (int done = 0; done < frames; done += 512)
        m.render(out.data() + size_t(done) * size_t(m.channels()), std::min(512, frames - done));
    std::vector<float> mono;
    for (size_t i = 0; i < out.size(); i += size_t(m.channels()))
        mono.push_back(out[i]);
    return mono;
}

float peakOf(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(MixerTest, QuietSoundsPassUntouchedAndLoudOnesAreHeldAtTheCeiling) {
    Mixer quiet(44100, 2);
    quiet.play(tone(0.3f, 0.2), 1.0f);
    quiet.play(tone(0.3f, 0.2, 660.0f), 1.0f);
    // The 440 and 660 Hz crests never quite coincide, so the real peak is near 0.57 and the
    // tolerance has to reach down to it.
    EXPECT_NEAR(peakOf(renderSeconds(quiet, 0.25)), 0.3f + 0.3f, 0.03f) << "nothing to limit below the ceiling";

    // Six full-scale tones at once would reach six times full scale.
    Mixer loud(44100, 2);
    for (int i = 0; i < 6; ++i)
        loud.play(tone(0.99f, 0.3, 300.0f + 97.0f * float(i)), 1.0f);
    const std::vector<float> out = renderSeconds(loud, 0.4);
    EXPECT_LE(peakOf(out), loud.ceiling() + 1e-6f);
    EXPECT_GT(peakOf(out), loud.ceiling() * 0.9f) << "limited, not silenced";
}

TEST(MixerTest, TheLevelComesBackAfterALoudBurst) {
    Mixer m(44100, 1);
    for (int i = 0; i < 4; ++i)
        m.play(tone(0.99f, 0.1, 500.0f + 110.0f * float(i)), 1.0f);
    // As long as the burst clips themselves, so the next render holds the 0.4 tone alone.
    renderSeconds(m, 0.1);
    m.play(tone(0.4f, 1.0), 1.0f);
    const std::vector<float> after = renderSeconds(m, 1.0);
    const size_t half = after.size() / 2;
    EXPECT_NEAR(peakOf(after, half), 0.4f, 0.02f) << "the limiter lets go once the burst is over";
}

TEST(MixerTest, MusicLoopsEffectsEndAndTheOldestEffectGivesWay) {
    Mixer m(44100, 2, /*maxEffects=*/2);
    m.playMusic(tone(0.2f, 0.05));
    m.setMusicVolume(0.5f);
    const std::vector<float> music = renderSeconds(m, 0.3);
    EXPECT_NEAR(peakOf(music, music.size() / 2), 0.1f, 0.01f) << "still playing after six loops, at its volume";

    m.stopMusic();
    m.play(tone(0.1f, 0.05), 1.0f);
    m.play(tone(0.1f, 0.05), 1.0f);
    m.play(tone(0.1f, 0.05), 1.0f);
    EXPECT_EQ(m.soundingEffects(), 2u);
    renderSeconds(m, 0.1);
    EXPECT_EQ(m.soundingEffects(), 0u);
    EXPECT_EQ(peakOf(renderSeconds(m, 0.05)), 0.0f);
}

TEST(MixerTest, AClipLastsItsOwnTimeOnADeviceOfAnotherRate) {
    Mixer m(48000, 2);
    m.play(tone(0.5f, 0.5, 440.0f, 44100), 1.0f);
    const std::vector<float> out = renderSeconds(m, 0.7);
    // The clip must take 24000 frames at 48000 Hz; played sample for sample, its 22050 samples
    // would end at 0.46 s, outside the tolerance.
    size_t last = 0;
    for (size_t i = 0; i < out.size(); ++i)
        if (std::fabs(out[i]) > 0.01f) last = i;
    EXPECT_NEAR(double(last) / 48000.0, 0.5, 0.01);
}

} // namespace
