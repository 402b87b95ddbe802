/*
 * Composes the game's sound effects and music in code and hands them out as clips. Instrument
 * functions write notes into a Buffer; effects arrange them and pass through finish(), while music
 * runs text scores through a small sequencer and finishLoop(). clipSlots() pairs each clip's name
 * with a function that composes it and brings it to its loudness target. ClipMaker gives out empty
 * clips at once and fills them later, on workers or the caller's thread; its mutex guards the
 * queue and the counter, and a flag per clip tells when the samples are in place.
 */
#include "services/SoundClips.h"

#include "platform/audio/Loudness.h"
#include "platform/audio/Synth.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

using namespace engine::synth;

namespace {

// ---------------------------------------------------------------------------------------------
// Instruments shared by effects and music. `wrap` lets a note ring across the end of a loop.

void bell(Buffer& b, double t, float hz, float gain, float decay = 1.0f, bool wrap = false) {
    // Each row reads as frequency ratio, level and decay. The higher partials are weaker and
    // shorter, so the strike is bright and the tail settles towards the fundamental; ratios that
    // are not whole numbers, such as 2.76, give the clang of metal. `decay` scales the rows
    // together: 0.5 gives the fundamental 0.5 and the top partial 0.06.
    addPartials(b, t, hz,
                {{1.0f, 1.0f, decay},
                 {2.0f, 0.45f, decay * 0.6f},
                 {2.76f, 0.3f, decay * 0.4f},
                 {5.4f, 0.15f, decay * 0.22f},
                 {8.93f, 0.07f, decay * 0.12f}},
                gain, wrap);
}

// The partial near four times the fundamental fades five times faster (0.16 against 0.8), which
// leaves a short woody knock and then nearly a pure tone.
void marimba(Buffer& b, double t, float hz, float gain, bool wrap = false) {
    addPartials(b, t, hz, {{1.0f, 1.0f, 0.8f}, {3.93f, 0.22f, 0.16f}, {9.2f, 0.05f, 0.05f}}, gain, wrap);
}

// Rings longer than marimba() (1.3 against 0.8) and puts its partials at uneven ratios, so it
// sounds like a small metal bar.
void glock(Buffer& b, double t, float hz, float gain, bool wrap = false) {
    addPartials(b, t, hz, {{1.0f, 1.0f, 1.3f}, {2.71f, 0.25f, 0.5f}, {5.2f, 0.1f, 0.2f}}, gain, wrap);
}

// A soft blip: a sine with a pitch bend and a fast decay.
void blip(Buffer& b, double t, float fromHz, float toHz, float seconds, float gain, Wave wave = Wave::Sine) {
    Tone tone;
    tone.wave = wave;
    tone.hz = fromHz;
    tone.endHz = toHz;
    tone.gate = seconds;
    // The decay takes half the gate and the sustain is zero, so the sound has fallen away before
    // the gate closes and the note ends without a bump.
    tone.env = {0.002f, seconds * 0.5f, 0.0f, 0.02f};
    tone.gain = gain;
    // The other waves carry harmonics that would sound harsh this high; a sine has none to cut.
    if (wave != Wave::Sine) tone.lowpassHz = 3000.0f;
    addTone(b, t, tone);
}

// A burst of filtered noise with its own envelope.
Buffer noiseBurst(double seconds, uint32_t seed, const Envelope& env, float gate) {
    // `seconds` is the buffer's length and `gate` the moment the release begins, so the buffer
    // must outlast gate plus release or the tail is cut. thud() asks for 0.12 s, with 0.06 + 0.02
    // in use.
    Buffer n = whiteNoise(seconds, seed);
    applyEnvelope(n, env, gate);
    return n;
}

// Layers a sine that falls from 1.8 times hz to hz, a muffled burst of noise and a higher knock.
// The knock sits at 3.2 times hz, held between 260 and 520 Hz: a 95 Hz thud knocks at 304 Hz,
// while a 200 Hz one would reach 640 and is held at 520.
void thud(Buffer& b, double t, float hz, float gain) {
    Tone tone;
    tone.hz = hz * 1.8f;
    tone.endHz = hz;
    tone.glide = 0.05f;
    tone.gate = 0.12f;
    tone.env = {0.002f, 0.06f, 0.0f, 0.05f};
    tone.gain = gain;
    addTone(b, t, tone);
    // The seed follows the pitch, so thuds of different pitch differ in their noise while the same
    // pitch repeats exactly.
    Buffer n = noiseBurst(0.12, 77u + uint32_t(hz), {0.001f, 0.025f, 0.0f, 0.02f}, 0.06f);
    lowpass(n, 900.0f);
    mixInto(b, n, t, gain * 0.6f);
    // The knock of the struck body, where a phone speaker still plays: a deep thump alone vanishes there.
    addPartials(b, t, std::clamp(hz * 3.2f, 260.0f, 520.0f), {{1.0f, 1.0f, 0.07f}, {1.52f, 0.5f, 0.05f}},
                gain * 0.45f);
}

// About 15 ms of noise (gate 0.01 plus release 0.005) narrowed around `hz`. Callers pass a seed so
// that the clicks of one effect need not share the same grain.
void click(Buffer& b, double t, float hz, float gain, uint32_t seed) {
    Buffer n = noiseBurst(0.03, seed, {0.0005f, 0.004f, 0.0f, 0.005f}, 0.01f);
    bandpass(n, hz, 1.5f);
    mixInto(b, n, t, gain);
}

// Gives every effect the same finish: no click at either end, peak at `peak`.
Buffer finish(Buffer b, float peak = 0.85f, float reverbWet = 0.0f) {
    // The order matters. The fade comes after the reverb and the filter, so it also covers what
    // they leave at the ends, and normalizing comes last because each earlier step changes the
    // peak. The level set here is not the final one: levelEffect() scales the clip again for its
    // family.
    if (reverbWet > 0.0f) reverb(b, 0.72f, 0.4f, reverbWet);
    highpass(b, 35.0f);
    fade(b, 0.001f, 0.008f);
    normalize(b, peak);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Voices: a buzzing glottal source through three moving formant filters.

struct VoiceKey {
    // Seconds from the start. Keys must be in rising order, because voice() steps forward through
    // them and does not go back.
    float t;
    // Pitch in Hz before scaling; 150 stays 150 for kMale and becomes 277.5 for kFemale.
    float f0;
    // Centres of the three formant filters in Hz, also before scaling. Their positions decide
    // which vowel is heard.
    float f1, f2, f3;
    float amp;
    // Level of the noise added to the buzz. It does not depend on `amp`, so a key with amp 0 and
    // breath 1 is a puff of air without pitch.
    float breath = 0.0f;
    float open = 1.0f; // 0 = closed mouth hum (only the first formant speaks)
};

// Finds the two keys around each sample's time, eases between their values, builds a source of
// buzz and noise, and filters it into a vowel. `keys` must not be empty, since the length is read
// from the last one: a last key at 0.52 s gives a 0.54 s buffer.
Buffer voice(const std::vector<VoiceKey>& keys, float pitchScale, float formantScale, uint32_t seed,
             float roughness = 0.0f) {
    Buffer out = silence(keys.back().t + 0.02);
    Oscillator source(Wave::Saw);
    // Takes the edge off the saw before the formants, as a voice is weaker towards its higher
    // harmonics. The cutoff moves with the formants, so a higher voice keeps its brightness.
    OnePole tilt(2200.0f * formantScale);
    Noise noise(seed);
    Biquad fa, fb, fc;
    size_t k = 0;
    float jitter = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kSampleRate;
        // Stops at the last pair, so k + 1 remains a valid index. After the final key u is clamped
        // to 1 and that key's values hold through the extra 0.02 s.
        while (k + 2 < keys.size() && t > keys[k + 1].t)
            ++k;
        const VoiceKey& a = keys[k];
        const VoiceKey& b = keys[std::min(k + 1, keys.size() - 1)];
        // Two keys at the same time would divide by zero; taking u as 1 jumps straight to the
        // later key.
        const float u = b.t > a.t ? std::clamp((t - a.t) / (b.t - a.t), 0.0f, 1.0f) : 1.0f;
        // Smoothstep: each change starts and ends level, so the keys are not heard as corners. A
        // quarter of the way, u = 0.25 gives 0.0625 * 2.5 = 0.156.
        const float s = u * u * (3.0f - 2.0f * u);
        auto mix = [s](float x, float y) { return x + (y - x) * s; };
        // New filter coefficients every 32 samples are frequent enough for a glide and far cheaper
        // than computing them per sample. The jitter moves at the same pace and leans on its old
        // value, so it drifts instead of hissing.
        if (i % 32 == 0) {
            const float f1 = mix(a.f1, b.f1) * formantScale, f2 = mix(a.f2, b.f2) * formantScale,
                        f3 = mix(a.f3, b.f3) * formantScale;
            // Dividing the centre by a fixed width keeps that width as the formant moves: f1 at
            // 280 Hz gets a sharpness of 3.1, at 640 Hz 7.1, both about 90 Hz wide.
            fa.retune(Biquad::bandpass(f1, f1 / 90.0f));
            fb.retune(Biquad::bandpass(f2, f2 / 120.0f));
            fc.retune(Biquad::bandpass(f3, f3 / 180.0f));
            jitter = jitter * 0.9f + noise.next() * 0.1f;
        }
        // Two small movements keep the saw from sounding like a machine: a regular vibrato of up
        // to 1.2 percent and the slow random drift.
        const float f0 = mix(a.f0, b.f0) * pitchScale * (1.0f + 0.012f * sineOf(t * 5.5) + 0.01f * jitter);
        float src = tilt.lowpass(source.next(f0)) * mix(a.amp, b.amp);
        // Dips the level at a rate tied to half the pitch, so that alternate cycles come out
        // weaker, which is heard as creak. With ugh()'s 0.35 the level swings between 1.0 and
        // 0.65.
        if (roughness > 0.0f) src *= 1.0f - roughness * (0.5f + 0.5f * sineOf(t * f0 * 0.5f));
        // Added after the tilt, the level and the roughness, so none of them dulls the breath.
        src += noise.next() * mix(a.breath, b.breath) * 0.6f;
        const float open = mix(a.open, b.open);
        // `open` weighs only the upper two formants: at 0.1 the first sounds in full over a tenth
        // of the others, as through closed lips.
        out[i] = fa.process(src) + (fb.process(src) * 0.8f + fc.process(src) * 0.45f) * open;
    }
    return out;
}

// Multipliers on the keys, so one set of keys serves both speakers. Formants move much less than
// pitch (1.17 against 1.85): raising both alike would sound like a sped-up tape.
struct VoiceScale {
    float pitch;
    float formant;
};
constexpr VoiceScale kMale{1.0f, 1.0f};
constexpr VoiceScale kFemale{1.85f, 1.17f};

// The phrase chooses the seed, not the speaker, so the male and female clips of one phrase share
// their noise and differ in pitch and formants.
Buffer voiceClip(const std::vector<VoiceKey>& keys, VoiceScale v, uint32_t seed, float roughness = 0.0f) {
    Buffer b = voice(keys, v.pitch, v.formant, seed, roughness);
    b.resize(b.size() + size_t(samplesFor(0.25)), 0.0f); // room for the reverb to ring out; trimmed later
    return finish(std::move(b), 0.8f, 0.08f);
}

// "hmm?": a closed-mouth hum rising at the end, like a question.
Buffer hmmQuestion(VoiceScale v) {
    // Columns are t, f0, f1, f2, f3, amp, breath, open. The first and last rows have amp 0, so the
    // hum swells in and dies out. The question lies in f0, which dips to 104 at 0.26 s and climbs
    // to 162 by the end.
    return voiceClip({{0.0f, 112, 280, 1000, 2300, 0.0f, 0.5f, 0.1f},
                      {0.06f, 110, 280, 1000, 2300, 0.9f, 0.1f, 0.1f},
                      {0.26f, 104, 270, 1000, 2300, 1.0f, 0.0f, 0.15f},
                      {0.44f, 150, 290, 1050, 2350, 0.85f, 0.0f, 0.2f},
                      {0.52f, 162, 290, 1050, 2350, 0.0f, 0.0f, 0.2f}},
                     v, 11);
}

// "eh-hm?": an open vowel, then a rising hum.
Buffer ehHmQuestion(VoiceScale v) {
    // The amp is 0 at both 0.2 s and 0.25 s, and that gap parts the syllables. Breath rises to 0.5
    // inside it for the h, while `open` closes from 0.6 to 0.1 for the hum.
    return voiceClip({{0.0f, 122, 550, 1750, 2500, 0.0f, 0.0f, 1.0f},
                      {0.03f, 122, 550, 1750, 2500, 1.0f, 0.05f, 1.0f},
                      {0.15f, 116, 520, 1700, 2500, 0.9f, 0.0f, 1.0f},
                      {0.2f, 114, 400, 1300, 2400, 0.0f, 0.0f, 0.6f},
                      {0.25f, 114, 300, 1000, 2300, 0.0f, 0.5f, 0.1f},
                      {0.29f, 115, 290, 1000, 2300, 0.85f, 0.1f, 0.1f},
                      {0.45f, 165, 300, 1050, 2350, 0.8f, 0.0f, 0.2f},
                      {0.52f, 170, 300, 1050, 2350, 0.0f, 0.0f, 0.2f}},
                     v, 12);
}

// "yay!": a glide from a bright "ee" through "eh" to "ay", pitch up then down.
Buffer yay(VoiceScale v) {
    // The first two formants carry the word: f1 opens from 300 to 650 as f2 drops from 2200 to
    // 1850, then both turn back. Pitch peaks at 205 Hz at 0.3 s.
    return voiceClip({{0.0f, 150, 280, 2250, 2900, 0.0f, 0.0f, 1.0f},
                      {0.04f, 160, 300, 2200, 2900, 1.0f, 0.0f, 1.0f},
                      {0.13f, 190, 650, 1850, 2600, 1.0f, 0.0f, 1.0f},
                      {0.3f, 205, 580, 1950, 2600, 0.95f, 0.0f, 1.0f},
                      {0.44f, 172, 360, 2300, 2900, 0.6f, 0.0f, 1.0f},
                      {0.52f, 165, 330, 2300, 2900, 0.0f, 0.0f, 1.0f}},
                     v, 13);
}

// "woo-hoo!": two round syllables, the second higher.
Buffer wooHoo(VoiceScale v) {
    // f2 stays low, between 700 and 820, which keeps the vowel round. Amp is 0 from 0.22 to 0.25 s
    // while breath climbs to 0.6, giving the second syllable its h.
    return voiceClip({{0.0f, 150, 300, 700, 2300, 0.0f, 0.0f, 1.0f},
                      {0.04f, 158, 310, 720, 2300, 0.9f, 0.0f, 1.0f},
                      {0.18f, 188, 330, 760, 2300, 0.8f, 0.0f, 1.0f},
                      {0.22f, 188, 330, 760, 2300, 0.0f, 0.0f, 1.0f},
                      {0.25f, 195, 340, 800, 2300, 0.0f, 0.6f, 1.0f},
                      {0.3f, 205, 340, 800, 2300, 1.0f, 0.1f, 1.0f},
                      {0.46f, 238, 350, 820, 2350, 0.9f, 0.0f, 1.0f},
                      {0.56f, 215, 350, 820, 2350, 0.6f, 0.0f, 1.0f},
                      {0.63f, 210, 350, 820, 2350, 0.0f, 0.0f, 1.0f}},
                     v, 14);
}

// "hmph!": a short falling hum with a puff of air at the end.
Buffer hmph(VoiceScale v) {
    // After the hum closes at 0.24 s the amp stays 0 while breath jumps to 1.0 and f1 moves up to
    // 800, so the ending is air with no note in it.
    return voiceClip({{0.0f, 138, 280, 1000, 2300, 0.0f, 0.6f, 0.1f},
                      {0.04f, 136, 280, 1000, 2300, 1.0f, 0.1f, 0.1f},
                      {0.2f, 100, 270, 1000, 2300, 0.9f, 0.0f, 0.1f},
                      {0.24f, 96, 300, 1100, 2300, 0.0f, 0.0f, 0.2f},
                      {0.26f, 96, 800, 1500, 2500, 0.0f, 1.0f, 0.6f},
                      {0.34f, 96, 800, 1500, 2500, 0.0f, 0.0f, 0.6f}},
                     v, 15);
}

// "ugh!": an open, creaky vowel falling in pitch.
Buffer ugh(VoiceScale v) {
    // The one phrase that passes a roughness. Its pitch falls from 128 to 84 Hz, low enough for
    // the creak to be heard as separate pulses.
    return voiceClip({{0.0f, 128, 640, 1190, 2390, 0.0f, 0.1f, 1.0f},
                      {0.03f, 126, 640, 1190, 2390, 1.0f, 0.0f, 1.0f},
                      {0.25f, 88, 600, 1150, 2390, 0.9f, 0.0f, 1.0f},
                      {0.32f, 84, 500, 1100, 2300, 0.0f, 0.25f, 1.0f},
                      {0.36f, 84, 500, 1100, 2300, 0.0f, 0.0f, 1.0f}},
                     v, 16, 0.35f);
}

// ---------------------------------------------------------------------------------------------
// Interface and reward effects.

Buffer button(int variant) {
    Buffer b = silence(variant == 1 ? 0.3 : 0.12); // the wooden tok rings longer than the blips
    switch (variant) {
    case 0: // soft pop
        blip(b, 0.0, 950.0f, 620.0f, 0.05f, 1.0f);
        click(b, 0.0, 3000.0f, 0.3f, 21);
        break;
    case 1: // wooden tok
        marimba(b, 0.0, 1245.0f, 0.8f);
        click(b, 0.0, 2500.0f, 0.25f, 22);
        break;
    default: // two-step blip
        // The second blip starts at 0.035 s, just after the first one's 0.03 s gate, so the two
        // steps stay distinct.
        blip(b, 0.0, 660.0f, 700.0f, 0.03f, 0.7f, Wave::Triangle);
        blip(b, 0.035, 990.0f, 1040.0f, 0.04f, 0.7f, Wave::Triangle);
        break;
    }
    return finish(b, 0.75f);
}

// popDown() is its mirror: variant 1 plays notes 84 then 91 here and 91 then 84 there, and variant
// 0 bends up here and down there, so opening and closing sound like a pair. A variant other than 0
// takes the second branch.
Buffer popUp(int variant) {
    Buffer b = silence(variant == 0 ? 0.35 : 0.4);
    if (variant == 0) { // bubbly rise with a ping: also the "new order" sound
        blip(b, 0.0, 380.0f, 920.0f, 0.13f, 0.9f);
        glock(b, 0.1, midiToHz(88), 0.35f);
    } else {
        marimba(b, 0.0, midiToHz(84), 0.8f);
        marimba(b, 0.07, midiToHz(91), 0.8f);
    }
    return finish(b, 0.8f, 0.1f);
}

Buffer popDown(int variant) {
    Buffer b = silence(0.35);
    if (variant == 0) {
        blip(b, 0.0, 820.0f, 340.0f, 0.14f, 0.9f);
    } else {
        marimba(b, 0.0, midiToHz(91), 0.8f);
        marimba(b, 0.07, midiToHz(84), 0.8f);
    }
    return finish(b, 0.75f, 0.1f);
}

// A bright brass-like note: detuned saws through a lowpass, with a small scoop into pitch.
void brass(Buffer& b, double t, float hz, float seconds, float gain, bool wrap = false) {
    Tone tone;
    tone.wave = Wave::Saw;
    tone.hz = hz * 0.97f;
    tone.endHz = hz;
    tone.glide = 0.04f;
    tone.gate = seconds;
    tone.env = {0.025f, 0.15f, 0.7f, 0.09f};
    tone.detuneCents = 9.0f;
    // The cutoff follows the note so that low and high notes are equally bright, up to a ceiling:
    // 440 Hz gives 1980, and notes above 1111 Hz are held at 5000.
    tone.lowpassHz = std::min(5000.0f, hz * 4.5f);
    tone.vibratoHz = 5.5f;
    tone.vibratoSemitones = 0.12f;
    // Vibrato waits 0.18 s, so quick notes such as the 0.09 s run in levelComplete() stay straight
    // and held ones come alive.
    tone.vibratoDelay = 0.18f;
    tone.gain = gain;
    addTone(b, t, tone, wrap);
}

// Three quick notes at 0, 0.11 and 0.22 s lead into a held chord at 0.36 s, with a bell above and
// a bass below starting at the same moment. Glints then follow from 0.5 to 0.85 s, over the
// chord's body.
Buffer levelComplete() {
    Buffer b = silence(1.5);
    const int notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        brass(b, 0.11 * i, midiToHz(float(notes[i])), 0.09f, 0.5f);
        glock(b, 0.11 * i, midiToHz(float(notes[i] + 12)), 0.2f);
    }
    for (int n : {72, 76, 79, 84})
        brass(b, 0.36, midiToHz(float(n)), 0.7f, 0.3f);
    bell(b, 0.36, midiToHz(96), 0.25f, 0.9f);
    Tone bass;
    bass.wave = Wave::Triangle;
    bass.hz = midiToHz(48);
    bass.gate = 0.7f;
    bass.env = {0.01f, 0.3f, 0.5f, 0.2f};
    bass.gain = 0.5f;
    addTone(b, 0.36, bass);
    for (int i = 0; i < 6; ++i)
        glock(b, 0.5 + 0.07 * i, midiToHz(float(96 + (i % 3) * 4)), 0.08f);
    return finish(b, 0.85f, 0.2f);
}

