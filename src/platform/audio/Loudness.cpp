/*
 * Turns sample buffers into loudness and spectrum figures. The loudness functions share one path:
 * weight a copy of the samples, average the squares over overlapping windows, then either convert
 * to dB and take the loudest, or gate and average. Averaging is done on powers and converted to dB
 * afterwards. The phone figures take one measurement twice, on the original and on a high-passed
 * copy, and subtract.
 */
#include "platform/audio/Loudness.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {

constexpr double kSilence = -120.0;

// The two stages of the K-weighting curve.
synth::Buffer kWeighted(const synth::Buffer& in) {
    synth::Buffer out = in;
    // The filters carry state from sample to sample, so they are built anew for each buffer and
    // run over it in order.
    synth::Biquad shelf = synth::Biquad::highShelf(1681.97f, 0.7072f, 4.0f);
    synth::Biquad lowCut = synth::Biquad::highpass(38.14f, 0.5003f);
    for (float& s : out)
        s = lowCut.process(shelf.process(s));
    return out;
}

synth::Buffer throughPhoneSpeaker(const synth::Buffer& samples) {
    synth::Buffer speaker = samples;
    synth::highpass(speaker, 300.0f);
    return speaker;
}

double toLufs(double meanSquare) {
    // A mean square of 0.5 gives -0.691 - 3.01, about -3.70. The floor keeps log10 away from zero.
    return meanSquare > 1e-12 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilence;
}

// Mean square of every window of `window` samples, stepped by `hop`.
std::vector<double> windowMeanSquares(const synth::Buffer& weighted, size_t window, size_t hop) {
    std::vector<double> out;
    const size_t n = weighted.size();
    if (n == 0) return out;
    if (n <= window) {
        double sum = 0;
        for (float s : weighted)
            sum += double(s) * s;
        out.push_back(sum / double(n));
        return out;
    }
    // Running sums make each window one subtraction, however much the windows overlap. With 11
    // samples, a window of 4 and a hop of 2, windows start at 0, 2, 4 and 6, and the last sample
    // falls in none.
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + double(weighted[i]) * weighted[i];
    for (size_t start = 0; start + window <= n; start += hop)
        out.push_back((prefix[start + window] - prefix[start]) / double(window));
    return out;
}

std::vector<double> meanSquares(const synth::Buffer& samples, double windowSeconds) {
    const size_t window = std::max<size_t>(1, size_t(synth::samplesFor(windowSeconds)));
    // A window under 10 samples would give a hop of 0 and an endless loop in windowMeanSquares,
    // hence the minimum of 1.
    return windowMeanSquares(kWeighted(samples), window, std::max<size_t>(1, window / 10));
}

} // namespace

std::vector<double> windowLoudness(const synth::Buffer& samples, double windowSeconds) {
    std::vector<double> out;
    for (double ms : meanSquares(samples, windowSeconds))
        out.push_back(toLufs(ms));
    return out;
}

double shortTermLoudness(const synth::Buffer& samples, double windowSeconds) {
    const std::vector<double> all = windowLoudness(samples, windowSeconds);
    return all.empty() ? kSilence : *std::max_element(all.begin(), all.end());
}

double integratedLoudness(const synth::Buffer& samples) {
    const std::vector<double> all = meanSquares(samples, 0.4);
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double ms : all)
            if (toLufs(ms) > gate) {
                sum += ms;
                ++count;
            }
        return count > 0 ? sum / count : 0.0;
    };
    // Windows at -20 and -50 average to about -23 here, so the second gate sits at -33, drops the
    // -50 one and the result is -20.
    const double ungated = toLufs(gatedMean(-70.0));
    return toLufs(gatedMean(ungated - 10.0));
}

double phoneSpeakerLoss(const synth::Buffer& samples, double windowSeconds) {
    // Each side picks its own loudest window, so the two may come from different moments of the
    // clip.
    return shortTermLoudness(samples, windowSeconds) -
           shortTermLoudness(throughPhoneSpeaker(samples), windowSeconds);
}

double phoneSpeakerProgrammeLoss(const synth::Buffer& samples) {
    return integratedLoudness(samples) - integratedLoudness(throughPhoneSpeaker(samples));
}

double phoneSpeakerRmsLoss(const synth::Buffer& samples) {
    return dbfs(synth::rmsOf(samples)) - dbfs(synth::rmsOf(throughPhoneSpeaker(samples)));
}

std::vector<double> bandSpectrum(const synth::Buffer& samples) {
    std::vector<double> bands;
    for (double hz = 63.0; hz <= 12600.0; hz *= std::pow(2.0, 1.0 / 3.0)) {
        synth::Biquad band = synth::Biquad::bandpass(float(hz), 4.32f); // a third of an octave wide
        // Energy is summed, not averaged, so a steady sound twice as long reads about 3 dB higher.
        double energy = 0;
        for (float s : samples) {
            const float y = band.process(s);
            energy += double(y) * y;
        }
        bands.push_back(10.0 * std::log10(energy + 1e-12));
    }
    return bands;
}

double spectralSimilarity(const synth::Buffer& a, const synth::Buffer& b) {
    // On band powers, not on dB: where the energy sits matters, not the shape of the quiet bands.
    std::vector<double> x = bandSpectrum(a), y = bandSpectrum(b);
    for (double& v : x)
        v = std::pow(10.0, v / 10.0);
    for (double& v : y)
        v = std::pow(10.0, v / 10.0);
    const double n = double(x.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        mx += x[i] / n;
        my += y[i] / n;
    }
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // Removing the means and dividing by both spreads cancels overall level, so a louder copy of a
    // sound still scores about 1. A zero spread would divide by zero and returns 1 instead.
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 1.0;
}

double dbfs(float amplitude) {
    // The sign is dropped, so 0.5 and -0.5 both give about -6.02.
    return std::fabs(amplitude) > 1e-9f ? 20.0 * std::log10(std::fabs(amplitude)) : kSilence;
}

} // namespace engine::audio
