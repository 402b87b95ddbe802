/*
 * Runs the audio helpers on small in-memory buffers and checks the samples they leave behind. One
 * test follows an echo round the end of a loop, one pins the limiter's range, and one measures the
 * pitch of a plucked string by autocorrelation.
 */
#include "platform/audio/Synth.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine::synth;

namespace {

TEST(SynthTest, LoopedEffectsCarryTheTailIntoTheStart) {
    Buffer loop = silence(1.0);
    const size_t n = loop.size();
    loop[n - 100] = 1.0f;
    // The delay is 200 samples, so the beat at n - 100 echoes at n + 100, which wraps round to
    // index 100 at half strength.
    processLooped(loop, [](Buffer& b) { echo(b, 200.0f / kSampleRate, 0.0f, 0.5f); });
    EXPECT_NEAR(loop[100], 0.5f, 1e-6f) << "the echo of the last beat sounds at the top of the loop";
    EXPECT_NEAR(loop[n - 100], 1.0f, 1e-6f);
}

TEST(SynthTest, SoftLimitBendsOnlyWhatIsAboveTheThreshold) {
    struct Case {
        float in;
        float low, high; // expected range of the result
    };
    const Case cases[] = {{0.3f, 0.3f, 0.3f},
                          {-0.5f, -0.5f, -0.5f},
                          {0.9f, 0.6f, 0.9f},
                          {5.0f, 0.6f, 1.0f},
                          {-40.0f, -1.0f, -0.6f}};
    for (const Case& c : cases) {
        Buffer b{c.in};
        softLimit(b, 0.6f);
        EXPECT_GE(b[0], c.low) << c.in;
        EXPECT_LE(b[0], c.high) << c.in;
        EXPECT_LE(std::fabs(b[0]), 1.0f) << c.in;
    }
}

// The period with the strongest self-similarity, in Hz.
float pitchOf(const Buffer& b, size_t from, size_t length) {
    int best = 0;
    double bestScore = -1e30;
    // Reads up to index from + length + 998, so the buffer must reach past that. Whole-sample lags
    // make the measured pitch slightly coarse, hence the 1.2 percent tolerance below.
    for (int lag = 20; lag < 1000; ++lag) {
        double score = 0.0;
        for (size_t i = from; i < from + length; ++i)
            score += double(b[i]) * b[i + size_t(lag)];
        if (score > bestScore) bestScore = score, best = lag;
    }
    return float(kSampleRate) / float(best);
}

TEST(SynthTest, PluckedStringsAreInTune) {
    for (float hz : {110.0f, 220.0f, 587.33f, 880.0f}) {
        Buffer b = silence(1.0);
        addPluck(b, 0.0, hz, 1.0f, 0.5f, 1.0f, 3);
        EXPECT_NEAR(pitchOf(b, 4000, 4000), hz, hz * 0.012f) << hz;
    }
}

} // namespace
