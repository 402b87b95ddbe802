/*
 * Passes music and effect requests on to the shared audio output, filtered by the source's kind
 * and enabled flag.
 */
#include "platform/audio/AudioSource.h"

namespace engine {

void AudioSource::setEnabled(bool on) {
    if (enabled_ && !on && kind_ == Kind::Music) audioOut().stopMusic();
    enabled_ = on;
}

void AudioSource::play() {
    if (!enabled_ || kind_ != Kind::Music) return;
    if (!clip) {
        audioOut().stopMusic();
        return;
    }
    // Unlike a null clip, one still being made leaves the current music playing.
    if (!clip->ready()) return;
    audioOut().setMusicVolume(volume);
    audioOut().playMusic(clip);
}

void AudioSource::playOneShot(const ClipHandle& oneShot, float oneShotVolume) {
    if (!enabled_ || !oneShot || !oneShot->ready()) return;
    audioOut().playOneShot(oneShot, oneShotVolume * volume);
}

} // namespace engine