// Soft flute: a sine with a touch of breath and vibrato.
void flute(Buffer& b, double t, float hz, float seconds, float gain, uint32_t seed, bool wrap = false) {
    Tone tone;
    tone.hz = hz;
    tone.gate = seconds;
    tone.env = {0.05f, 0.2f, 0.8f, 0.12f};
    tone.vibratoHz = 5.0f;
    tone.vibratoSemitones = 0.18f;
    tone.vibratoDelay = 0.15f;
    tone.gain = gain;
    addTone(b, t, tone, wrap);
    // Copying the tone keeps envelope and vibrato in step, so the quiet octave at 12 percent fuses
    // with the note and is not heard as a second one.
    Tone overtone = tone;
    overtone.hz = hz * 2.0f;
    overtone.gain = gain * 0.12f;
    addTone(b, t, overtone, wrap);
    // The breath lasts as long as the note and is narrowed around its octave, so it belongs to the
    // pitch. Callers give each note a new seed; with one seed the same hiss would repeat.
    Buffer breath = noiseBurst(seconds + 0.1, seed, {0.03f, 0.1f, 0.5f, 0.1f}, seconds);
    bandpass(breath, hz * 2.0f, 3.0f);
    mixInto(b, breath, t, gain * 0.25f, wrap);
}

Buffer levelFail() {
    Buffer b = silence(1.5);
    const int notes[] = {76, 74, 72, 71};
    const float lengths[] = {0.22f, 0.22f, 0.22f, 0.6f};
    double t = 0.0;
    for (int i = 0; i < 4; ++i) {
        flute(b, t, midiToHz(float(notes[i])), lengths[i], 0.6f, 31u + uint32_t(i));
        t += 0.25;
    }
    Tone pad;
    pad.wave = Wave::Triangle;
    pad.gate = 1.1f;
    pad.env = {0.2f, 0.5f, 0.6f, 0.3f};
    pad.gain = 0.16f;
    for (int n : {57, 60, 64}) {
        pad.hz = midiToHz(float(n));
        addTone(b, 0.0, pad);
    }
    return finish(b, 0.75f, 0.25f);
}

// The coin: a soft square pair, low-passed to stay friendly.
void coin(Buffer& b, double t, float firstHz, float secondHz, float gain) {
    Tone tone;
    tone.wave = Wave::Square;
    tone.hz = firstHz;
    tone.gate = 0.06f;
    tone.env = {0.002f, 0.2f, 0.8f, 0.01f};
    tone.lowpassHz = 4500.0f;
    tone.gain = gain;
    addTone(b, t, tone);
    // The tone is reused, so wave, filter and gain carry over. The second note closes its gate at
    // 0.05 s, before its 0.08 s decay is done, and the long 0.2 s release carries the ring.
    tone.hz = secondHz;
    tone.gate = 0.05f;
    tone.env = {0.002f, 0.08f, 0.0f, 0.2f};
    addTone(b, t + 0.065, tone);
}

// Both variants rise. coinsSubtract() starts on the same 1319 Hz that variant 0 ends on and falls
// to 880, so the direction tells gain from loss.
Buffer coinsAdd(int variant) {
    Buffer b = silence(0.45);
    if (variant == 0) {
        coin(b, 0.0, 988.0f, 1319.0f, 0.6f);
    } else {
        bell(b, 0.0, midiToHz(88), 0.5f, 0.5f);
        bell(b, 0.06, midiToHz(92), 0.5f, 0.4f);
    }
    return finish(b, 0.7f, 0.1f);
}

Buffer coinsSubtract() {
    Buffer b = silence(0.4);
    coin(b, 0.0, 1319.0f, 880.0f, 0.5f);
    click(b, 0.14, 1800.0f, 0.4f, 41);
    return finish(b, 0.7f, 0.08f);
}

// Very short and without reverb, so quick repeats stay distinct.
Buffer coinsCount() {
    Buffer b = silence(0.12);
    addPartials(b, 0.0, 2093.0f, {{1.0f, 1.0f, 0.1f}, {2.4f, 0.3f, 0.05f}}, 0.8f);
    return finish(b, 0.7f);
}

// The pings start at 0.18 s, as the 0.25 s sweep is dying, and alternate between notes 88 and 91,
// so they sound like coins landing after the rush.
Buffer coinsThrough() {
    Buffer b = silence(0.5);
    Buffer whoosh = noiseBurst(0.25, 51, {0.08f, 0.1f, 0.3f, 0.1f}, 0.15f);
    sweepFilter(whoosh, FilterKind::Bandpass, 800.0f, 4000.0f, 2.0f);
    mixInto(b, whoosh, 0.0, 0.6f);
    for (int i = 0; i < 4; ++i)
        bell(b, 0.18 + 0.04 * i, midiToHz(float(88 + 3 * (i % 2))), 0.25f, 0.3f);
    return finish(b, 0.75f, 0.1f);
}

Buffer coinsReward() {
    Buffer b = silence(1.1);
    // Semitones of a major chord climbing two octaves. Each coin is a pair a fifth apart, for
    // example notes 76 and 83 for the first.
    const int steps[] = {0, 4, 7, 12, 16, 19, 24};
    for (int i = 0; i < 7; ++i)
        coin(b, 0.06 * i, midiToHz(float(76 + steps[i])), midiToHz(float(83 + steps[i])), 0.35f);
    // Multiplying by 5 modulo 12 scatters the notes: 96, 101, 106, 99, 104 and on through ten
    // different ones, a glitter rather than a scale.
    for (int i = 0; i < 10; ++i)
        bell(b, 0.42 + 0.05 * i, midiToHz(float(96 + (i * 5) % 12)), 0.12f, 0.4f);
    return finish(b, 0.8f, 0.2f);
}

