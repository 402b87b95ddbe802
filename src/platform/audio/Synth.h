#pragma once
// A small synthesis toolkit: sounds are built in float buffers (-1..1) at one fixed sample rate,
// then turned into clips. Everything is deterministic, so the same recipe gives the same sound.
#include "platform/AudioOut.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::synth {

constexpr int kSampleRate = 44100;
using Buffer = std::vector<float>;

int samplesFor(double seconds);
Buffer silence(double seconds);
double secondsOf(const Buffer& buffer);
float midiToHz(float midi);

enum class Wave { Sine, Triangle, Square, Saw };

// Sine of a phase given in cycles, from a table: cheap enough for many voices.
float sineOf(double cycles);

// Deterministic white noise.
class Noise {
  public:
    explicit Noise(uint32_t seed = 1u) : state_(seed ? seed : 0x9e3779b9u) {}
    float next(); // uniform in -1..1
    float unit(); // uniform in 0..1

  private:
    uint32_t state_;
};

// Band-limited (polyBLEP) oscillator; the frequency may change every sample.
class Oscillator {
  public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    float next(float hz);
    // Writes `count` samples at a steady frequency.
    void fill(float* out, int count, float hz);

  private:
    Wave wave_;
    double phase_;
};

// Attack is linear, decay and release exponential-looking; `decay` is a time constant.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.08f;
    // Level `t` seconds after the start of a note held for `gate` seconds.
    float at(float t, float gate) const;
    float length(float gate) const { return gate + release; }
};

// One synthesized note; a non-zero `endHz` glides exponentially over `glide` seconds (0 = the gate).
struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440.0f;
    float endHz = 0.0f;
    float glide = 0.0f;
    float gate = 0.2f;
    Envelope env;
    float gain = 1.0f;
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    float vibratoDelay = 0.0f;
    float detuneCents = 0.0f; // adds a second, detuned voice (chorus)
    float lowpassHz = 0.0f;   // 0 = unfiltered
};

// Adds `tone` starting at `start` seconds. With `wrap`, whatever runs past the end continues at the start
// (for seamless loops).
void addTone(Buffer& out, double start, const Tone& tone, bool wrap = false);

// Plucked string (Karplus-Strong with a fractional delay for tuning). `brightness` 0..1.
void addPluck(Buffer& out, double start, float hz, float seconds, float brightness, float gain, uint32_t seed,
              bool wrap = false);

// Bell/metal: a few inharmonic partials, each with its own decay.
struct Partial {
    float ratio;
    float gain;
    float decay; // seconds to fall by 60 dB
};
void addPartials(Buffer& out, double start, float hz, const std::vector<Partial>& partials, float gain,
                 bool wrap = false);

// Second-order filter (RBJ cookbook).
class Biquad {
  public:
    static Biquad lowpass(float hz, float q = 0.7071f);
    static Biquad highpass(float hz, float q = 0.7071f);
    static Biquad bandpass(float hz, float q); // 0 dB peak gain
    static Biquad peaking(float hz, float q, float gainDb);
    static Biquad highShelf(float hz, float q, float gainDb);
    float process(float x);
    void process(Buffer& buffer);
    // Changes the coefficients without clearing the state, for sweeps.
    void retune(const Biquad& other);

  private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

enum class FilterKind { Lowpass, Highpass, Bandpass };
void lowpass(Buffer& buffer, float hz, float q = 0.7071f);
void highpass(Buffer& buffer, float hz, float q = 0.7071f);
void bandpass(Buffer& buffer, float hz, float q);
// Filter whose frequency moves exponentially from `fromHz` to `toHz` over the whole buffer.
void sweepFilter(Buffer& buffer, FilterKind kind, float fromHz, float toHz, float q);

class OnePole {
  public:
    explicit OnePole(float hz);
    float lowpass(float x);
    float highpass(float x) { return x - lowpass(x); }

  private:
    float a_, y_ = 0.0f;
};

Buffer whiteNoise(double seconds, uint32_t seed);
// Applies `env` (gate in seconds) from the start of the buffer; the rest after its end becomes silent.
void applyEnvelope(Buffer& buffer, const Envelope& env, float gate);
// Multiplies by (1 - depth) + depth * (0.5 + 0.5 sin): tremolo, wobble.
void amplitudeWobble(Buffer& buffer, float hz, float depth);
void echo(Buffer& buffer, float delaySeconds, float feedback, float wet);
void reverb(Buffer& buffer, float roomSize, float damping, float wet);
void mixInto(Buffer& dst, const Buffer& src, double start, float gain = 1.0f, bool wrap = false);
void fade(Buffer& buffer, float inSeconds, float outSeconds);
void scale(Buffer& buffer, float gain);
void normalize(Buffer& buffer, float peak);
// Leaves samples under `threshold` alone and bends the rest smoothly toward 1, never past it.
void softLimit(Buffer& buffer, float threshold);
float peakOf(const Buffer& buffer);
float rmsOf(const Buffer& buffer);

// Runs `effect` as if the loop had been playing for `prerollSeconds` already, so echoes and filter states
// wrap into its start and the loop joins without a seam. The pre-roll must outlast the effect's memory.
template <class Effect> void processLooped(Buffer& loop, Effect&& effect, double prerollSeconds = 2.0) {
    const size_t n = loop.size();
    if (n == 0) return;
    const size_t pre = size_t(prerollSeconds * kSampleRate);
    Buffer run(pre + n);
    for (size_t i = 0; i < pre; ++i)
        run[i] = loop[(n - (pre - i) % n) % n];
    std::copy(loop.begin(), loop.end(), run.begin() + long(pre));
    effect(run);
    std::copy(run.begin() + long(pre), run.end(), loop.begin());
}

AudioClip toClip(const std::string& name, const Buffer& buffer);
// 16-bit mono PCM WAV.
bool writeWav(const std::string& path, const AudioClip& clip);

} // namespace engine::synth
