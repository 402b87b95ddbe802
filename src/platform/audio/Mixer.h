#pragma once
// The game's mix: every sounding effect and the music summed in floating point, then a look-ahead peak
// limiter that keeps the output at or below its ceiling however many sounds start in one frame (a served
// dish plays three at once over the kitchen loop). The host's audio device pulls frames from it; tests
// render through the same code.
//
// Not thread-safe by itself: the host calls it from its audio thread with its device locked around the
// calls made from the game's thread.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/AudioOut.h"

namespace engine::audio {

// The highest peak the game's mix reaches, in dB full scale.
constexpr double kMixCeilingDb = -1.0;

class Mixer {
  public:
    // `ceilingDb`: the highest peak the output may reach, in dB full scale.
    Mixer(int sampleRate, int channels, int maxEffects = 24, double ceilingDb = kMixCeilingDb);

    // Starts `clip` now at `volume` (0..1). With every effect voice busy the oldest gives way. A clip whose
    // samples are not made yet is not played (the caller retries once it is ready).
    void play(const ClipHandle& clip, float volume);
    // Replaces the music with `clip`, looping from its start.
    void playMusic(const ClipHandle& clip);
    void stopMusic();
    void setMusicVolume(float volume);

    // Writes `frames` interleaved frames of `channels` samples each.
    void render(int16_t* out, int frames);
    void render(float* out, int frames);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    size_t soundingEffects() const { return effects_.size(); }
    float ceiling() const { return ceiling_; }

  private:
    struct Voice {
        ClipHandle clip;
        float volume = 1;
        double position = 0; // in clip samples
        bool loop = false;
    };

    // Adds the voice's next `frames` mono samples into `mono`; false when it has ended.
    bool addVoice(Voice& v, float* mono, int frames);
    float limit(float x);

    int sampleRate_, channels_, maxEffects_;
    float ceiling_;
    std::deque<Voice> effects_; // oldest first
    Voice music_;
    bool musicOn_ = false;
    float musicVolume_ = 1;

    // Look-ahead limiter: the signal is delayed by the look-ahead so the gain can fall before a peak
    // arrives; the gain is the lowest needed over the window, smoothed by a moving average of the same
    // length, which can never rise above what any sample in its window needs.
    int lookahead_;
    std::vector<float> delay_;      // ring of the last `lookahead_` input samples
    std::vector<float> needed_;     // ring of the gain each of them needs
    std::deque<long long> minimum_; // sample numbers of a rising run of needs: the window's minimum first
    std::vector<float> smoothing_;  // ring of the held gains being averaged
    double smoothingSum_ = 0;
    float held_ = 1;
    float release_;
    long long written_ = 0;
    std::vector<float> mono_, mixed_; // scratch, kept so the audio thread does not allocate
};

} // namespace engine::audio