// Variant 0 throws its notes at random moments within half a second; variant 1 spaces them 0.035 s
// apart and climbs. The dice have a fixed seed, so a variant comes out the same each time it is
// composed.
Buffer sparkles(int variant) {
    Buffer b = silence(0.8);
    Noise dice(61u + uint32_t(variant));
    const int penta[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 14; ++i) {
        const double t = variant == 0 ? dice.unit() * 0.5 : 0.035 * i;
        // Picks from a five-note scale, in which no two notes clash. The final % 5 keeps the index
        // valid should the draw reach 1. Variant 1 shifts by octaves in groups of five: i of 0 to
        // 4 gives -12, 5 to 9 gives 0, 10 to 13 gives +12.
        const int note = 91 + penta[size_t(dice.unit() * 5) % 5] + (variant == 1 ? (i / 5) * 12 - 12 : 0);
        glock(b, t, midiToHz(float(note)), 0.15f + 0.1f * dice.unit());
    }
    return finish(b, 0.7f, 0.25f);
}

Buffer itemUnlock() {
    Buffer b = silence(1.1);
    const int notes[] = {72, 76, 79, 83, 84};
    for (int i = 0; i < 5; ++i)
        bell(b, 0.08 * i, midiToHz(float(notes[i])), 0.35f, 0.9f);
    for (int i = 0; i < 8; ++i)
        glock(b, 0.4 + 0.045 * i, midiToHz(float(96 + (i % 4) * 3)), 0.08f);
    return finish(b, 0.8f, 0.25f);
}

// The square sweep heads up from 220 Hz and the marimba run enters at 0.28 s, just before the
// sweep's gate closes, so one grows out of the other. The last marimba note falls at 0.52 s and
// the bell closes the phrase at 0.58 s.
Buffer upgradeItem() {
    Buffer b = silence(0.9);
    Tone rise;
    rise.wave = Wave::Square;
    rise.hz = 220.0f;
    rise.endHz = 880.0f;
    rise.gate = 0.3f;
    rise.env = {0.01f, 0.3f, 0.8f, 0.05f};
    rise.lowpassHz = 2500.0f;
    rise.gain = 0.25f;
    addTone(b, 0.0, rise);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        marimba(b, 0.28 + 0.06 * i, midiToHz(float(notes[i])), 0.5f);
    bell(b, 0.58, midiToHz(96), 0.3f, 0.6f);
    return finish(b, 0.8f, 0.2f);
}

Buffer powerUpActive() {
    Buffer b = silence(0.8);
    Tone sweep;
    sweep.hz = 300.0f;
    sweep.endHz = 1500.0f;
    sweep.gate = 0.4f;
    sweep.env = {0.02f, 0.4f, 0.8f, 0.1f};
    // Far quicker than a musical vibrato, so the sweep shimmers instead of wavering. The bells at
    // 0.38 s land as its 0.4 s gate ends.
    sweep.vibratoHz = 14.0f;
    sweep.vibratoSemitones = 0.6f;
    sweep.gain = 0.5f;
    addTone(b, 0.0, sweep);
    for (int n : {79, 83, 86})
        bell(b, 0.38, midiToHz(float(n)), 0.22f, 0.4f);
    return finish(b, 0.8f, 0.2f);
}

Buffer comboActive() {
    Buffer b = silence(0.6);
    const int notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i)
        marimba(b, 0.045 * i, midiToHz(float(notes[i])), 0.5f);
    bell(b, 0.2, midiToHz(98), 0.25f, 0.4f);
    return finish(b, 0.8f, 0.15f);
}

// Two square buzzes, four semitones apart and falling. The second enters at 0.14 s, after the
// first gate has closed at 0.11, and reuses the tone with a new pitch and a longer gate.
Buffer wrongPick() {
    Buffer b = silence(0.4);
    Tone tone;
    tone.wave = Wave::Square;
    tone.gate = 0.11f;
    tone.env = {0.005f, 0.1f, 0.6f, 0.04f};
    tone.lowpassHz = 1200.0f;
    tone.gain = 0.5f;
    tone.hz = midiToHz(57);
    addTone(b, 0.0, tone);
    tone.hz = midiToHz(53);
    tone.gate = 0.18f;
    addTone(b, 0.14, tone);
    return finish(b, 0.7f, 0.05f);
}

// Two rising notes; the bell joins on the second, an octave above it, so it brightens that note
// instead of adding a third.
Buffer orderServe() {
    Buffer b = silence(0.5);
    marimba(b, 0.0, midiToHz(79), 0.6f);
    marimba(b, 0.08, midiToHz(84), 0.7f);
    bell(b, 0.08, midiToHz(96), 0.15f, 0.4f);
    return finish(b, 0.8f, 0.12f);
}

Buffer itemRecieve() {
    Buffer b = silence(0.25);
    thud(b, 0.0, 180.0f, 0.5f);
    addPartials(b, 0.01, 1900.0f, {{1.0f, 1.0f, 0.15f}, {2.3f, 0.4f, 0.08f}}, 0.3f);
    return finish(b, 0.75f);
}

// The envelope is given in fractions of `seconds`, so any length fades out right at its end: the
// gate closes at 0.7 and the release takes the other 0.3. The result is left without finish(),
// because orderGoing() and spining() mix it in as a layer.
Buffer whoosh(double seconds, float fromHz, float toHz, uint32_t seed) {
    Buffer b =
        noiseBurst(seconds, seed, {float(seconds) * 0.4f, float(seconds) * 0.2f, 0.4f, float(seconds) * 0.3f},
                   float(seconds) * 0.7f);
    sweepFilter(b, FilterKind::Bandpass, fromHz, toHz, 1.8f);
    return b;
}

Buffer itemThrow() {
    return finish(whoosh(0.3, 500.0f, 2600.0f, 71), 0.7f);
}

// A soft "nope": two round notes stepping down, quieter and shorter than the wrong-pick buzz.
Buffer nope() {
    Buffer b = silence(0.3);
    Tone tone;
    tone.wave = Wave::Sine;
    tone.gate = 0.07f;
    tone.env = {0.004f, 0.05f, 0.5f, 0.05f};
    tone.gain = 0.5f;
    tone.hz = midiToHz(64);
    addTone(b, 0.0, tone);
    tone.hz = midiToHz(59);
    tone.gate = 0.1f;
    addTone(b, 0.1, tone);
    return finish(b, 0.45f, 0.04f);
}

Buffer itemTap() {
    Buffer b = silence(0.08);
    blip(b, 0.0, 420.0f, 260.0f, 0.03f, 0.8f);
    click(b, 0.0, 2200.0f, 0.4f, 81);
    return finish(b, 0.7f);
}

Buffer itemCook() {
    Buffer b = silence(1.1);
    addPartials(b, 0.0, 1568.0f,
                {{1.0f, 1.0f, 1.0f}, {2.0f, 0.2f, 0.6f}, {2.92f, 0.35f, 0.45f}, {4.1f, 0.15f, 0.25f}}, 0.6f);
    return finish(b, 0.75f, 0.08f);
}

// Bubbles: short rising sine chirps at random moments over a low rumble.
Buffer bubbles(double seconds, int count, float lowHz, float highHz, uint32_t seed, float rumble) {
    Buffer b = silence(seconds);
    Noise dice(seed);
    for (int i = 0; i < count; ++i) {
        // The last 0.08 s stays free: the longest bubble has a 0.06 s gate and a 0.015 s release,
        // so it still fits. `seconds` must be above 0.08 for this.
        const double t = dice.unit() * (seconds - 0.08);
        const float hz = lowHz + (highHz - lowHz) * dice.unit();
        Tone bubble;
        bubble.hz = hz;
        // The upward bend is what makes a plain sine sound like a bubble.
        bubble.endHz = hz * 1.8f;
        bubble.gate = 0.03f + 0.03f * dice.unit();
        bubble.env = {0.003f, 0.02f, 0.0f, 0.015f};
        bubble.gain = 0.3f + 0.5f * dice.unit();
        addTone(b, t, bubble);
    }
    // A rumble of 0 leaves out the noise bed, as frying() and pouring() ask. The bed takes the
    // next seed so that it does not repeat the numbers that placed the bubbles.
    if (rumble > 0.0f) {
        Buffer r = whiteNoise(seconds, seed + 1);
        lowpass(r, 300.0f);
        mixInto(b, r, 0.0, rumble);
    }
    return b;
}

Buffer boiling() {
    Buffer b = bubbles(1.3, 38, 250.0f, 700.0f, 91, 0.6f);
    // Much longer than the 1 and 8 ms fades in finish(), so the boil swells in and dies away
    // instead of starting at full level.
    fade(b, 0.15f, 0.3f);
    return finish(b, 0.6f);
}

// Sizzle: a soft bed of hiss under a dense rain of tiny crackles, swelling in and out.
Buffer sizzle(double seconds, uint32_t seed, int crackles, float hissLevel) {
    Buffer b = whiteNoise(seconds, seed);
    bandpass(b, 5500.0f, 0.9f);
    amplitudeWobble(b, 7.0f, 0.4f);
    // Scaled before the crackles go in, so `hissLevel` sets the bed alone and the crackles keep
    // their own strength.
    scale(b, hissLevel);
    Noise dice(seed + 5);
    for (int i = 0; i < crackles; ++i) {
        // Squaring the draw makes many crackles faint and a few strong: 0.5 gives a gain of 0.36,
        // 1.0 gives 1.0. Equal loudness would sound like static.
        const float loud = dice.unit();
        click(b, dice.unit() * (seconds - 0.04), 2000.0f + 5000.0f * dice.unit(), 0.15f + 0.85f * loud * loud,
              seed + 10u + uint32_t(i));
    }
    lowpass(b, 11000.0f);
    fade(b, 0.12f, 0.3f);
    return b;
}

Buffer grilling() {
    // Meat on hot bars: a bright sizzle full of crackles, and the odd spitting pop of fat.
    Buffer b = sizzle(1.2, 101, 90, 0.3f);
    // Cut before the pops are added: they start between 700 and 1000 Hz and fall to 380, so this
    // filter would remove them too.
    highpass(b, 3000.0f);
    Noise dice(107);
    for (int i = 0; i < 7; ++i)
        blip(b, 0.1 + 0.95 * dice.unit(), 700.0f + 300.0f * dice.unit(), 380.0f, 0.025f, 0.35f);
    return finish(b, 0.55f);
}

// Denser and softer than grilling(): 380 crackles against 90, over hiss at 0.18 against 0.3. Low
// bubbles beneath stand for the oil.
Buffer frying() {
    Buffer b = sizzle(1.2, 111, 380, 0.18f);
    mixInto(b, bubbles(1.2, 14, 180.0f, 400.0f, 113, 0.0f), 0.0, 0.4f);
    return finish(b, 0.55f);
}

// Ceramic: high inharmonic partials that die quickly.
void clink(Buffer& b, double t, float hz, float gain) {
    addPartials(b, t, hz,
                {{1.0f, 1.0f, 0.25f}, {1.63f, 0.6f, 0.18f}, {2.47f, 0.45f, 0.12f}, {3.3f, 0.3f, 0.08f}},
                gain);
}

// The second clink is higher, weaker and 0.055 s later, as a plate settles after it lands.
Buffer placePlate() {
    Buffer b = silence(0.35);
    thud(b, 0.0, 140.0f, 0.35f);
    clink(b, 0.005, 2100.0f, 0.5f);
    clink(b, 0.06, 2350.0f, 0.2f);
    return finish(b, 0.75f);
}

Buffer trash(int variant) {
    Buffer b = silence(0.5);
    if (variant == 0) {
        // Scraps swept off and dropping into a lined bin: a crumple of crackles and a soft landing.
        Noise dice(191);
        // The crackles start within the first 0.17 s and last about 0.02 s each, so they are over
        // before the landing at 0.2 s.
        for (int i = 0; i < 14; ++i) {
            Buffer crunch = noiseBurst(0.03, 192u + uint32_t(i), {0.001f, 0.01f, 0.0f, 0.01f}, 0.01f);
            bandpass(crunch, 1400.0f + 2200.0f * dice.unit(), 1.4f);
            mixInto(b, crunch, 0.012 * i + 0.01 * dice.unit(), 0.5f + 0.5f * dice.unit());
        }
        Buffer landing = noiseBurst(0.15, 199, {0.003f, 0.05f, 0.0f, 0.05f}, 0.05f);
        bandpass(landing, 420.0f, 1.0f);
        mixInto(b, landing, 0.2, 0.8f);
    } else {
        // Into the metal pail: a dull knock on its side, then its rim ringing.
        thud(b, 0.0, 95.0f, 0.6f);
        // Pitches jump up and back instead of running in a line, and each ring is 0.08 quieter
        // than the one before: 0.35, 0.27, 0.19.
        const float hz[] = {620.0f, 1230.0f, 960.0f};
        for (int i = 0; i < 3; ++i)
            addPartials(b, 0.01 + 0.06 * i, hz[i],
                        {{1.0f, 1.0f, 0.2f}, {2.76f, 0.45f, 0.1f}, {5.4f, 0.2f, 0.05f}},
                        0.35f - 0.08f * float(i));
    }
    return finish(b, 0.8f);
}

Buffer pouring(double seconds, float fromHz, float toHz, uint32_t seed) {
    // A stream of noise whose resonance climbs as the glass fills, with gulps of air.
    Buffer b = whiteNoise(seconds, seed);
    sweepFilter(b, FilterKind::Bandpass, fromHz, toHz, 4.0f);
    amplitudeWobble(b, 11.0f, 0.5f);
    // Twelve gulps a second, rounded down: 1.2 s gets 14 and 0.7 s gets 8. Their pitch range
    // follows the stream's, so a thick sauce poured low gets low gulps.
    Buffer gulps = bubbles(seconds, int(seconds * 12), fromHz * 0.8f, toHz, seed + 1, 0.0f);
    mixInto(b, gulps, 0.0, 0.35f);
    fade(b, 0.08f, 0.25f);
    return b;
}

