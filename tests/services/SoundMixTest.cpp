/*
 * Checks the game's sound bank by measurement: peaks after mixing, loudness by effect family,
 * music level against tap sounds, audibility on a small speaker, similarity between clips and how
 * effects end. Clips come from the shared sound bank as handles, and the samplesOf helper has them
 * all made before it reads any samples. Peak tests render a loop and a burst of effects twice,
 * once through the real mixer and once as a bare sum, so the limiter's work shows as the
 * difference. The other tests measure samples directly, and failure messages name the clip or loop
 * to look at.
 */
#include "platform/audio/Loudness.h"
#include "platform/audio/Mixer.h"
#include "services/MixMeasure.h"
#include "services/SoundClips.h"
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using engine::synth::Buffer;
namespace audio = engine::audio;

constexpr float kMusicVolume = SoundManager::kMusicVolume;

// Makes the clips before reading, so a test may ask for samples first thing. The leading :: is
// needed because this helper's own name hides the global function that takes the clip itself.
Buffer samplesOf(const engine::ClipHandle& clip) {
    makeEveryClipNow();
    return ::samplesOf(*clip);
}

// Flattens the bank to one pair per clip and keeps the field name, because the loudness family,
// and with it the window and target, is looked up by field.
std::vector<std::pair<std::string, engine::ClipHandle>> effectsByField() {
    std::vector<std::pair<std::string, engine::ClipHandle>> out;
    for (const auto& [field, clips] : soundBank().effects)
        for (const auto& clip : clips)
            out.emplace_back(field, clip);
    return out;
}

engine::ClipHandle clipNamed(const std::string& name) {
    for (const auto& clip : soundBank().allClips())
        if (clip->name == name) return clip;
    // ADD_FAILURE records the failure and carries on. FAIL could not be used here, since it
    // returns without a value.
    ADD_FAILURE() << "no clip " << name;
    return nullptr;
}

struct Shot {
    const char* clip;
    float volume;
    double at; // seconds after the burst starts
};

// Peak of the bank's own clips rendered through the host's mixer, the burst starting `into` seconds into
// the loop.
float burstPeak(const engine::ClipHandle& loop, double into, const std::vector<Shot>& shots) {
    audio::Mixer m(44100, 2);
    m.playMusic(loop);
    m.setMusicVolume(kMusicVolume);
    float peak = 0;
    // Renders in blocks of up to 1024 stereo frames, the last one shorter: 0.02 s is 882 frames in
    // one block, 2 s is 86 full blocks and one of 136. Each frame holds two samples, hence the 2 *
    // n.
    auto run = [&](double seconds, bool measure) {
        std::vector<float> frames(2 * 1024);
        for (int left = int(seconds * 44100); left > 0; left -= 1024) {
            const int n = std::min(1024, left);
            m.render(frames.data(), n);
            for (int i = 0; measure && i < 2 * n; ++i)
                peak = std::max(peak, std::fabs(frames[size_t(i)]));
        }
    };
    // The lead-in is rendered but not measured. It brings the loop to the wanted point with the
    // mixer already running, as it would be in play.
    run(into, false);
    double now = 0;
    std::vector<Shot> pending = shots;
    // Gaps are rendered as differences between neighbouring times, so the shots must be in time
    // order; a negative gap would render nothing and start its shot late.
    std::sort(pending.begin(), pending.end(), [](const Shot& a, const Shot& b) { return a.at < b.at; });
    for (const Shot& s : pending) {
        run(s.at - now, true);
        now = s.at;
        m.play(clipNamed(s.clip), s.volume);
    }
    // Two more seconds catch peaks that come after the last shot has started, while the tails
    // still overlap.
    run(2.0, true);
    return peak;
}

float plainSumPeak(const engine::ClipHandle& loop, double into, const std::vector<Shot>& shots) {
    const Buffer music = samplesOf(loop);
    Buffer sum(44100 * 2, 0.0f);
    // The index wraps, so a start near the end of the loop runs on into its beginning, as looped
    // music does.
    for (size_t i = 0; i < sum.size(); ++i)
        sum[i] = music[(size_t(into * 44100) + i) % music.size()] * kMusicVolume;
    for (const Shot& s : shots) {
        const Buffer clip = samplesOf(clipNamed(s.clip));
        // A shot at 0.02 s is added from sample 882 on. Whatever would fall past the two-second
        // buffer is dropped.
        for (size_t i = 0; i < clip.size() && size_t(s.at * 44100) + i < sum.size(); ++i)
            sum[size_t(s.at * 44100) + i] += clip[i] * s.volume;
    }
    return engine::synth::peakOf(sum);
}

