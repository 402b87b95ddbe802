#pragma once
// How loud a sound is to a listener, not how high its peaks are: K-weighted mean square (the broadcast
// loudness curve: a gentle treble lift and a low cut) over sliding windows, in LUFS. Used to level the
// synthesized clips against one another and to check what a small phone speaker keeps of them.
#include <vector>

#include "platform/audio/Synth.h"

namespace engine::audio {

// Loudness of every `windowSeconds` window, stepped by a tenth of the window; a clip shorter than one
// window gives one value for its whole length. Silence reads as -120.
std::vector<double> windowLoudness(const synth::Buffer& samples, double windowSeconds);

// The loudest short window: what a listener hears of a short effect. Clicks and taps use 0.1 s windows,
// longer effects 0.4 s.
double shortTermLoudness(const synth::Buffer& samples, double windowSeconds = 0.4);

// Gated loudness of a whole programme (music): 0.4 s windows, an absolute gate at -70 and a relative one
// 10 below the ungated mean.
double integratedLoudness(const synth::Buffer& samples);

// How many dB of loudness are lost when only what passes a 300 Hz high-pass is heard (a phone speaker).
double phoneSpeakerLoss(const synth::Buffer& samples, double windowSeconds = 0.4);
// The same for a programme (music): integrated loudness with and without what the high-pass takes away.
double phoneSpeakerProgrammeLoss(const synth::Buffer& samples);
// How many dB of plain RMS (unweighted energy) the same high-pass takes away: the body a phone cannot play.
double phoneSpeakerRmsLoss(const synth::Buffer& samples);

// Energy in each third-octave band from 63 Hz to 12.5 kHz, in dB: the colour of a sound.
std::vector<double> bandSpectrum(const synth::Buffer& samples);

// How alike two sounds' colours are: the correlation of their band powers, 1 for the same spectrum.
double spectralSimilarity(const synth::Buffer& a, const synth::Buffer& b);

// The level of a sample value in dB full scale.
double dbfs(float amplitude);

} // namespace engine::audio