// Five tosses 0.14 s apart. The crunch cycles through 1800, 2100 and 2400 Hz so that neighbours
// differ, while a faint rustle runs under the whole clip to join them.
Buffer mixSalad() {
    Buffer b = silence(0.8);
    for (int i = 0; i < 5; ++i) {
        Buffer crunch = noiseBurst(0.08, 121u + uint32_t(i), {0.002f, 0.02f, 0.1f, 0.03f}, 0.04f);
        bandpass(crunch, 1800.0f + 300.0f * float(i % 3), 1.2f);
        mixInto(b, crunch, 0.14 * i, 0.9f);
        thud(b, 0.14 * i, 200.0f, 0.2f);
    }
    Buffer rustle = whiteNoise(0.8, 129);
    bandpass(rustle, 5000.0f, 0.8f);
    amplitudeWobble(rustle, 9.0f, 0.8f);
    mixInto(b, rustle, 0.0, 0.08f);
    return finish(b, 0.7f);
}

Buffer machinePress() {
    Buffer b = silence(0.55);
    click(b, 0.0, 2500.0f, 0.5f, 131);
    // The thud is felt more than heard on a phone; the ring of the press's metal carries it there.
    thud(b, 0.06, 90.0f, 0.55f);
    addPartials(b, 0.06, 330.0f, {{1.0f, 1.0f, 0.12f}, {1.5f, 0.6f, 0.08f}}, 0.6f);
    addPartials(b, 0.06, 820.0f, {{1.0f, 1.0f, 0.2f}, {2.3f, 0.5f, 0.1f}}, 0.25f);
    Buffer hiss = noiseBurst(0.3, 133, {0.02f, 0.08f, 0.3f, 0.1f}, 0.15f);
    highpass(hiss, 3000.0f);
    mixInto(b, hiss, 0.2, 0.2f);
    return finish(b, 0.8f);
}

// The motor runs up from 70 to 135 Hz in 0.35 s and then holds. The noise shares its 1.15 s gate
// and 0.2 s release, so motor and whirl stop together.
Buffer juiceMaking() {
    Buffer b = silence(1.4);
    Tone motor;
    motor.wave = Wave::Saw;
    motor.hz = 70.0f;
    motor.endHz = 135.0f;
    motor.glide = 0.35f;
    motor.gate = 1.15f;
    motor.env = {0.08f, 0.3f, 1.0f, 0.2f};
    motor.lowpassHz = 1400.0f;
    motor.vibratoHz = 9.0f;
    motor.vibratoSemitones = 0.25f;
    motor.gain = 0.45f;
    // Wide enough to make the detuned copies beat roughly, as a motor does, rather than sing.
    motor.detuneCents = 25.0f;
    addTone(b, 0.0, motor);
    Buffer whirl = whiteNoise(1.4, 141);
    bandpass(whirl, 900.0f, 1.5f);
    amplitudeWobble(whirl, 13.0f, 0.6f);
    applyEnvelope(whirl, {0.1f, 0.3f, 1.0f, 0.2f}, 1.15f);
    mixInto(b, whirl, 0.0, 0.5f);
    return finish(b, 0.6f);
}

Buffer steamer() {
    // Steam puffing out of a lid in breaths, with the faint whistle of the vent: no crackle, lower and
    // softer than a grill's sizzle.
    Buffer b = whiteNoise(1.2, 151);
    bandpass(b, 1500.0f, 0.9f);
    applyEnvelope(b, {0.15f, 0.4f, 0.8f, 0.3f}, 0.9f);
    // Slow and deep, so it is heard as separate breaths; the 7.0 and 0.4 in sizzle() give no more
    // than a flicker.
    amplitudeWobble(b, 3.5f, 0.85f);
    Tone whistle;
    whistle.hz = 1320.0f;
    whistle.endHz = 1400.0f;
    whistle.glide = 0.8f;
    whistle.gate = 0.8f;
    whistle.env = {0.25f, 0.3f, 0.8f, 0.25f};
    whistle.vibratoHz = 5.5f;
    whistle.vibratoSemitones = 0.3f;
    whistle.gain = 0.06f;
    addTone(b, 0.1, whistle);
    return finish(b, 0.5f);
}

Buffer oven() {
    Buffer b = silence(1.2);
    // Multiples of 120 Hz, with 240 and 360 nearly as strong as the lowest. The ear still infers
    // the low hum from them on a small speaker that cannot play 120 Hz.
    for (auto [hz, gain] :
         {std::pair{120.0f, 0.35f}, {240.0f, 0.3f}, {360.0f, 0.3f}, {480.0f, 0.2f}, {600.0f, 0.1f}}) {
        Tone hum;
        hum.hz = hz;
        hum.gate = 0.9f;
        hum.env = {0.2f, 0.3f, 1.0f, 0.3f};
        hum.gain = gain;
        addTone(b, 0.0, hum);
    }
    Buffer fan = whiteNoise(1.2, 161);
    bandpass(fan, 900.0f, 0.8f);
    amplitudeWobble(fan, 14.0f, 0.3f); // the fan blades' flutter
    applyEnvelope(fan, {0.2f, 0.3f, 1.0f, 0.3f}, 0.9f);
    mixInto(b, fan, 0.0, 0.3f);
    return finish(b, 0.55f);
}

Buffer ovenDoorClose() {
    // A short swing of the hinge, the heavy door meeting its frame, then the latch catching.
    Buffer b = silence(0.45);
    Buffer swing = noiseBurst(0.12, 173, {0.06f, 0.04f, 0.3f, 0.03f}, 0.08f);
    bandpass(swing, 700.0f, 1.2f);
    mixInto(b, swing, 0.0, 0.35f);
    thud(b, 0.1, 130.0f, 0.5f);
    addPartials(b, 0.1, 410.0f, {{1.0f, 1.0f, 0.18f}, {2.02f, 0.5f, 0.1f}, {3.1f, 0.25f, 0.06f}}, 0.55f);
    click(b, 0.19, 3200.0f, 0.6f, 171);
    addPartials(b, 0.19, 1900.0f, {{1.0f, 1.0f, 0.06f}, {2.6f, 0.6f, 0.04f}}, 0.25f);
    return finish(b, 0.8f);
}

Buffer ovenDoorOpen() {
    Buffer b = silence(0.4);
    click(b, 0.0, 3000.0f, 0.6f, 181);
    Tone creak;
    creak.wave = Wave::Saw;
    creak.hz = 230.0f;
    creak.endHz = 360.0f;
    creak.gate = 0.22f;
    creak.env = {0.03f, 0.1f, 0.6f, 0.06f};
    creak.lowpassHz = 1800.0f;
    // At this rate the wobble is no longer followed as pitch and turns into the rattle of a dry
    // hinge.
    creak.vibratoHz = 23.0f;
    creak.vibratoSemitones = 0.5f;
    creak.gain = 0.25f;
    addTone(b, 0.04, creak);
    return finish(b, 0.7f);
}

Buffer fryingComplete() {
    Buffer b = silence(1.0);
    bell(b, 0.0, midiToHz(88), 0.5f, 0.8f);
    bell(b, 0.18, midiToHz(84), 0.5f, 0.8f);
    return finish(b, 0.75f, 0.15f);
}

// The gap between clicks is the speed of the wheel; a quiet sweep of air joins the clicks
// together.
Buffer spining() {
    // Ratchet clicks that speed up and then slow down, as a wheel would.
    Buffer b = silence(1.5);
    double t = 0.0, gap = 0.09;
    int i = 0;
    while (t < 1.4) {
        click(b, t, 2800.0f, 0.7f, 191u + uint32_t(i));
        addPartials(b, t, 1400.0f, {{1.0f, 1.0f, 0.04f}}, 0.2f);
        t += gap;
        // Up to half a second each gap is a tenth shorter, though not below 0.045 s: 0.09, 0.081,
        // 0.0729. After that each is 6 percent longer, so the clicks thin out until 1.4 s and the
        // last tenth of a second is left for the tail.
        gap = t < 0.5 ? std::max(0.045, gap * 0.9) : gap * 1.06;
        ++i;
    }
    Buffer air = whoosh(1.4, 600.0f, 1400.0f, 199);
    mixInto(b, air, 0.0, 0.15f);
    return finish(b, 0.7f);
}

Buffer spinStoped() {
    Buffer b = silence(0.9);
    click(b, 0.0, 2500.0f, 0.5f, 201);
    bell(b, 0.02, midiToHz(84), 0.4f, 0.7f);
    for (int n : {72, 76, 79})
        marimba(b, 0.1, midiToHz(float(n)), 0.3f);
    return finish(b, 0.8f, 0.15f);
}

Buffer levelButtonAppear() {
    Buffer b = silence(0.3);
    blip(b, 0.0, 600.0f, 1200.0f, 0.06f, 0.7f);
    glock(b, 0.04, midiToHz(93), 0.25f);
    return finish(b, 0.75f, 0.1f);
}

Buffer clock() {
    Buffer b = silence(1.0);
    marimba(b, 0.0, 2400.0f, 0.6f);
    click(b, 0.0, 3500.0f, 0.3f, 211);
    marimba(b, 0.5, 1600.0f, 0.6f);
    click(b, 0.5, 2500.0f, 0.3f, 212);
    return finish(b, 0.7f);
}

// A shop door bell: a small bright bell struck twice.
Buffer customerEnter() {
    Buffer b = silence(1.3);
    const std::vector<Partial> shopBell = {
        {1.0f, 1.0f, 1.0f}, {2.32f, 0.5f, 0.6f}, {3.85f, 0.3f, 0.35f}, {5.6f, 0.15f, 0.2f}};
    addPartials(b, 0.0, 1760.0f, shopBell, 0.5f);
    addPartials(b, 0.12, 1760.0f, shopBell, 0.35f);
    addPartials(b, 0.2, 1975.0f, shopBell, 0.25f);
    return finish(b, 0.7f, 0.12f);
}

// Falls from note 79 to 74, where orderServe() climbs from 79 to 84.
Buffer customerLeave() {
    Buffer b = silence(0.9);
    marimba(b, 0.0, midiToHz(79), 0.5f);
    marimba(b, 0.12, midiToHz(74), 0.5f);
    bell(b, 0.12, midiToHz(86), 0.12f, 0.5f);
    return finish(b, 0.7f, 0.15f);
}

// Soft noise and a low blip carry the landing; the clink is kept to 0.12, against 0.5 in
// placePlate(), so the dish is only hinted at under the cake.
Buffer cakeOrPiePlace() {
    Buffer b = silence(0.3);
    Buffer flump = noiseBurst(0.2, 221, {0.004f, 0.05f, 0.0f, 0.05f}, 0.06f);
    bandpass(flump, 480.0f, 0.8f);
    mixInto(b, flump, 0.0, 1.0f);
    blip(b, 0.0, 360.0f, 250.0f, 0.08f, 0.5f);
    clink(b, 0.012, 2600.0f, 0.12f);
    return finish(b, 0.75f);
}

Buffer orderGoing() {
    Buffer b = silence(0.5);
    mixInto(b, whoosh(0.3, 2200.0f, 700.0f, 231), 0.0, 0.6f);
    marimba(b, 0.2, midiToHz(84), 0.4f);
    return finish(b, 0.7f, 0.1f);
}

// The lowpass closes from 3000 to 250 Hz, so the puff darkens as it spreads. The tone enters at
// 0.1 s, once the attack is past, and sinks seven semitones.
Buffer itemBurnt() {
    Buffer b = silence(0.8);
    Buffer poof = noiseBurst(0.6, 241, {0.01f, 0.2f, 0.0f, 0.2f}, 0.4f);
    sweepFilter(poof, FilterKind::Lowpass, 3000.0f, 250.0f, 0.8f);
    mixInto(b, poof, 0.0, 0.9f);
    Tone sad;
    sad.wave = Wave::Triangle;
    sad.hz = midiToHz(67);
    sad.endHz = midiToHz(60);
    sad.gate = 0.45f;
    sad.env = {0.02f, 0.3f, 0.6f, 0.15f};
    sad.gain = 0.4f;
    addTone(b, 0.1, sad);
    return finish(b, 0.7f, 0.1f);
}

Buffer itemPick() {
    Buffer b = silence(0.1);
    blip(b, 0.0, 500.0f, 820.0f, 0.04f, 0.8f);
    click(b, 0.0, 2600.0f, 0.25f, 251);
    return finish(b, 0.7f);
}

Buffer itemPlaced(int variant) {
    Buffer b = silence(0.35);
    if (variant == 0) {
        marimba(b, 0.0, 520.0f, 0.7f);
        click(b, 0.0, 1800.0f, 0.3f, 261);
    } else {
        marimba(b, 0.0, 784.0f, 0.55f);
        marimba(b, 0.045, 659.0f, 0.45f);
        click(b, 0.045, 3400.0f, 0.2f, 262);
    }
    return finish(b, 0.7f);
}

// ---------------------------------------------------------------------------------------------
// Music: a tiny sequencer over text scores. A score is a list of tokens on a grid: a note name
// ("F#5"), "_" to hold the previous note, "." for a rest; "|" only helps the reader.

std::vector<std::string> tokensOf(const char* text) {
    // Bar signs become spaces and not tokens, so they take up no step, and "A4|B4" still splits
    // into two notes.
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), '|', ' ');
    std::vector<std::string> out;
    std::istringstream in(spaced);
    for (std::string tok; in >> tok;)
        out.push_back(tok);
    return out;
}

