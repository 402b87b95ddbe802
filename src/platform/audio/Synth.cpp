/*
 * Sounds are made by adding into float buffers and then reshaping them. The generators turn a
 * start time in seconds into a sample index and mix onto what the buffer already holds, without
 * changing its length; what runs past the end is wrapped round or dropped. Filters, echo, reverb
 * and gain steps then rework the buffer in place, so their order affects the result. At the end
 * toClip clamps and rounds to 16 bits, and writeWav stores the clip. Noise, Oscillator and the
 * filters carry state from sample to sample, so one object must live through the whole signal it
 * handles.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace engine::synth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSineTableSize = 4096;

// Built once, on the first call. The extra entry at the end repeats the start of the cycle, so
// sineOf can read the right-hand neighbour in the last interval too.
const std::array<float, kSineTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i)
            t[i] = float(std::sin(2.0 * kPi * i / kSineTableSize));
        return t;
    }();
    return table;
}

// Smooths the discontinuity of a naive saw or square at phase 0 (polyBLEP residual).
float polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return float(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return float(t * t + t + t + 1.0);
    }
    return 0.0f;
}

// Adds `value` at `index`, wrapping or dropping what falls past the end.
inline void addAt(Buffer& out, long index, float value, bool wrap) {
    const long n = long(out.size());
    if (index >= 0 && index < n) {
        out[size_t(index)] += value;
    } else if (wrap && n > 0) {
        // The second modulo handles negative indexes, as % keeps the sign of the left side: with n
        // = 10, index 23 lands on 3 and index -1 on 9.
        out[size_t(((index % n) + n) % n)] += value;
    }
}

} // namespace

// Rounds to the nearest sample and turns negative times into 0, so the result can be used as a
// size: 0.03 s gives 1323.
int samplesFor(double seconds) {
    return std::max(0, int(std::lround(seconds * kSampleRate)));
}
Buffer silence(double seconds) {
    return Buffer(size_t(samplesFor(seconds)), 0.0f);
}
double secondsOf(const Buffer& buffer) {
    return double(buffer.size()) / kSampleRate;
}
// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz.
float midiToHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

// Drops the whole cycles, then interpolates linearly between two table entries. For 0.25 cycles
// the position is 1024 and the result 1; floor makes -0.25 become 0.75, which gives -1.
float sineOf(double cycles) {
    const double frac = cycles - std::floor(cycles);
    const double pos = frac * kSineTableSize;
    const int i = int(pos);
    const float f = float(pos - i);
    const auto& t = sineTable();
    return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * f;
}

float Noise::next() {
    return unit() * 2.0f - 1.0f;
}

// Xorshift generator: the three shifts must keep their order and distances, or the sequence for a
// given seed changes. The top 24 bits fit a float exactly, so the result stays below 1. A state of
// 0 would stay 0, which is why the constructor replaces a zero seed.
float Noise::unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ >> 8) / float(1u << 24);
}

float Oscillator::next(float hz) {
    float v = 0.0f;
    fill(&v, 1, hz);
    return v;
}

// The phase is read from `phase_` and written back at the end, so consecutive calls join without a
// click even if `hz` changes between them. At 441 Hz the step is 0.01, or 100 samples per cycle.
void Oscillator::fill(float* out, int count, float hz) {
    // With the step held to half a cycle at most, a single subtraction is enough to wrap the phase
    // in the loops below.
    const double dt = std::clamp(double(hz) / kSampleRate, 0.0, 0.5);
    double t = phase_;
    // One loop per wave keeps the switch out of the per-sample path.
    switch (wave_) {
    case Wave::Sine:
        for (int i = 0; i < count; ++i, t = t + dt >= 1.0 ? t + dt - 1.0 : t + dt)
            out[i] = sineOf(t);
        break;
    case Wave::Triangle:
        for (int i = 0; i < count; ++i, t = t + dt >= 1.0 ? t + dt - 1.0 : t + dt)
            out[i] = float(4.0 * std::fabs(t - 0.5) - 1.0);
        break;
    case Wave::Saw:
        for (int i = 0; i < count; ++i, t = t + dt >= 1.0 ? t + dt - 1.0 : t + dt)
            out[i] = float(2.0 * t - 1.0) - polyBlep(t, dt);
        break;
    case Wave::Square:
        for (int i = 0; i < count; ++i, t = t + dt >= 1.0 ? t + dt - 1.0 : t + dt) {
            // The square also falls at half a cycle. Shifting the phase by 0.5 puts that edge at
            // 0, where polyBlep can smooth it, with the opposite sign because the jump goes down.
            double t2 = t + 0.5;
            if (t2 >= 1.0) t2 -= 1.0;
            out[i] = (t < 0.5 ? 1.0f : -1.0f) + polyBlep(t, dt) - polyBlep(t2, dt);
        }
        break;
    }
    phase_ = t;
}

// The release starts from the level reached at `gate`, so a note let go during its attack fades
// from there without a jump. The fall is squared: halfway through the release a quarter of that
// level is left.
float Envelope::at(float t, float gate) const {
    auto held = [this](float time) {
        if (time < attack) return attack > 0.0f ? time / attack : 1.0f;
        // After one `decay` the distance to sustain has shrunk to about 37%: with sustain 0.7 the
        // level is then about 0.81.
        const float d = decay > 0.0f ? std::exp(-(time - attack) / decay) : 0.0f;
        return sustain + (1.0f - sustain) * d;
    };
    if (t < 0.0f) return 0.0f;
    if (t < gate) return held(t);
    if (release <= 0.0f || t >= gate + release) return 0.0f;
    const float r = 1.0f - (t - gate) / release;
    return held(gate) * r * r;
}

// Renders gate plus release, in blocks: oscillators first, then the optional filter, then envelope
// and gain. With the default gate and envelope that is 12348 samples, so the last block has 12
// instead of 16.
void addTone(Buffer& out, double start, const Tone& tone, bool wrap) {
    // Envelope and pitch move slowly, so they are computed per block of samples and interpolated.
    constexpr int kBlock = 16;
    const int n = samplesFor(tone.env.length(tone.gate));
    const long first = long(std::lround(start * kSampleRate));
    // The second voice starts at another phase, so the two don't begin in step.
    Oscillator a(tone.wave), b(tone.wave, 0.37);
    const bool sweep = tone.endHz > 0.0f;
    // The lower bound keeps the division in pitchAt valid for a zero gate.
    const float glide = tone.glide > 0.0f ? tone.glide : std::max(tone.gate, 1e-3f);
    // The logarithm makes the glide even in pitch: halfway from 440 to 880 Hz it is at about 622
    // Hz. A sweep needs a positive `tone.hz`.
    const float ratio = sweep ? std::log(tone.endHz / tone.hz) : 0.0f;
    const float detune = std::pow(2.0f, tone.detuneCents / 1200.0f);
    const bool filtered = tone.lowpassHz > 0.0f;
    Biquad lp = filtered ? Biquad::lowpass(tone.lowpassHz) : Biquad();
    auto pitchAt = [&](float t) {
        float hz = tone.hz;
        if (sweep) hz *= std::exp(ratio * std::min(1.0f, t / glide));
        if (tone.vibratoSemitones > 0.0f && t > tone.vibratoDelay) {
            // Vibrato grows to its full depth over 0.2 s after the delay, which avoids a sudden
            // pitch jump.
            const float depth = std::min(1.0f, (t - tone.vibratoDelay) / 0.2f) * tone.vibratoSemitones;
            hz *= std::exp2(depth * sineOf(double(t) * tone.vibratoHz) / 12.0f);
        }
        return hz;
    };
    float envStart = tone.env.at(0.0f, tone.gate);
    float wave[kBlock], second[kBlock];
    const long size = long(out.size());
    for (int block = 0; block < n; block += kBlock) {
        const int count = std::min(kBlock, n - block);
        const float t0 = float(block) / kSampleRate;
        const float envEnd = tone.env.at(float(block + count) / kSampleRate, tone.gate);
        // The pitch is held through the block, so it is taken from the block's middle.
        const float hz = pitchAt(t0 + 0.5f * kBlock / kSampleRate);
        a.fill(wave, count, hz);
        // Averaging the two voices instead of summing them keeps the level within the range of
        // one.
        if (tone.detuneCents != 0.0f) {
            b.fill(second, count, hz * detune);
            for (int i = 0; i < count; ++i)
                wave[i] = 0.5f * (wave[i] + second[i]);
        }
        if (filtered)
            for (int i = 0; i < count; ++i)
                wave[i] = lp.process(wave[i]);
        const float step = (envEnd - envStart) / float(count);
        const float gain = tone.gain;
        const long at = first + block;
        // Blocks that fit wholly inside the buffer skip the per-sample bounds check; the others go
        // through addAt, which wraps or drops.
        if (at >= 0 && at + count <= size) {
            float* dst = out.data() + at;
            for (int i = 0; i < count; ++i)
                dst[i] += wave[i] * (envStart + step * float(i)) * gain;
        } else {
            for (int i = 0; i < count; ++i)
                addAt(out, at + i, wave[i] * (envStart + step * float(i)) * gain, wrap);
        }
        // The end level becomes the next start level, so the envelope has no steps at block
        // borders.
        envStart = envEnd;
    }
}

// A delay line one period long is filled with filtered noise and read round and round. On each
// pass the samples are averaged, tuned by an allpass and slightly reduced, so high partials die
// first.
void addPluck(Buffer& out, double start, float hz, float seconds, float brightness, float gain, uint32_t seed,
              bool wrap) {
    hz = std::clamp(hz, 20.0f, kSampleRate / 8.0f);
    const double period = double(kSampleRate) / hz - 0.5; // the averaging loop filter delays half a sample
    // Subtracting 0.1 keeps the fraction left for the allpass between about 0.1 and 1.1, away from
    // 0, where its coefficient would reach 1. At 441 Hz the period is 99.5, the length 99, the
    // fraction 0.5 and the coefficient 1/3.
    const int length = std::max(2, int(period - 0.1));
    const float frac = float(period - length);
    const float apCoef = (1.0f - frac) / (1.0f + frac);
    std::vector<float> line(static_cast<size_t>(length));
    Noise noise(seed);
    // Brightness sets the cutoff of the noise burst: 0.5 gives 2450 Hz.
    OnePole tone(200.0f + 9000.0f * brightness * brightness);
    for (auto& s : line)
        s = tone.lowpass(noise.next());
    // The averaging filter passes a constant offset unchanged, so the mean is removed here;
    // otherwise it would ring on as long as the note.
    float mean = 0.0f;
    for (float s : line)
        mean += s;
    mean /= float(length);
    for (auto& s : line)
        s -= mean;
    const float ring = std::max(0.2f, seconds);
    // The loop runs about `hz` times a second, so this per-pass factor brings the string to a
    // thousandth, or -60 dB, after `ring` seconds. For 1 s at 441 Hz it is about 0.984.
    const float loss = std::pow(0.001f, 1.0f / (ring * hz));
    const int n = samplesFor(seconds);
    const int tail = samplesFor(0.03);
    const long first = long(std::lround(start * kSampleRate));
    float prev = 0.0f, apX = 0.0f, apY = 0.0f;
    size_t idx = 0;
    for (int i = 0; i < n; ++i) {
        const float x = line[idx];
        const float avg = 0.5f * (x + prev);
        prev = x;
        const float y = apCoef * (avg - apY) + apX;
        apX = avg;
        apY = y;
        line[idx] = y * loss;
        if (++idx == line.size()) idx = 0;
        // A 40-sample rise and a fall over the last 0.03 s prevent clicks at the ends.
        float env = i < 40 ? float(i) / 40.0f : 1.0f;
        if (i > n - tail) env *= float(n - i) / float(tail);
        addAt(out, first + i, x * env * gain, wrap);
    }
}

void addPartials(Buffer& out, double start, float hz, const std::vector<Partial>& partials, float gain,
                 bool wrap) {
    const long first = long(std::lround(start * kSampleRate));
    for (const Partial& p : partials) {
        const float f = hz * p.ratio;
        // Partials from 19845 Hz up are left out, since near half the sample rate they would soon
        // alias.
        if (f >= kSampleRate * 0.45f) continue;
        const int n = samplesFor(p.decay);
        // Per-sample factor that reaches 0.001 after `n` samples.
        const float k = std::pow(0.001f, 1.0f / float(std::max(1, n)));
        float env = p.gain * gain;
        // Sine by recurrence: s[n] = 2 cos(w) s[n-1] - s[n-2].
        const double w = 2.0 * kPi * double(f) / kSampleRate;
        const double c = 2.0 * std::cos(w);
        // These start values make the loop output sin(0), sin(w), sin(2w) and so on. Doubles keep
        // the rounding error that the recurrence builds up small.
        double s1 = 0.0, s2 = -std::sin(w);
        for (int i = 0; i < n; ++i) {
            const double s0 = c * s1 - s2;
            s2 = s1;
            s1 = s0;
            const float attack = i < 60 ? float(i) / 60.0f : 1.0f;
            addAt(out, first + i, float(s2) * env * attack, wrap);
            env *= k;
        }
    }
}

// The frequency is held between 10 and 21609 Hz, below half the sample rate; `q` must be above 0.
// Dividing by a0 here saves process a division. The coefficients add up to a gain of 1 at 0 Hz.
Biquad Biquad::lowpass(float hz, float q) {
    const double w = 2.0 * kPi * std::clamp(double(hz), 10.0, kSampleRate * 0.49) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = float((1.0 - c) / 2.0 / a0);
    f.b1_ = float((1.0 - c) / a0);
    f.b2_ = f.b0_;
    f.a1_ = float(-2.0 * c / a0);
    f.a2_ = float((1.0 - alpha) / a0);
    return f;
}

// The sign change in b1 makes the three input coefficients sum to 0, so a constant offset is
// removed.
Biquad Biquad::highpass(float hz, float q) {
    const double w = 2.0 * kPi * std::clamp(double(hz), 10.0, kSampleRate * 0.49) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = float((1.0 + c) / 2.0 / a0);
    f.b1_ = float(-(1.0 + c) / a0);
    f.b2_ = f.b0_;
    f.a1_ = float(-2.0 * c / a0);
    f.a2_ = float((1.0 - alpha) / a0);
    return f;
}

Biquad Biquad::bandpass(float hz, float q) {
    const double w = 2.0 * kPi * std::clamp(double(hz), 10.0, kSampleRate * 0.49) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = float(alpha / a0);
    f.b1_ = 0.0f;
    f.b2_ = float(-alpha / a0);
    f.a1_ = float(-2.0 * c / a0);
    f.a2_ = float((1.0 - alpha) / a0);
    return f;
}

Biquad Biquad::peaking(float hz, float q, float gainDb) {
    const double w = 2.0 * kPi * std::clamp(double(hz), 10.0, kSampleRate * 0.49) / kSampleRate;
    // The gain is split over numerator and denominator, hence 40 and not 20: for 12 dB `a` is
    // about 2 and the gain at the centre a * a, about 4. At 0 dB both halves are equal and the
    // signal passes unchanged.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), a0 = 1.0 + alpha / a;
    Biquad f;
    f.b0_ = float((1.0 + alpha * a) / a0);
    f.b1_ = float(-2.0 * c / a0);
    f.b2_ = float((1.0 - alpha * a) / a0);
    f.a1_ = f.b1_;
    f.a2_ = float((1.0 - alpha / a) / a0);
    return f;
}

// Gain is 1 at 0 Hz and rises to a * a at half the sample rate.
Biquad Biquad::highShelf(float hz, float q, float gainDb) {
    const double w = 2.0 * kPi * std::clamp(double(hz), 10.0, kSampleRate * 0.49) / kSampleRate;
    const double a = std::pow(10.0, gainDb / 40.0);
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), root = 2.0 * std::sqrt(a) * alpha;
    const double a0 = (a + 1.0) - (a - 1.0) * c + root;
    Biquad f;
    f.b0_ = float(a * ((a + 1.0) + (a - 1.0) * c + root) / a0);
    f.b1_ = float(-2.0 * a * ((a - 1.0) + (a + 1.0) * c) / a0);
    f.b2_ = float(a * ((a + 1.0) + (a - 1.0) * c - root) / a0);
    f.a1_ = float(2.0 * ((a - 1.0) - (a + 1.0) * c) / a0);
    f.a2_ = float(((a + 1.0) - (a - 1.0) * c - root) / a0);
    return f;
}

float Biquad::process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must move first, or x2_ and y2_ would receive the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void Biquad::process(Buffer& buffer) {
    for (auto& s : buffer)
        s = process(s);
}

// The history holds plain past inputs and outputs, not values scaled by the coefficients, so it
// stays valid under the new ones.
void Biquad::retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

void lowpass(Buffer& buffer, float hz, float q) {
    Biquad::lowpass(hz, q).process(buffer);
}
void highpass(Buffer& buffer, float hz, float q) {
    Biquad::highpass(hz, q).process(buffer);
}
void bandpass(Buffer& buffer, float hz, float q) {
    Biquad::bandpass(hz, q).process(buffer);
}

// Both frequencies must be positive for the logarithm. From 200 to 3200 Hz the filter is at 800 Hz
// halfway through the buffer.
void sweepFilter(Buffer& buffer, FilterKind kind, float fromHz, float toHz, float q) {
    auto make = [&](float hz) {
        switch (kind) {
        case FilterKind::Lowpass:
            return Biquad::lowpass(hz, q);
        case FilterKind::Highpass:
            return Biquad::highpass(hz, q);
        case FilterKind::Bandpass:
            break;
        }
        return Biquad::bandpass(hz, q);
    };
    Biquad f = make(fromHz);
    const size_t n = buffer.size();
    const float ratio = std::log(toHz / fromHz);
    constexpr size_t kBlock = 32;
    for (size_t i = 0; i < n; ++i) {
        // New coefficients every 32 samples spare most of the trigonometry. The test on `n` avoids
        // a division by zero for a single sample, which uses the starting filter.
        if (i % kBlock == 0 && n > 1) f.retune(make(fromHz * std::exp(ratio * float(i) / float(n - 1))));
        buffer[i] = f.process(buffer[i]);
    }
}

// The share of the remaining distance that the output covers per sample: about 0.39 at 3500 Hz.
OnePole::OnePole(float hz) : a_(float(1.0 - std::exp(-2.0 * kPi * double(hz) / kSampleRate))) {}

float OnePole::lowpass(float x) {
    y_ += a_ * (x - y_);
    return y_;
}

Buffer whiteNoise(double seconds, uint32_t seed) {
    Buffer b = silence(seconds);
    Noise noise(seed);
    for (auto& s : b)
        s = noise.next();
    return b;
}

void applyEnvelope(Buffer& buffer, const Envelope& env, float gate) {
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] *= env.at(float(i) / kSampleRate, gate);
}

void amplitudeWobble(Buffer& buffer, float hz, float depth) {
    for (size_t i = 0; i < buffer.size(); ++i) {
        const float m = 0.5f + 0.5f * sineOf(double(i) * hz / kSampleRate);
        // With depth 0.4 the gain moves between 0.6 and 1, starting at 0.8.
        buffer[i] *= (1.0f - depth) + depth * m;
    }
}

// The buffer is not lengthened, so repeats past its end are lost. A feedback below 1 makes the
// repeats die away.
void echo(Buffer& buffer, float delaySeconds, float feedback, float wet) {
    const size_t d = size_t(std::max(1, samplesFor(delaySeconds)));
    std::vector<float> line(d, 0.0f);
    OnePole damp(3500.0f);
    size_t idx = 0;
    for (auto& s : buffer) {
        const float delayed = line[idx];
        // The old sample is read before this write, which gives a delay of exactly `d`. Damping
        // sits inside the loop, so each repeat is duller than the one before.
        line[idx] = s + damp.lowpass(delayed) * feedback;
        if (++idx == d) idx = 0;
        s += delayed * wet;
    }
}

void reverb(Buffer& buffer, float roomSize, float damping, float wet) {
    // A small Schroeder/Freeverb-style network: parallel damped combs into series allpasses.
    static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1557};
    static constexpr int kAllpasses[] = {556, 441, 341, 225};
    struct Comb {
        std::vector<float> line;
        size_t idx = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        size_t idx = 0;
    };
    std::vector<Comb> combs;
    for (int len : kCombs)
        combs.push_back({std::vector<float>(size_t(len), 0.0f)});
    std::vector<Allpass> allpasses;
    for (int len : kAllpasses)
        allpasses.push_back({std::vector<float>(size_t(len), 0.0f)});
    // Staying below 1 makes the comb loops decay.
    const float feedback = std::clamp(roomSize, 0.0f, 0.98f);
    const float damp = std::clamp(damping, 0.0f, 1.0f);
    const float input = 0.3f / float(std::size(kCombs));
    for (auto& s : buffer) {
        const float x = s * input;
        float sum = 0.0f;
        for (auto& c : combs) {
            const float y = c.line[c.idx];
            // A low-pass inside the loop: more damping makes the tail lose its highs faster.
            c.store = y * (1.0f - damp) + c.store * damp;
            c.line[c.idx] = x + c.store * feedback;
            if (++c.idx == c.line.size()) c.idx = 0;
            sum += y;
        }
        for (auto& a : allpasses) {
            const float y = a.line[a.idx];
            a.line[a.idx] = sum + y * 0.5f;
            if (++a.idx == a.line.size()) a.idx = 0;
            sum = y - sum;
        }
        s += sum * wet * 3.0f;
    }
}

void mixInto(Buffer& dst, const Buffer& src, double start, float gain, bool wrap) {
    const long first = long(std::lround(start * kSampleRate));
    for (size_t i = 0; i < src.size(); ++i)
        addAt(dst, first + long(i), src[i] * gain, wrap);
}

// The first and last samples become 0 when their fade is at least one sample long. If the fades
// overlap, both factors apply.
void fade(Buffer& buffer, float inSeconds, float outSeconds) {
    const size_t n = buffer.size();
    const size_t in = std::min(n, size_t(samplesFor(inSeconds)));
    const size_t out = std::min(n, size_t(samplesFor(outSeconds)));
    for (size_t i = 0; i < in; ++i)
        buffer[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i)
        buffer[n - 1 - i] *= float(i) / float(out);
}

void scale(Buffer& buffer, float gain) {
    for (auto& s : buffer)
        s *= gain;
}

void normalize(Buffer& buffer, float peak) {
    const float p = peakOf(buffer);
    // A silent buffer is left as it is instead of being divided by almost nothing.
    if (p > 1e-9f) scale(buffer, peak / p);
}

void softLimit(Buffer& buffer, float threshold) {
    const float t = std::clamp(threshold, 0.05f, 0.99f);
    const float room = 1.0f - t;
    for (auto& s : buffer) {
        const float a = std::fabs(s);
        if (a <= t) continue;
        // The curve leaves the threshold with slope 1, so there is no kink: with 0.8, an input of
        // 1.0 becomes about 0.95.
        const float bent = t + room * std::tanh((a - t) / room);
        s = s < 0.0f ? -bent : bent;
    }
}

float peakOf(const Buffer& buffer) {
    float p = 0.0f;
    for (float s : buffer)
        p = std::max(p, std::fabs(s));
    return p;
}

float rmsOf(const Buffer& buffer) {
    if (buffer.empty()) return 0.0f;
    // Summing in double keeps small squares from being lost in long buffers.
    double sum = 0.0;
    for (float s : buffer)
        sum += double(s) * s;
    return float(std::sqrt(sum / double(buffer.size())));
}

AudioClip toClip(const std::string& name, const Buffer& buffer) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = kSampleRate;
    clip.samples.resize(buffer.size());
    for (size_t i = 0; i < buffer.size(); ++i) {
        // Clamping first keeps the rounded value within 16 bits: the ends map to 32767 and -32767.
        const float s = std::clamp(buffer[i], -1.0f, 1.0f);
        clip.samples[i] = int16_t(std::lround(s * 32767.0f));
    }
    return clip;
}

bool writeWav(const std::string& path, const AudioClip& clip) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Numbers are written byte by byte, low byte first, so the file is the same whatever the byte
    // order of the machine.
    auto u32 = [f](uint32_t v) {
        const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [f](uint16_t v) {
        const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // Counts what follows this field: 36 header bytes plus the samples. One second at 44100 Hz
    // gives 88200 data bytes and 88236 here.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(uint32_t(clip.sampleRate));
    u32(uint32_t(clip.sampleRate) * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (int16_t s : clip.samples)
        u16(uint16_t(s));
    // The error flag stays set after a failed write, so one check covers them all. Closing flushes
    // the rest and can fail too, and it comes first in the return so that the file is closed
    // either way.
    const bool ok = std::ferror(f) == 0;
    return std::fclose(f) == 0 && ok;
}

} // namespace engine::synth
