/*
 * Keeps one process-wide audio output, falling back to silence whenever none is set.
 */
#include "platform/AudioOut.h"

namespace engine {

namespace {
NullAudioOut silentOut;
AudioOut* currentOut = &silentOut;
} // namespace

AudioOut& audioOut() {
    return *currentOut;
}

void setAudioOut(AudioOut* out) {
    currentOut = out ? out : &silentOut;
}

} // namespace engine