// Semitones above C. E to F and B to C are one semitone apart, which makes the steps uneven. A
// letter not listed is taken as B.
int pitchClass(char letter) {
    switch (letter) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    default:
        return 11; // B
    }
}

// "F#5" -> MIDI number; `index` is left after the note name.
int parsePitch(const std::string& s, size_t& index) {
    // The result is the pitch class; the octave is left for the caller to read at `index`. "F#5"
    // gives 6 with index 2, and "Bb" gives 10. "Cb" gives -1, which still works, because it is
    // added to a larger number.
    int pc = pitchClass(s[0]);
    index = 1;
    if (index < s.size() && s[index] == '#') ++pc, ++index;
    if (index < s.size() && s[index] == 'b') --pc, ++index;
    return pc;
}

// "F#5" has pitch class 6 and octave 5, so 12 * 6 + 6 = 78; C4 is 60. The octave is read as a
// single digit, and a name without one is placed in octave 4.
int noteNumber(const std::string& s) {
    size_t i = 0;
    const int pc = parsePitch(s, i);
    const int octave = i < s.size() ? s[i] - '0' : 4;
    return 12 * (octave + 1) + pc;
}

struct Chord {
    int root = 48;              // MIDI, in octave 3
    std::vector<int> intervals; // from the root, ascending
    // Indexes past the last interval carry on an octave higher: on a D minor triad (root 50),
    // tone(4) takes interval 4 % 3 = 1, so 50 + 3 + 12 = 65. `index` must not be negative.
    int tone(int index) const { // chord tones upward through octaves
        const int n = int(intervals.size());
        return root + intervals[size_t(index % n)] + 12 * (index / n);
    }
};