TEST(SoundMixTest, TheBusiestMomentsStayBelowFullScale) {
    // A served dish (the serve, the customer taking it, a happy voice, the coins), and the level-complete
    // stinger over the HUD sounds of the result dialog, over every kitchen loop at many points of it.
    const std::vector<std::vector<Shot>> bursts = {
        {{"orderServe", 1, 0}, {"itemRecieve", 1, 0}, {"maleHappy_2", 1, 0}, {"coinsAdd_1", 1, 0.02}},
        {{"orderServe", 1, 0}, {"itemRecieve", 1, 0}, {"femaleHappy_2", 1, 0}, {"coinsAdd_2", 1, 0.02}},
        {{"levelComplete", 1, 0}, {"popUp_1", 1, 0}, {"buttons_2", 1, 0}, {"coinsCount", 0.5f, 0.1}},
    };
    float loudestPlainSum = 0;
    for (const auto& loop : soundBank().gamePlayMusic)
        for (const auto& burst : bursts)
            for (int step = 0; step < 12; ++step) {
                // Twelve evenly spaced starts: a 24 s loop is tried at 0, 2, 4 and so on up to 22
                // s. The end itself is left out because it is the same point as the start.
                const double into = loop->seconds() * step / 12.0;
                EXPECT_LE(audio::dbfs(burstPeak(loop, into, burst)), -1.0 + 1e-3)
                    << loop->name << " at " << into << " s, burst starting with " << burst.front().clip;
                // One maximum is kept over all loops and bursts, as it is enough for one of these
                // moments to pass the limit without the mixer.
                loudestPlainSum = std::max(loudestPlainSum, plainSumPeak(loop, into, burst));
            }
    // The same moments summed without the mixer's limiter: the case the mixer exists for.
    EXPECT_GT(audio::dbfs(loudestPlainSum), -1.0);
}

TEST(SoundMixTest, AServedDishBarelyTouchesTheLimiterOverAnyKitchenLoop) {
    makeEveryClipNow();
    const SoundBank& bank = soundBank();
    for (const auto& loop : bank.gamePlayMusic)
        for (const MixBurst& burst : servedDishBursts())
            EXPECT_LE(limitingNeededDb(bank, loop, burst, 48), 1.0)
                << loop->name << ", served with " << burst[2].clip << " and " << burst[3].clip;
    // The measure itself: four loud coins at once over a loop are held down by several dB.
    const MixBurst pile(4, MixShot{"coinsThrough", 1, 0});
    // The lower bound guards the test above: a measure stuck near zero would pass every served
    // dish and fail here.
    EXPECT_GT(limitingNeededDb(bank, bank.gamePlayMusic.front(), pile, 4), 3.0);
}

TEST(SoundMixTest, EachFamilyOfEffectsSoundsEquallyLoud) {
    std::map<std::string, std::pair<double, double>> spread; // family: quietest, loudest
    for (const auto& [field, clip] : effectsByField()) {
        const LoudnessFamily& family = loudnessFamilyOf(field);
        const double l = audio::shortTermLoudness(samplesOf(clip), family.windowSeconds);
        // The first clip of a family sets both ends of its range, and later ones widen it. Clips
        // at -20 and -18.5 leave a range of 1.5.
        auto [it, fresh] = spread.try_emplace(family.name, l, l);
        it->second.first = std::min(it->second.first, l);
        it->second.second = std::max(it->second.second, l);
        EXPECT_NEAR(l, family.targetLufs, 2.0) << clip->name << " in " << family.name;
    }
    // Stricter than the check on single clips: around a target of -20, clips at -22 and -18 are
    // each within 2 of it, yet differ by 4 and fail here.
    for (const auto& [family, range] : spread)
        EXPECT_LE(range.second - range.first, 2.0) << family;
}

