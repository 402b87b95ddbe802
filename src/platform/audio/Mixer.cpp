/*
 * Resamples the music and the effects to the output rate, sums them into one mono block, limits it
 * and copies the result to every channel. Voice positions and the limiter's rings carry over
 * between calls, so successive blocks join into one continuous stream. Both `render` forms advance
 * that same state; the integer one converts what the float one produces.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {
constexpr double kLookaheadSeconds = 0.0015;
constexpr double kReleaseSeconds = 0.12;
} // namespace

// Initialisation follows the order of declaration: the rings need `lookahead_`, which needs
// `sampleRate_`. At 48000 Hz the look-ahead is 72 samples. Gains start at 1 and their sum at the
// window length, so the first average is exactly 1.
Mixer::Mixer(int sampleRate, int channels, int maxEffects, double ceilingDb)
    : sampleRate_(std::max(1, sampleRate)), channels_(std::max(1, channels)), maxEffects_(std::max(1, maxEffects)),
      ceiling_(float(std::pow(10.0, ceilingDb / 20.0))),
      lookahead_(std::max(1, int(std::lround(kLookaheadSeconds * sampleRate_)))),
      delay_(size_t(lookahead_), 0.0f), needed_(size_t(lookahead_), 1.0f), smoothing_(size_t(lookahead_), 1.0f),
      smoothingSum_(double(lookahead_)), release_(float(1.0 - std::exp(-1.0 / (kReleaseSeconds * sampleRate_)))) {}

void Mixer::play(const ClipHandle& clip, float volume) {
    if (!clip || !clip->ready() || clip->samples.empty()) return;
    if (int(effects_.size()) >= maxEffects_) effects_.pop_front();
    effects_.push_back(Voice{clip, std::clamp(volume, 0.0f, 1.0f), 0.0, false});
}

void Mixer::playMusic(const ClipHandle& clip) {
    music_ = Voice{clip, 1.0f, 0.0, true};
    // A null or unready clip still replaces the old music, leaving silence.
    musicOn_ = clip && clip->ready() && !clip->samples.empty();
}

void Mixer::stopMusic() {
    musicOn_ = false;
    music_ = Voice{};
}

void Mixer::setMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

bool Mixer::addVoice(Voice& v, float* mono, int frames) {
    const std::vector<int16_t>& s = v.clip->samples;
    const double length = double(s.size());
    // A 22050 Hz clip on a 44100 Hz output advances half a sample per frame.
    const double step = double(v.clip->sampleRate) / sampleRate_;
    const float gain = v.volume / 32768.0f;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop) return false;
            // Keeps the fractional overshoot, so loops do not drift: position 100.5 in a
            // 100-sample clip becomes 0.5.
            v.position = std::fmod(v.position, length);
        }
        const size_t at = size_t(v.position);
        const float frac = float(v.position - double(at));
        // A loop blends its last sample into its first to avoid a click at the seam; a one-shot
        // holds its last sample.
        const size_t next = at + 1 < s.size() ? at + 1 : (v.loop ? 0 : at);
        mono[i] += (float(s[at]) + (float(s[next]) - float(s[at])) * frac) * gain;
        v.position += step;
    }
    return v.position < length || v.loop;
}

float Mixer::limit(float x) {
    const int slot = int(written_ % lookahead_);
    const float magnitude = std::fabs(x);
    const float need = magnitude > ceiling_ ? ceiling_ / magnitude : 1.0f;

    // Lowest need over the last `lookahead_` samples, from a deque of indices with rising needs.
    // The sample that used this slot has left the window.
    while (!minimum_.empty() && written_ - minimum_.front() >= lookahead_)
        minimum_.pop_front();
    // Written only after expired entries are gone, since the sample leaving the window used this
    // same slot.
    needed_[size_t(slot)] = need;
    // Older entries needing no less reduction than this can't be the minimum again, as the new one
    // outlasts them.
    while (!minimum_.empty() && needed_[size_t(minimum_.back() % lookahead_)] >= need)
        minimum_.pop_back();
    minimum_.push_back(written_);
    const float lowest = needed_[size_t(minimum_.front() % lookahead_)];

    // Falls at once, recovers slowly.
    held_ = std::min(lowest, held_ + (1.0f - held_) * release_);
    // Swapping the oldest held gain for the newest keeps the average's cost constant.
    smoothingSum_ += double(held_) - double(smoothing_[size_t(slot)]);
    smoothing_[size_t(slot)] = held_;
    const float gain = float(smoothingSum_ / lookahead_);

    // The sample leaving the delay line is the oldest one the window covers.
    delay_[size_t(slot)] = x;
    // The next slot to be overwritten holds the input from `lookahead_ - 1` samples ago.
    const float out = delay_[size_t((written_ + 1) % lookahead_)] * gain;
    ++written_;
    return std::clamp(out, -ceiling_, ceiling_); // rounding of the running sum only
}

void Mixer::render(float* out, int frames) {
    if (frames <= 0) return;
    mono_.assign(size_t(frames), 0.0f);
    if (musicOn_) {
        // Copied for each block, so a volume change reaches music that is already playing.
        music_.volume = musicVolume_;
        addVoice(music_, mono_.data(), frames);
    }
    for (auto it = effects_.begin(); it != effects_.end();)
        it = addVoice(*it, mono_.data(), frames) ? it + 1 : effects_.erase(it);
    // Runs even with no voices left, which lets the delayed tail out.
    for (int i = 0; i < frames; ++i) {
        const float y = limit(mono_[size_t(i)]);
        for (int c = 0; c < channels_; ++c)
            out[size_t(i) * size_t(channels_) + size_t(c)] = y;
    }
}

void Mixer::render(int16_t* out, int frames) {
    // A negative count gives an empty buffer, so nothing is written.
    mixed_.resize(size_t(std::max(0, frames)) * size_t(channels_));
    render(mixed_.data(), frames);
    for (size_t i = 0; i < mixed_.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(mixed_[i], -1.0f, 1.0f) * 32767.0f));
}

} // namespace engine::audio