// parsePitch() takes the sharp or flat first, so what remains is the chord type: "Bb" leaves
// nothing and "Bm7" leaves "m7". An empty or unlisted type becomes a major triad. The fifth is the
// third entry in each list, which the "5" pattern token relies on.
Chord parseChord(const std::string& name) {
    size_t i = 0;
    Chord c;
    c.root = 48 + parsePitch(name, i);
    const std::string q = name.substr(i);
    if (q == "m")
        c.intervals = {0, 3, 7};
    else if (q == "7")
        c.intervals = {0, 4, 7, 10};
    else if (q == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (q == "maj7")
        c.intervals = {0, 4, 7, 11};
    else if (q == "sus4")
        c.intervals = {0, 5, 7};
    else
        c.intervals = {0, 4, 7};
    return c;
}

struct Song {
    float bpm;
    int beatsPerBar;
    int bars;
    std::vector<Chord> chords; // one per bar
    // Seconds per beat; at 120 beats a minute a beat lasts 0.5 s and a bar of four lasts 2 s.
    double beat() const { return 60.0 / bpm; }
    double bar() const { return beat() * beatsPerBar; }
    double length() const { return bar() * bars; }
    const Chord& chordAt(double t) const {
        // The tiny addition keeps a time on a bar line from rounding down to 2.9999999 bars and
        // picking the previous chord. The modulo brings a time past the end back to the first
        // chord.
        return chords[size_t(int(t / bar() + 1e-6) % int(chords.size()))];
    }
};

Song makeSong(float bpm, int beatsPerBar, const char* chords) {
    Song s{bpm, beatsPerBar, 0, {}};
    for (const auto& name : tokensOf(chords))
        s.chords.push_back(parseChord(name));
    // The chord string sets the length of the loop: one bar per chord. A melody written for the
    // song fills bars times stepsPerBar tokens.
    s.bars = int(s.chords.size());
    return s;
}

using NotePlayer = std::function<void(Buffer&, double t, float hz, float seconds, float velocity)>;

// Plays a melody written on a grid of `stepsPerBar` steps per bar; accents fall on the beats.
void playMelody(Buffer& out, const Song& song, int stepsPerBar, const char* score, const NotePlayer& play,
                int transpose = 0, uint32_t seed = 1) {
    // Each token is one step, so a token's index is its place in time; leaving one out would shift
    // the rest of the tune. Silent bars are therefore written out as rests.
    const auto toks = tokensOf(score);
    const double step = song.bar() / stepsPerBar;
    // Eight steps in a bar of four beats make two per beat, so even steps get the accent. The
    // lower limit of 1 avoids a division by zero when there are fewer steps than beats.
    const int stepsPerBeat = std::max(1, stepsPerBar / song.beatsPerBar);
    Noise human(seed);
    for (size_t i = 0; i < toks.size(); ++i) {
        // A hold was already counted in the note before it; a hold with no note before it is
        // passed over like a rest.
        if (toks[i] == "_" || toks[i] == ".") continue;
        size_t len = 1;
        while (i + len < toks.size() && toks[i + len] == "_")
            ++len;
        const float accent = (i % size_t(stepsPerBeat)) == 0 ? 1.0f : 0.8f;
        // A shift of a few milliseconds makes the playing less stiff. The first note could land
        // before the start of the buffer, hence the limit at 0 on the next line.
        const double t = double(i) * step + human.next() * 0.004;
        play(out, std::max(0.0, t), midiToHz(float(noteNumber(toks[i]) + transpose)), float(len * step),
             accent * (0.92f + 0.08f * human.unit()));
    }
}

// A pattern over chord tones repeated every bar (or every N bars when longer): "R" root, "3" third,
// "5" fifth, "8" octave, digits 0-9 after "t" pick chord tone n ("t4"), "_" holds, "." rests.
void playChordPattern(Buffer& out, const Song& song, int stepsPerBar, const char* pattern, int octaveShift,
                      const NotePlayer& play, uint32_t seed = 2) {
    // The pattern repeats by its own length while time runs in bars, so it may span several: the
    // bistro's "R . . 5 . ." at three steps a bar plays the root in one bar and the fifth in the
    // next. A pattern needs at least one token.
    const auto toks = tokensOf(pattern);
    const double step = song.bar() / stepsPerBar;
    const int total = song.bars * stepsPerBar;
    Noise human(seed);
    for (int i = 0; i < total; ++i) {
        const std::string& tok = toks[size_t(i) % toks.size()];
        if (tok == "_" || tok == ".") continue;
        int len = 1;
        // The look-ahead passes from the end of the pattern into its repeat, but stops at the end
        // of the song, so a held note is not counted beyond the loop.
        while (i + len < total && toks[size_t(i + len) % toks.size()] == "_")
            ++len;
        const double t = i * step;
        // Looked up at the step's exact time, before the random shift, which could otherwise fall
        // into the bar before. A note held over a bar line keeps the chord it started on.
        const Chord& chord = song.chordAt(t);
        // Draws a new shift and strength per tone, so the notes of a whole chord do not start at
        // precisely the same instant.
        auto playTone = [&](int midi) {
            play(out, t + human.next() * 0.003, midiToHz(float(midi + 12 * octaveShift)), float(len * step),
                 0.9f + 0.1f * human.unit());
        };
        if (tok == "C") { // the whole chord
            for (int k = 0; k < int(chord.intervals.size()); ++k)
                playTone(chord.tone(k));
        } else if (tok == "R") {
            playTone(chord.root);
        } else if (tok == "3") {
            // The second tone of the chord: the third in most types, the fourth in a sus4.
            playTone(chord.tone(1));
        } else if (tok == "5") {
            playTone(chord.root + 7);
        } else if (tok == "8") {
            playTone(chord.root + 12);
        } else if (tok[0] == 't') {
            // Reads one digit; "t4" on a triad is the chord's second tone an octave up.
            playTone(chord.tone(tok[1] - '0'));
        }
    }
}

using DrumHit = std::function<void(Buffer&, double t, float velocity)>;

// One character per step, repeated every bar or every N bars: 'x' loud, 'o' medium, '-' soft.
void playDrums(Buffer& out, const Song& song, const char* pattern, int stepsPerBar, const DrumHit& hit,
               uint32_t seed = 3) {
    // The pattern's length need not match the bar. The fiesta's clave has 32 characters at 16
    // steps a bar, so it repeats every two bars. It must not be empty, since its length is the
    // divisor below.
    const size_t n = std::strlen(pattern);
    const double step = song.bar() / stepsPerBar;
    const int total = song.bars * stepsPerBar;
    Noise human(seed);
    for (int i = 0; i < total; ++i) {
        const char c = pattern[size_t(i) % n];
        const float v = c == 'x' ? 1.0f : c == 'o' ? 0.6f : c == '-' ? 0.3f : 0.0f;
        if (v > 0.0f)
            hit(out, std::max(0.0, i * step + human.next() * 0.003), v * (0.9f + 0.1f * human.unit()));
    }
}

// -- music instruments (all wrap around the loop) --

void padNote(Buffer& b, double t, float hz, float seconds, float gain) {
    // The slow 0.25 s attack and 0.4 s release blend one bar's chord into the next. The final
    // `true` carries a release past the end of the loop round to its start; without it the last
    // chord would be cut off at the seam.
    Tone tone;
    tone.wave = Wave::Saw;
    tone.hz = hz;
    tone.gate = seconds;
    tone.env = {0.25f, 0.6f, 0.8f, 0.4f};
    tone.detuneCents = 12.0f;
    tone.lowpassHz = 1300.0f;
    tone.gain = gain;
    addTone(b, t, tone, true);
}

void bassNote(Buffer& b, double t, float hz, float seconds, float gain) {
    Tone tone;
    tone.wave = Wave::Triangle;
    tone.hz = hz;
    // Closing at 90 percent of the note leaves a small gap, so repeated notes are heard apart; the
    // floor keeps very short ones audible.
    tone.gate = std::max(0.05f, seconds * 0.9f);
    tone.env = {0.006f, 0.25f, 0.55f, 0.06f};
    tone.lowpassHz = 900.0f;
    tone.gain = gain;
    addTone(b, t, tone, true);
    // A plain sine at the same pitch adds weight under the triangle. It has no overtones, so the
    // copied lowpass is set to 0.
    Tone body = tone;
    body.wave = Wave::Sine;
    body.gain = gain * 0.6f;
    body.lowpassHz = 0.0f;
    addTone(b, t, body, true);
}

void ePiano(Buffer& b, double t, float hz, float seconds, float gain) {
    Tone tone;
    tone.hz = hz;
    tone.gate = seconds;
    tone.env = {0.003f, 0.5f, 0.25f, 0.15f};
    tone.gain = gain;
    addTone(b, t, tone, true);
    // Has no row for ratio 1, because the tone above already supplies the fundamental. These
    // partials fade on their own, whatever the note's length, giving the tine-like strike.
    addPartials(b, t, hz, {{2.0f, 0.3f, 0.5f}, {3.0f, 0.12f, 0.25f}, {7.0f, 0.05f, 0.06f}}, gain, true);
}

void accordion(Buffer& b, double t, float hz, float seconds, float gain) {
    // Musette: three reeds slightly out of tune with each other, so they beat.
    Tone reed;
    reed.wave = Wave::Square;
    reed.gate = seconds;
    reed.env = {0.03f, 0.2f, 0.85f, 0.07f};
    reed.lowpassHz = 2600.0f;
    reed.gain = gain * 0.45f;
    // At 440 Hz the reeds sound at 440, 442 and 438.3 Hz, so the outer two beat against the middle
    // one about twice a second.
    for (float detune : {1.0f, 1.0045f, 0.9962f}) {
        reed.hz = hz * detune;
        addTone(b, t, reed, true);
    }
    Tone octave = reed;
    octave.wave = Wave::Saw;
    octave.hz = hz * 2.0f;
    octave.gain = gain * 0.12f;
    addTone(b, t, octave, true);
}

// The fast fall from 140 to 48 Hz makes the beater's knock and the drum's body out of a single
// sine.
void kick(Buffer& b, double t, float v) {
    Tone tone;
    tone.hz = 140.0f;
    tone.endHz = 48.0f;
    tone.glide = 0.08f;
    tone.gate = 0.16f;
    tone.env = {0.002f, 0.12f, 0.0f, 0.08f};
    tone.gain = v;
    addTone(b, t, tone, true);
}

void snare(Buffer& b, double t, float v) {
    // Milliseconds are added to the seed, so hits at different times do not repeat the same noise,
    // while the same score still renders the same samples. The other noise drums that seed from
    // `t` follow this pattern.
    Buffer n = noiseBurst(0.16, 301u + uint32_t(t * 1000), {0.001f, 0.05f, 0.0f, 0.04f}, 0.08f);
    bandpass(n, 2000.0f, 0.8f);
    mixInto(b, n, t, v * 0.8f, true);
    Tone body;
    body.hz = 210.0f;
    body.endHz = 170.0f;
    body.gate = 0.05f;
    body.env = {0.001f, 0.03f, 0.0f, 0.03f};
    body.gain = v * 0.35f;
    addTone(b, t, body, true);
}

void hat(Buffer& b, double t, float v) {
    Buffer n = noiseBurst(0.06, 311u + uint32_t(t * 1000), {0.001f, 0.012f, 0.0f, 0.02f}, 0.02f);
    highpass(n, 7500.0f);
    mixInto(b, n, t, v * 0.5f, true);
}

void shaker(Buffer& b, double t, float v) {
    Buffer n = noiseBurst(0.09, 321u + uint32_t(t * 1000), {0.012f, 0.025f, 0.0f, 0.03f}, 0.03f);
    bandpass(n, 6000.0f, 1.2f);
    mixInto(b, n, t, v * 0.6f, true);
}

void darbukaDoum(Buffer& b, double t, float v) {
    Tone tone;
    tone.hz = 110.0f;
    tone.endHz = 78.0f;
    tone.glide = 0.1f;
    tone.gate = 0.25f;
    tone.env = {0.002f, 0.18f, 0.0f, 0.1f};
    tone.gain = v;
    addTone(b, t, tone, true);
}

void darbukaTek(Buffer& b, double t, float v) {
    Buffer n = noiseBurst(0.06, 331u + uint32_t(t * 1000), {0.0005f, 0.012f, 0.0f, 0.02f}, 0.02f);
    bandpass(n, 3200.0f, 1.5f);
    mixInto(b, n, t, v * 0.9f, true);
    // The short ring of the skin, over the noise of the finger's snap. darbukaDoum(), the low
    // stroke, is a tone without noise, so the two strokes are easy to tell apart.
    addPartials(b, t, 440.0f, {{1.0f, 1.0f, 0.07f}, {1.6f, 0.5f, 0.05f}}, v * 0.35f, true);
}

void tambourine(Buffer& b, double t, float v) {
    Buffer n = noiseBurst(0.2, 341u + uint32_t(t * 1000), {0.002f, 0.06f, 0.0f, 0.08f}, 0.08f);
    highpass(n, 6000.0f);
    // Lifts the region around 8500 Hz, where the jingles ring above the plain hiss.
    Biquad::peaking(8500.0f, 4.0f, 9.0f).process(n);
    mixInto(b, n, t, v * 0.35f, true);
}

void congaOpen(Buffer& b, double t, float hz, float v) {
    Tone tone;
    // Starts 8 percent sharp and settles in 0.03 s, as a struck skin does while it is stretched.
    tone.hz = hz * 1.08f;
    tone.endHz = hz;
    tone.glide = 0.03f;
    tone.gate = 0.16f;
    tone.env = {0.002f, 0.09f, 0.0f, 0.06f};
    tone.gain = v * 0.8f;
    addTone(b, t, tone, true);
    click(b, t, 1500.0f, v * 0.15f, 351u + uint32_t(t * 1000));
}

void clave(Buffer& b, double t, float v) {
    addPartials(b, t, 2500.0f, {{1.0f, 1.0f, 0.07f}, {2.2f, 0.2f, 0.03f}}, v * 0.45f, true);
}

void cowbell(Buffer& b, double t, float v) {
    Tone tone;
    tone.wave = Wave::Square;
    tone.gate = 0.05f;
    tone.env = {0.001f, 0.05f, 0.0f, 0.07f};
    tone.lowpassHz = 3500.0f;
    tone.gain = v * 0.12f;
    // The two pitches are about a fifth apart but not quite in tune (845 / 562 = 1.504), which
    // gives the bell its hollow clank.
    for (float hz : {562.0f, 845.0f}) {
        tone.hz = hz;
        addTone(b, t, tone, true);
    }
}

// Six ticks 16 ms apart form one scrape. The seeds depend on the tick and not on the time, so each
// scrape has the same grain.
void guiro(Buffer& b, double t, float v) {
    for (int i = 0; i < 6; ++i) {
        Buffer n = noiseBurst(0.02, 361u + uint32_t(i), {0.0005f, 0.004f, 0.0f, 0.004f}, 0.006f);
        bandpass(n, 3800.0f, 2.0f);
        mixInto(b, n, t + 0.016 * i, v * 0.35f, true);
    }
}

void brush(Buffer& b, double t, float v) {
    Buffer n = noiseBurst(0.2, 371u + uint32_t(t * 1000), {0.02f, 0.06f, 0.0f, 0.06f}, 0.08f);
    bandpass(n, 4000.0f, 0.7f);
    mixInto(b, n, t, v * 0.35f, true);
}

// Mixes a finished loop: room, no rumble, and a steady loudness; seamless because every stage wraps.
Buffer finishLoop(Buffer mix, float reverbWet) {
    // Reverb and filter both carry sound forward in time. Run once from a silent start, the
    // beginning would be dry and the last bar's tail would be lost at the seam; the looped run
    // gives the start the ringing of the end.
    processLooped(mix, [reverbWet](Buffer& b) {
        reverb(b, 0.8f, 0.35f, reverbWet);
        highpass(b, 30.0f);
    });
    // Driven past full scale on purpose, so that the limiter has peaks to round and the quieter
    // parts come up relative to them; the second normalize() then brings the result back under
    // full scale.
    normalize(mix, 1.15f);
    softLimit(mix, 0.6f);
    normalize(mix, 0.85f);
    return mix;
}

// Main menu: a bright, welcoming tune in F major on marimba over a soft band.
Buffer mainMenuTrack() {
    // Eight chords make eight bars: 0.6 s * 4 * 8 = 19.2 s. The melody below has 64 steps, eight
    // to a bar, to match.
    const Song song = makeSong(100.0f, 4, "F Am Bb C Dm Am Bb C");
    Buffer b = silence(song.length());
    playMelody(b, song, 8,
               "A4 _ C5 _ F5 _ E5 D5 | C5 _ _ _ A4 _ . . | D5 _ Bb4 D5 F5 _ E5 D5 | C5 _ _ _ G4 _ . . |"
               "F5 _ E5 D5 A5 _ G5 F5 | E5 _ C5 _ A4 _ C5 _ | D5 _ F5 _ Bb5 _ A5 G5 | E5 _ _ _ G5 _ E5 _",
               [](Buffer& o, double t, float hz, float, float v) {
                   marimba(o, t, hz, 0.5f * v, true);
                   marimba(o, t, hz * 2.0f, 0.12f * v, true);
               });
    playChordPattern(b, song, 8, "R t1 t2 t3 t4 t2 t3 t1", 1,
                     [](Buffer& o, double t, float hz, float, float v) { glock(o, t, hz, 0.07f * v, true); });
    playChordPattern(b, song, 1, "C", 0, [](Buffer& o, double t, float hz, float s, float v) {
        padNote(o, t, hz, s, 0.07f * v);
    });
    playChordPattern(b, song, 8, "R _ _ 5 _ _ R 8", -1, [](Buffer& o, double t, float hz, float s, float v) {
        bassNote(o, t, hz, s, 0.35f * v);
    });
    playDrums(b, song, "x.......x.o.....", 16, [](Buffer& o, double t, float v) { kick(o, t, 0.55f * v); });
    playDrums(b, song, "....x.......x...", 16, [](Buffer& o, double t, float v) { snare(o, t, 0.2f * v); });
    playDrums(b, song, "o-o-o-o-o-o-o-o-", 16, [](Buffer& o, double t, float v) { shaker(o, t, 0.25f * v); });
    playDrums(b, song, "..o...o...o...o.", 16, [](Buffer& o, double t, float v) { hat(o, t, 0.3f * v); });
    return finishLoop(std::move(b), 0.25f);
}

// Level map: an airy flute over harp arpeggios in G, unhurried.
Buffer levelMapTrack() {
    const Song song = makeSong(92.0f, 4, "Cmaj7 D Bm7 Em7 Am7 D G Gsus4");
    Buffer b = silence(song.length());
    // Flute and harp draw from one counter, captured by reference, so no two of their notes share
    // a seed. The calls come in a fixed order, which keeps the track the same each time it is
    // composed.
    uint32_t seed = 400;
    playMelody(b, song, 8,
               "G5 _ _ _ E5 _ B4 _ | A5 _ F#5 _ D5 _ E5 F#5 | F#5 _ _ _ D5 _ B4 _ | G5 _ F#5 E5 B4 _ _ _ |"
               "E5 _ A5 _ C6 _ B5 A5 | F#5 _ _ _ A5 _ D5 _ | G5 _ _ _ D5 _ B4 _ | C5 _ B4 _ A4 _ D5 _",
               [&seed](Buffer& o, double t, float hz, float s, float v) {
                   flute(o, t, hz, s * 0.95f, 0.3f * v, ++seed, true);
               });
    playChordPattern(b, song, 8, "R t1 t2 t3 t4 t3 t2 t1", 1,
                     [&seed](Buffer& o, double t, float hz, float, float v) {
                         addPluck(o, t, hz, 1.2f, 0.55f, 0.22f * v, ++seed, true);
                     });
    playChordPattern(b, song, 1, "C", 0, [](Buffer& o, double t, float hz, float s, float v) {
        padNote(o, t, hz, s, 0.05f * v);
    });
    playChordPattern(b, song, 4, "R _ 5 _", -1, [](Buffer& o, double t, float hz, float s, float v) {
        bassNote(o, t, hz, s, 0.3f * v);
    });
    playDrums(b, song, "x.........x.....", 16, [](Buffer& o, double t, float v) { kick(o, t, 0.4f * v); });
    playDrums(b, song, "....o.......o...", 16, [](Buffer& o, double t, float v) { clave(o, t, 0.35f * v); });
    playDrums(b, song, "-.o.-.o.-.o.-.o.", 16, [](Buffer& o, double t, float v) { shaker(o, t, 0.2f * v); });
    return finishLoop(std::move(b), 0.3f);
}

// Table 1, the spice street: an oud-like pluck in the D hijaz mode over darbuka and a drone.
Buffer streetMarketTrack() {
    const Song song = makeSong(104.0f, 4, "D Eb D Cm Gm Cm Eb D");
    Buffer b = silence(song.length());
    uint32_t seed = 500;
    const char* melody =
        "A4 _ D5 _ Eb5 D5 F#5 _ | G5 _ F#5 Eb5 D5 _ Eb5 _ | F#5 _ D5 _ A4 _ . A4 | C5 _ Bb4 A4 G4 _ A4 Bb4 |"
        "G5 _ F#5 G5 A5 _ G5 F#5 | G5 _ Eb5 _ C5 _ D5 Eb5 | G5 F#5 Eb5 D5 Eb5 _ Bb4 _ | A4 Bb4 A4 G4 F#4 _ "
        "D4 _";
    playMelody(b, song, 8, melody, [&seed](Buffer& o, double t, float hz, float s, float v) {
        addPluck(o, t, hz, std::max(0.5f, s + 0.25f), 0.55f, 0.5f * v, ++seed, true);
        // Longer notes are struck again halfway, more softly, as a plucked string would otherwise
        // die early. At this tempo a step is 0.29 s, so a note of two steps (0.58 s) gets the
        // second stroke and a single step does not.
        if (s >= 0.5f) addPluck(o, t + s * 0.5, hz, s * 0.5f + 0.2f, 0.45f, 0.25f * v, ++seed, true);
    });
    // A reed doubling an octave below on the second half, for warmth.
    const char* secondHalf = ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
                             "G5 _ F#5 G5 A5 _ G5 F#5 | G5 _ Eb5 _ C5 _ D5 Eb5 | G5 F#5 Eb5 D5 Eb5 _ Bb4 _ | "
                             "A4 Bb4 A4 G4 F#4 _ D4 _";
    // The reed plays the last four bars of `melody`, written out a second time after four bars of
    // rests; a change to that half of the tune must be made in both strings to keep them together.
    playMelody(b, song, 8, secondHalf, [](Buffer& o, double t, float hz, float s, float v) {
        accordion(o, t, hz * 0.5f, s * 0.95f, 0.12f * v);
    });
    Tone drone;
    drone.wave = Wave::Saw;
    drone.gate = float(song.length());
    // No attack and no release, with full sustain over a gate as long as the loop, so the drone
    // does not swell or dip at the seam.
    drone.env = {0.0f, 1.0f, 1.0f, 0.0f};
    drone.lowpassHz = 700.0f;
    drone.detuneCents = 8.0f;
    drone.gain = 0.06f;
    // D and A, the root and fifth of the mode, which fit under the chords without following them.
    for (int n : {38, 45}) {
        drone.hz = midiToHz(float(n));
        addTone(b, 0.0, drone, true);
    }
    playChordPattern(b, song, 8, "R _ . R 5 _ R _", -1,
                     [&seed](Buffer& o, double t, float hz, float s, float v) {
                         addPluck(o, t, hz, s + 0.15f, 0.35f, 0.45f * v, ++seed, true);
                     });
    playDrums(b, song, "x.......x.......", 16,
              [](Buffer& o, double t, float v) { darbukaDoum(o, t, 0.42f * v); });
    playDrums(b, song, "..x...x.....x.-o", 16,
              [](Buffer& o, double t, float v) { darbukaTek(o, t, 0.5f * v); });
    playDrums(b, song, "-.-.o.-.-.-.o.-.", 16,
              [](Buffer& o, double t, float v) { tambourine(o, t, 0.5f * v); });
    return finishLoop(std::move(b), 0.22f);
}

// Table 2, the seaside bistro: a musette waltz on accordion with oom-pah-pah.
Buffer seasideBistroTrack() {
    // Sixteen bars of three beats at 0.375 s a beat, so the loop lasts 18 s.
    const Song song = makeSong(160.0f, 3, "G G Am D7 D7 D7 G G G7 C C Cm G D7 G D7");
    Buffer b = silence(song.length());
    playMelody(
        b, song, 6,
        "B4 _ D5 _ G5 _ | B5 _ _ _ A5 G5 | A5 _ G5 _ E5 _ | F#5 _ _ _ D5 _ |"
        "C5 _ D5 _ F#5 _ | A5 _ _ _ G5 F#5 | G5 _ D5 _ B4 _ | G4 _ _ _ B4 D5 |"
        "F5 _ D5 _ B4 _ | C5 _ E5 _ G5 _ | E5 _ _ _ D5 C5 | Eb5 _ _ _ C5 _ |"
        "B4 _ D5 _ G5 _ | A5 _ F#5 _ C5 _ | B4 _ _ _ G4 _ | A5 _ F#5 _ D5 _",
        [](Buffer& o, double t, float hz, float s, float v) { accordion(o, t, hz, s * 0.92f, 0.3f * v); });
    // Oom: the bass alternates root and fifth; pah-pah: short chords.
    playChordPattern(b, song, 3, "R . . 5 . .", -1, [](Buffer& o, double t, float hz, float s, float v) {
        bassNote(o, t, hz, s * 0.7f, 0.45f * v);
    });
    playChordPattern(b, song, 3, ". C C", 0, [](Buffer& o, double t, float hz, float s, float v) {
        // Less than half the step is sounded, which keeps the two off-beat chords short and light
        // against the bass.
        accordion(o, t, hz * 2.0f, s * 0.45f, 0.07f * v);
    });
    playDrums(b, song, "xoo", 3, [](Buffer& o, double t, float v) { brush(o, t, 0.4f * v); });
    // Eight bars of rests hold the bells back until the ninth bar, so the second half of the waltz
    // opens up.
    playMelody(b, song, 6,
               ". . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . |"
               ". . . . . . | . . . . . . | D6 _ _ _ . . | E6 _ _ _ . . | G6 _ _ _ . . | Eb6 _ _ _ . . |"
               "D6 _ _ _ . . | C6 _ _ _ . . | B5 _ _ _ . . | . . . . . .",
               [](Buffer& o, double t, float hz, float, float v) { glock(o, t, hz, 0.08f * v, true); });
    return finishLoop(std::move(b), 0.28f);
}

// Table 3, the fiesta: a son groove with clave, congas, montuno piano and a brassy tune.
Buffer fiestaTrack() {
    const Song song = makeSong(120.0f, 4, "C F G F C F G C Am F G7 G7");
    Buffer b = silence(song.length());
    const char* tune =
        "C5 _ E5 G5 _ E5 G5 _ | A5 _ _ G5 F5 _ C5 _ | B4 _ D5 G5 _ F5 D5 _ | C5 _ A4 _ C5 _ . . |"
        "E5 _ G5 C6 _ B5 G5 _ | A5 _ _ G5 A5 _ C6 _ | B5 _ A5 G5 _ F5 D5 _ | C5 _ _ _ . . G4 _ |"
        "A4 _ C5 E5 _ A5 _ . | A5 _ G5 F5 _ C5 A4 _ | B4 _ D5 F5 _ G5 _ F5 | D5 _ B4 _ G4 _ . .";
    playMelody(b, song, 8, tune, [](Buffer& o, double t, float hz, float s, float v) {
        brass(o, t, hz, s * 0.85f, 0.2f * v, true);
        marimba(o, t, hz * 2.0f, 0.18f * v, true);
    });
    playChordPattern(b, song, 8, "C . C C . C . C", 1, [](Buffer& o, double t, float hz, float, float v) {
        ePiano(o, t, hz, 0.14f, 0.07f * v);
    });
    // Beat one is left empty: the fifth comes on the second half of beat two and the root on beat
    // four, which pushes the rhythm forward while the kick marks the downbeat.
    playChordPattern(b, song, 8, ". . . 5 _ _ R _", -1, [](Buffer& o, double t, float hz, float s, float v) {
        bassNote(o, t, hz, s, 0.33f * v);
    });
    // Two bars long: two strokes in the first and three in the second, the son clave the other
    // parts lean on.
    playDrums(b, song, "....x...x.......x.....x.....x...", 16,
              [](Buffer& o, double t, float v) { clave(o, t, 0.7f * v); });
    playDrums(b, song, "-...x.-.-...x.oo", 16,
              [](Buffer& o, double t, float v) { congaOpen(o, t, 330.0f, 0.6f * v); });
    playDrums(b, song, "..............x.", 16,
              [](Buffer& o, double t, float v) { congaOpen(o, t, 220.0f, 0.6f * v); });
    playDrums(b, song, "x...o...x...o...", 16, [](Buffer& o, double t, float v) { cowbell(o, t, 0.6f * v); });
    playDrums(b, song, "x.......x.......", 16, [](Buffer& o, double t, float v) { kick(o, t, 0.4f * v); });
    playDrums(b, song, "o-o-o-o-o-o-o-o-", 16, [](Buffer& o, double t, float v) { shaker(o, t, 0.3f * v); });
    playDrums(b, song, "x.......o.......", 16, [](Buffer& o, double t, float v) { guiro(o, t, 0.5f * v); });
    return finishLoop(std::move(b), 0.2f);
}

// Loudness targets, one per family (LUFS of the loudest short window). Taps sit well above the kitchen
// loops, voices and kitchen noises a little under the interface, stingers on top.
const LoudnessFamily kTap{"tap", -13.0, 0.1};
// The fields are a name, a target and a measuring window in seconds. Short sounds use 0.1 s,
// because in a 0.4 s window a tap would be averaged with silence and measure too quiet.
const LoudnessFamily kInterface{"interface", -15.0, 0.4};
const LoudnessFamily kCoin{"coin", -15.0, 0.4};
const LoudnessFamily kVoice{"voice", -16.0, 0.4};
const LoudnessFamily kStinger{"stinger", -14.0, 0.4};
const LoudnessFamily kKitchen{"kitchen", -18.0, 0.4};
// The serve and the customer taking the dish sound in one frame with a happy voice: together they are one
// event, each a little under the interface so the three sum to about a stinger's loudness.
const LoudnessFamily kServed{"served", -18.0, 0.1};

struct EffectRecipe {
    const char* field;
    // A reference to one of the constants above, not a copy, so it stays good after the recipe
    // itself is gone.
    const LoudnessFamily& family;
    std::vector<std::function<Buffer()>> variants;
    double peakDbfs = kClipPeakDbfs; // lower for clips that sound together (a served dish)
};

// A served dish plays the serve, the customer taking it and a happy voice in one frame, and the coins as the
// customer leaves while the voice still sounds: their peaks stay this far down so the lot, over a kitchen
// loop, barely touches the mix's limiter.
constexpr double kServedDishPeakDbfs = -12.0; // the serve and the taking
constexpr double kCustomerPeakDbfs = -9.0;    // the happy voice and the coins

// Drops the silence an effect's tail leaves after it has died away (keeping a short, faded margin).
void trimTail(Buffer& b) {
    const float floor = peakOf(b) * 0.001f; // -60 dB under the peak
    // The end moves back to the last sample above the floor. In a silent buffer the floor is 0 and
    // each sample counts as tail, leaving just the 10 ms margin.
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) <= floor)
        --end;
    const size_t margin = size_t(samplesFor(0.01));
    // This only shortens. A clip that is loud up to its end is left as it is, with the fade
    // finish() gave it.
    if (end + margin < b.size()) {
        b.resize(end + margin);
        fade(b, 0.0f, 0.01f);
    }
}