TEST(SoundMixTest, MusicLoopsShareOneLevelAndTapsCarryOverThem) {
    const SoundBank& bank = soundBank();
    std::vector<engine::ClipHandle> loops = bank.gamePlayMusic;
    loops.push_back(bank.mainMenuMusic);
    loops.push_back(bank.levelSelectionMusic);
    for (const auto& loop : loops)
        EXPECT_NEAR(audio::integratedLoudness(samplesOf(loop)), kMusicLoudnessLufs, 0.5) << loop->name;

    for (const auto& loop : bank.gamePlayMusic) {
        Buffer heard = samplesOf(loop);
        // The loop is scaled to its playing volume first, because taps must stand out from the
        // music as heard. The buffer is a local copy, so the bank's clip keeps its level.
        engine::synth::scale(heard, kMusicVolume);
        std::vector<double> windows = audio::windowLoudness(heard, 0.1);
        std::sort(windows.begin(), windows.end());
        // After sorting, this is the level that about nine tenths of the windows do not exceed:
        // index 90 of 100. Using the maximum would let one short accent decide the result.
        const double musicLoudMoments = windows[windows.size() * 9 / 10];
        for (const auto& [field, clip] : effectsByField()) {
            const LoudnessFamily& family = loudnessFamilyOf(field);
            if (std::string(family.name) != "tap") continue;
            EXPECT_GE(audio::shortTermLoudness(samplesOf(clip), family.windowSeconds), musicLoudMoments + 3.0)
                << clip->name << " is masked by " << loop->name;
        }
    }
}

// A phone speaker plays little below 300 Hz: no clip may live mostly down there, in loudness or in energy.
TEST(SoundMixTest, EffectsAndMusicCarryOnAPhoneSpeaker) {
    for (const auto& [field, clip] : effectsByField()) {
        const Buffer b = samplesOf(clip);
        EXPECT_LE(audio::phoneSpeakerLoss(b, loudnessFamilyOf(field).windowSeconds), 5.0) << clip->name;
        EXPECT_LE(audio::phoneSpeakerRmsLoss(b), 6.0) << clip->name;
    }
    const SoundBank& bank = soundBank();
    std::vector<engine::ClipHandle> loops = bank.gamePlayMusic;
    loops.push_back(bank.mainMenuMusic);
    loops.push_back(bank.levelSelectionMusic);
    for (const auto& loop : loops) {
        const Buffer b = samplesOf(loop);
        EXPECT_LE(audio::phoneSpeakerProgrammeLoss(b), 5.0) << loop->name;
        EXPECT_LE(audio::phoneSpeakerRmsLoss(b), 6.0) << loop->name;
    }
}

TEST(SoundMixTest, SoundsThatWereAlikeNowDiffer) {
    const std::pair<const char*, const char*> pairs[] = {
        {"grilling", "steamer"},
        {"itemTap", "itemPlaced_2"},
        {"ovenDoorClose", "trash_1"},
        {"trash_1", "trash_2"},
    };
    for (const auto& [a, b] : pairs)
        EXPECT_LT(audio::spectralSimilarity(samplesOf(clipNamed(a)), samplesOf(clipNamed(b))), 0.9)
            << a << " and " << b;
}

TEST(SoundMixTest, EffectsDieAwayAndEndSoonAfter) {
    for (const auto& [field, clip] : effectsByField()) {
        const Buffer b = samplesOf(clip);
        const float peak = engine::synth::peakOf(b);
        // The 20 ms before the final fade: a tail squeezed into a too-short clip is still loud there.
        const size_t end = b.size() - std::min(b.size(), size_t(441));
        // The two offsets are 10 ms and 20 ms at 44100 Hz. Both subtractions are capped because
        // size_t would wrap below zero: a clip of 300 samples gives an empty range at 0.
        const size_t start = end - std::min(end, size_t(882));
        const Buffer before(b.begin() + long(start), b.begin() + long(end));
        EXPECT_LE(audio::dbfs(engine::synth::rmsOf(before)) - audio::dbfs(peak), -20.0)
            << clip->name << " is cut";
        size_t last = b.size();
        // Walks back over samples at or below a thousandth of the peak, 60 dB down. A clip of 1000
        // samples whose last audible one is number 800 has a silent share of 0.2 and passes; a
        // wholly silent clip gives 1 and fails.
        while (last > 0 && std::fabs(b[last - 1]) <= peak * 0.001f)
            --last;
        EXPECT_LE(double(b.size() - last) / double(b.size()), 0.25) << clip->name << " ends in silence";
    }
}

} // namespace
