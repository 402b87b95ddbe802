/*
 * Sizes one reused buffer to the requested frames times the mixer's channels, has the mixer fill
 * it, and returns a pointer into it.
 */
#include "platform/web/WebAudioOut.h"

namespace engine {

namespace {
constexpr int kEffectVoices = 24;
constexpr double kCeilingDb = -1.0;
} // namespace

WebAudioOut::WebAudioOut(int sampleRate, int channels) : mixer_(sampleRate, channels, kEffectVoices, kCeilingDb) {}

const float* WebAudioOut::render(int frames) {
    out_.resize(size_t(frames) * size_t(mixer_.channels()));
    mixer_.render(out_.data(), frames);
    return out_.data();
}

} // namespace engine