// Brings the loudest window to the family's target. A spiky clip (a click, a coin's ping) whose peak would
// pass the clip ceiling first has its few highest peaks rounded off, by at most a few dB, the way a
// mastering limiter would; past that it stays a little under its target rather than distort.
void levelEffect(Buffer& b, const LoudnessFamily& family, double peakDbfs) {
    constexpr double kMostRoundedOffDb = 4.0;
    trimTail(b);
    // Decibels to sample value: -12 gives 0.251 and -9 gives 0.355.
    const float ceiling = float(std::pow(10.0, peakDbfs / 20.0));
    for (int pass = 0; pass < 2; ++pass) { // rounding peaks off lowers the loudness a little: measure again
        const float peak = peakOf(b);
        // Nothing to level in a silent clip, and the division below needs a peak above zero.
        if (peak <= 1e-6f) return;
        const double loudness = engine::audio::shortTermLoudness(b, family.windowSeconds);
        // The gain that takes the peak 4 dB past the ceiling. With a ceiling of 0.251 and a peak
        // of 0.8 it is 0.314 * 1.585 = 0.497. A clip at -14 with a target of -18 asks for 0.631,
        // so 0.497 wins and it ends up a little under its target.
        const double allowed = ceiling / peak * std::pow(10.0, kMostRoundedOffDb / 20.0);
        const float gain = float(std::min(std::pow(10.0, (family.targetLufs - loudness) / 20.0), allowed));
        // Within one percent of the wanted gain and already below the ceiling: a further pass
        // would only round the peaks again.
        if (std::fabs(gain - 1.0f) < 0.01f && peak <= ceiling) return;
        // The limiter works against full scale, so the ceiling is stretched to 1.0 first and the
        // clip is scaled back down afterwards.
        scale(b, gain / ceiling);
        softLimit(b, 0.7f);
        scale(b, ceiling);
    }
}

// Brings a loop to the music loudness and rounds off the few drum hits that would peak above
// kMusicPeakDbfs, so the effects of a busy moment sound over the loop without leaning on the mix's limiter.
void levelMusic(Buffer& b) {
    const float ceiling = float(std::pow(10.0, kMusicPeakDbfs / 20.0));
    auto level = [&b] {
        const double gain =
            std::pow(10.0, (kMusicLoudnessLufs - engine::audio::integratedLoudness(b)) / 20.0);
        // The loudness gain is held so that the peak stays at or below 0.97; the small floor
        // avoids dividing by zero for a silent loop.
        scale(b, float(std::min(gain, 0.97 / std::max(1e-6f, peakOf(b)))));
    };
    for (int pass = 0; pass < 3; ++pass) { // rounding lowers the loudness a little: level again
        level();
        // Loud enough and below the ceiling, so the remaining passes can be left out.
        if (peakOf(b) <= ceiling) return;
        scale(b, 1.0f / ceiling);
        softLimit(b, 0.7f);
        scale(b, ceiling);
    }
    // After the third rounding the loudness has dropped once more. This last call restores it and
    // is not followed by a limiter, so here loudness takes priority over the peak ceiling, with
    // 0.97 as the bound.
    level();
}

std::vector<EffectRecipe> effectRecipes() {
    // Wraps a function that takes a variant number into n functions that take nothing. `i` is
    // captured by value, because the loop variable is gone by the time they run.
    auto v = [](auto fn, int n) {
        std::vector<std::function<Buffer()>> out;
        for (int i = 0; i < n; ++i)
            out.push_back([fn, i] { return fn(i); });
        return out;
    };
    auto one = [](Buffer (*fn)()) { return std::vector<std::function<Buffer()>>{fn}; };
    // The two phrases become the two variants, so a male and a female field can share phrases and
    // differ just in the scale.
    auto voices = [](Buffer (*a)(VoiceScale), Buffer (*b)(VoiceScale), VoiceScale s) {
        return std::vector<std::function<Buffer()>>{[a, s] { return a(s); }, [b, s] { return b(s); }};
    };
    // The first column is the key under which SoundBank::effects files the clips. It must match,
    // letter for letter, what callers ask for, odd spellings included, since a lookup that finds
    // nothing returns an empty list. The row order is also the order in which wantEffects() queues
    // them.
    return {
        {"buttons", kTap, v(button, 3)},
        {"popUp", kInterface, v(popUp, 2)},
        {"popDown", kInterface, v(popDown, 2)},
        {"levelComplete", kStinger, one(levelComplete)},
        {"levelFail", kStinger, one(levelFail)},
        {"coinsAdd", kCoin, v(coinsAdd, 2), kCustomerPeakDbfs},
        {"coinsSubtract", kCoin, one(coinsSubtract)},
        {"coinsCount", kCoin, one(coinsCount)},
        {"coinsThrough", kCoin, one(coinsThrough)},
        {"coins_reward", kCoin, one(coinsReward)},
        {"sparckles", kStinger, v(sparkles, 2)},
        {"itemUnlock", kStinger, one(itemUnlock)},
        {"upgradeItem", kStinger, one(upgradeItem)},
        {"powerUpActive", kStinger, one(powerUpActive)},
        {"comboActive", kStinger, one(comboActive)},
        {"maleWaiting", kVoice, voices(hmmQuestion, ehHmQuestion, kMale)},
        {"femaleWaiting", kVoice, voices(hmmQuestion, ehHmQuestion, kFemale)},
        {"maleHappy", kVoice, voices(yay, wooHoo, kMale), kCustomerPeakDbfs},
        {"femaleHappy", kVoice, voices(yay, wooHoo, kFemale), kCustomerPeakDbfs},
        {"maleAngry", kVoice, voices(hmph, ugh, kMale)},
        {"femaleAngry", kVoice, voices(hmph, ugh, kFemale)},
        {"wrongPick", kTap, one(wrongPick)},
        {"orderServe", kServed, one(orderServe), kServedDishPeakDbfs},
        {"itemRecieve", kServed, one(itemRecieve), kServedDishPeakDbfs},
        {"itemThrow", kKitchen, one(itemThrow)},
        {"itemTap", kTap, one(itemTap)},
        {"nope", kTap, one(nope)},
        {"itemCook", kKitchen, one(itemCook)},
        {"boiling", kKitchen, one(boiling)},
        {"grilling", kKitchen, one(grilling)},
        {"placePlate", kTap, one(placePlate)},
        {"trash", kKitchen, v(trash, 2)},
        {"pouring", kKitchen, {[] { return finish(pouring(1.2, 500.0f, 1400.0f, 271), 0.6f); }}},
        {"mixSalad", kKitchen, one(mixSalad)},
        {"machinePress", kKitchen, one(machinePress)},
        {"juiceMaking", kKitchen, one(juiceMaking)},
        {"steamer", kKitchen, one(steamer)},
        {"oven", kKitchen, one(oven)},
        {"ovenDoorClose", kKitchen, one(ovenDoorClose)},
        {"ovenDoorOpen", kKitchen, one(ovenDoorOpen)},
        {"fryingComplete", kInterface, one(fryingComplete)},
        {"spining", kInterface, one(spining)},
        {"spinStoped", kStinger, one(spinStoped)},
        {"levelButtonAppear", kInterface, one(levelButtonAppear)},
        {"clock", kTap, one(clock)},
        {"customerEnter", kInterface, one(customerEnter)},
        {"customerLeave", kInterface, one(customerLeave)},
        {"cakeOrPiePlace", kTap, one(cakeOrPiePlace)},
        {"orderGoing", kInterface, one(orderGoing)},
        {"itemBurnt", kInterface, one(itemBurnt)},
        {"itemPick", kTap, one(itemPick)},
        {"saucePouring", kKitchen, {[] { return finish(pouring(0.7, 260.0f, 600.0f, 281), 0.6f); }}},
        {"itemPlaced", kTap, v(itemPlaced, 2)},
        {"frying", kKitchen, one(frying)},
    };
}

// One clip of the bank and how to make it.
struct ClipSlot {
    std::string name;
    // Composes and levels the clip. It may run on a worker while another slot's function runs on a
    // second one, which works because the composers keep their seeds and buffers in locals.
    std::function<Buffer()> compose;
    const char* field = nullptr; // effect field; null for music
};

// Every clip in table order: the effects, then the music loops.
std::vector<ClipSlot> clipSlots() {
    std::vector<ClipSlot> slots;
    for (EffectRecipe& recipe : effectRecipes()) {
        for (size_t i = 0; i < recipe.variants.size(); ++i) {
            // A single variant takes the plain field name, such as "levelFail"; several are
            // numbered from 1, such as "buttons_1" to "buttons_3". synthesizeClip() and the
            // exported WAV files go by these names.
            std::string name = recipe.variants.size() == 1
                                   ? recipe.field
                                   : recipe.field + std::string("_") + std::to_string(i + 1);
            // Binds to the family constant, not to the recipe, so the lambda can keep the
            // reference after the temporary recipe list is destroyed.
            const LoudnessFamily& family = recipe.family;
            slots.push_back({std::move(name),
                             [compose = std::move(recipe.variants[i]), &family, peak = recipe.peakDbfs] {
                                 Buffer b = compose();
                                 levelEffect(b, family, peak);
                                 return b;
                             },
                             recipe.field});
        }
    }
    auto loop = [](Buffer (*compose)()) {
        return [compose] {
            Buffer b = compose();
            levelMusic(b);
            return b;
        };
    };
    // The order matters here: bankOf() hands out the loops by position.
    slots.push_back({"music_mainMenu", loop(mainMenuTrack)});
    slots.push_back({"music_levelSelection", loop(levelMapTrack)});
    slots.push_back({"music_kitchen1", loop(streetMarketTrack)});
    slots.push_back({"music_kitchen2", loop(seasideBistroTrack)});
    slots.push_back({"music_kitchen3", loop(fiestaTrack)});
    return slots;
}

// Files each clip under its field, and the loops in the order clipSlots() lists them.
SoundBank bankOf(const std::vector<ClipSlot>& slots, const std::vector<engine::ClipHandle>& clips) {
    // `slots` and `clips` run in parallel, entry for entry. Variants are filed in slot order, so
    // the first in a list is variant 1, the one SoundBank::clip() returns.
    SoundBank bank;
    std::vector<engine::ClipHandle> music;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].field)
            bank.effects[slots[i].field].push_back(clips[i]);
        else
            music.push_back(clips[i]);
    }
    // at() throws if there are fewer than five loops, so a shortened list stops here and does not
    // leave an empty handle.
    bank.mainMenuMusic = music.at(0);
    bank.levelSelectionMusic = music.at(1);
    bank.gamePlayMusic = {music.at(2), music.at(3), music.at(4)};
    return bank;
}

// Synthesizes the game's clips on worker threads that start with the first wanted clip.
class ClipMaker {
  public:
    // Makes an empty clip for each slot and builds the bank from them without composing anything.
    // Handles can therefore be given out straight away, and their samples appear later behind the
    // same pointers.
    ClipMaker() {
        slots_ = clipSlots();
        std::vector<engine::ClipHandle> handles;
        for (const ClipSlot& slot : slots_) {
            Job job;
            job.clip = std::make_shared<engine::AudioClip>();
            job.clip->name = slot.name;
            job.made = std::make_shared<std::atomic<bool>>(false);
            // Clip and job share one flag: make() sets it, and a holder of the clip can read it.
            job.clip->made = job.made;
            indexOf_.emplace(job.clip.get(), jobs_.size());
            handles.push_back(job.clip);
            // Moved last, because the index and the handle above still read job.clip.
            jobs_.push_back(std::move(job));
        }
        bank_ = bankOf(slots_, handles);
    }
    ~ClipMaker() {
        {
            // Set under the lock so that a worker cannot test the condition, miss the notification
            // and then sleep on, which would leave join() waiting for ever.
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // A worker in the middle of a clip finishes it first; clips still in the queue are
        // dropped.
        for (auto& t : workers_)
            t.join();
    }

    const SoundBank& bank() const { return bank_; }

    void want(const engine::ClipHandle& clip, bool soon) {
        if (!clip) return;
        // A null handle and a clip from elsewhere, such as one made by buildSoundBank(), are
        // ignored. The map does not change after the constructor, so it is read before taking the
        // lock.
        auto it = indexOf_.find(clip.get());
        if (it == indexOf_.end()) return;
        std::lock_guard<std::mutex> lock(mutex_);
        queue(it->second, soon);
    }
    // Music is left out. The effects line up behind what is already waiting, and those already
    // queued keep their place.
    void wantEffects() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].field) queue(i, false);
    }
    void makeAllNow() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (size_t i = 0; i < slots_.size(); ++i)
            queue(i, false);
        // In this mode queue() starts no workers, so waiting on done_ could last for ever; the
        // caller makes the clips itself.
        if (onCallerThread_) {
            // makeSome() takes the same mutex, which a thread must not lock twice.
            lock.unlock();
            while (makeSome(1e9) > 0) {
            }
            return;
        }
        // Waits for the count, not for an empty queue: a clip taken off the queue may still be in
        // the making.
        done_.wait(lock, [&] { return finished_ == int(jobs_.size()); });
    }
    void useCallerThread() {
        std::lock_guard<std::mutex> lock(mutex_);
        onCallerThread_ = true;
    }
    // The caller's thread makes wanted clips, soonest first, until the budget is spent (at least one).
    int makeSome(double budgetSeconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(budgetSeconds);
        std::unique_lock<std::mutex> lock(mutex_);
        while (!pending_.empty()) {
            const size_t index = pending_.front();
            pending_.pop_front();
            // Released while composing, so other threads can queue clips meanwhile, and because
            // make() locks the mutex itself to count.
            lock.unlock();
            make(index);
            lock.lock();
            // Tested after a clip is made, so a budget of 0 still makes one. The budget can be
            // overrun by the length of one clip.
            if (std::chrono::steady_clock::now() >= until) break;
        }
        return int(pending_.size());
    }
    int synthesized() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return finished_;
    }

  private:
    struct Job {
        // The writable side of a clip that the bank hands out as read-only.
        std::shared_ptr<engine::AudioClip> clip;
        std::shared_ptr<std::atomic<bool>> made;
        // Set on the first request and not cleared afterwards, so a clip is composed once however
        // often it is wanted.
        bool queued = false;
    };
    // A few threads: the loops take tens of milliseconds each and must not hold up the effects.
    static constexpr int kWorkers = 2;

    // Under the lock.
    void queue(size_t index, bool soon) {
        Job& job = jobs_[index];
        // A repeated request changes nothing unless it is urgent and the clip is still waiting;
        // then the clip is taken out here and put back at the front below.
        if (job.queued) {
            if (!soon) return;
            auto q = std::find(pending_.begin(), pending_.end(), index);
            if (q == pending_.end()) return; // being made now, or made
            pending_.erase(q);
        }
        job.queued = true;
        // Urgent clips go to the front, so of two urgent requests the later one is made first.
        if (soon)
            pending_.push_front(index);
        else
            pending_.push_back(index);
        // The workers start with the first request, so a program that wants no clip starts no
        // threads. They wait for the mutex until the caller lets go of it.
        if (workers_.empty() && !onCallerThread_)
            for (int i = 0; i < kWorkers; ++i)
                workers_.emplace_back([this] { work(); });
        wake_.notify_one();
    }

    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
            // Checked before the queue is touched, so stopping wins over clips still waiting.
            if (stopping_) return;
            const size_t index = pending_.front();
            pending_.pop_front();
            // Without this the second worker could not take a clip while the first composes, and
            // requests would block for as long.
            lock.unlock();
            make(index);
            lock.lock();
        }
    }

    // Without the lock; takes it to count the clip.
    void make(size_t index) {
        // Needs no lock for the clip: an index enters the queue once and is taken off by one
        // thread, which then has this job to itself.
        engine::AudioClip made = toClip(slots_[index].name, slots_[index].compose());
        Job& job = jobs_[index];
        job.clip->sampleRate = made.sampleRate;
        job.clip->samples = std::move(made.samples);
        // Stored after rate and samples, with release order, so a thread that reads true with an
        // acquire load also sees the finished samples. Set any earlier, it would expose a
        // half-filled clip.
        job.made->store(true, std::memory_order_release);
        std::lock_guard<std::mutex> lock(mutex_);
        ++finished_;
        done_.notify_all();
    }

    std::vector<ClipSlot> slots_;
    // In step with slots_: the same index means the same clip in both. Neither changes size after
    // the constructor, so indexes and references into them stay good.
    std::vector<Job> jobs_;
    std::unordered_map<const engine::AudioClip*, size_t> indexOf_;
    SoundBank bank_;

    // Guards the queue, the jobs' queued flags, the count and the two switches below. The slots,
    // the index and the bank are fixed once built and are read without it.
    mutable std::mutex mutex_;
    // wake_ tells the workers of a new index or of stopping; done_ tells makeAllNow() that the
    // count has moved.
    std::condition_variable wake_, done_;
    std::deque<size_t> pending_;
    std::vector<std::thread> workers_;
    int finished_ = 0;
    bool stopping_ = false;
    bool onCallerThread_ = false;
};

ClipMaker& clipMaker() {
    // Built on the first call, once even if several threads arrive together. At program exit its
    // destructor joins the workers.
    static ClipMaker maker;
    return maker;
}

} // namespace

const LoudnessFamily& loudnessFamilyOf(const std::string& field) {
    // Kept between calls, so the table is built once. Music names and unknown fields get the
    // kitchen family.
    static const std::vector<EffectRecipe> recipes = effectRecipes();
    for (const EffectRecipe& r : recipes)
        if (field == r.field) return r.family;
    return kKitchen;
}

const std::vector<engine::ClipHandle>& SoundBank::list(const std::string& field) const {
    // Gives an unknown field something to refer to, as the function returns a reference.
    static const std::vector<engine::ClipHandle> none;
    const auto it = effects.find(field);
    return it == effects.end() ? none : it->second;
}

// The first variant, or null for a field the bank does not have.
engine::ClipHandle SoundBank::clip(const std::string& field) const {
    const auto& clips = list(field);
    return clips.empty() ? nullptr : clips.front();
}

// Effects come in the order of the container that holds them, not in table order; the five loops
// follow.
std::vector<engine::ClipHandle> SoundBank::allClips() const {
    std::vector<engine::ClipHandle> out;
    for (const auto& [field, clips] : effects)
        out.insert(out.end(), clips.begin(), clips.end());
    out.push_back(mainMenuMusic);
    out.push_back(levelSelectionMusic);
    out.insert(out.end(), gamePlayMusic.begin(), gamePlayMusic.end());
    return out;
}

// Composes a separate, complete bank and returns when it is done. Its clips are not the ones
// soundBank() hands out, so makeClip() does not know them.
SoundBank buildSoundBank() {
    const std::vector<ClipSlot> slots = clipSlots();
    // Sized in full beforehand, so each thread writes to its own element without a lock; a vector
    // that grew would move the elements under the others.
    std::vector<engine::ClipHandle> clips(slots.size());
    // Deals out the indexes one by one. A thread that draws a short clip soon comes back for the
    // next, and no index is handed out twice.
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    // hardware_concurrency() may return 0 when the number is not known, so at least one worker is
    // asked for.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i = next++; i < slots.size(); i = next++)
                clips[i] =
                    std::make_shared<const engine::AudioClip>(toClip(slots[i].name, slots[i].compose()));
        });
    // Joined before bankOf() reads the handles, and before the locals that the threads hold by
    // reference go out of scope.
    for (auto& t : pool)
        t.join();
    return bankOf(slots, clips);
}

const SoundBank& soundBank() {
    return clipMaker().bank();
}

void makeClip(const engine::ClipHandle& clip, bool soon) {
    clipMaker().want(clip, soon);
}

void makeEveryEffect() {
    clipMaker().wantEffects();
}

// Blocks until the last clip, music included, has been made.
void makeEveryClipNow() {
    clipMaker().makeAllNow();
}

// Composes afresh on each call, on the calling thread, and leaves the shared bank untouched. An
// unknown name gives an empty clip.
engine::AudioClip synthesizeClip(const std::string& name) {
    for (const ClipSlot& slot : clipSlots())
        if (slot.name == name) return toClip(slot.name, slot.compose());
    return engine::AudioClip{};
}

// Belongs before the first wanted clip: workers that are already running are not stopped by it.
void synthesizeOnCallerThread() {
    clipMaker().useCallerThread();
}

// Returns how many clips are still waiting, so a caller can repeat it, for instance once per
// frame, until it gives 0.
int makeWantedClips(double budgetSeconds) {
    return clipMaker().makeSome(budgetSeconds);
}

int synthesizedClipCount() {
    return clipMaker().synthesized();
}

bool exportAllClipsAsWav(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return false;
    // Comes before the writing, because a clip that has not been made yet holds no samples.
    makeEveryClipNow();
    bool ok = true;
    // writeWav() stands to the left of `&& ok`, so one failed file does not keep the others from
    // being written; the result still reports it.
    for (const auto& clip : soundBank().allClips())
        ok = writeWav((std::filesystem::path(dir) / (clip->name + ".wav")).string(), *clip) && ok;
    return ok;
}
