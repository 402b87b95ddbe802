#pragma once
// A scene's sound emitter over the audio output: either the one looping music source or a source of
// overlapping one-shot effects. A disabled source is silent.
#include "platform/AudioOut.h"

namespace engine {

class AudioSource {
  public:
    enum class Kind { Effects, Music };
    explicit AudioSource(Kind kind) : kind_(kind) {}

    // The clip `play` starts (music).
    ClipHandle clip;
    // Multiplies every volume this source plays at.
    float volume = 1.0f;

    bool enabled() const { return enabled_; }
    // Disabling a music source stops the music; enabling does not start it.
    void setEnabled(bool on);
    // Music: starts `clip` from the start, looping (a null clip stops the music). Nothing when disabled or
    // the clip is not made yet.
    void play();
    // Effects: plays `oneShot` once over whatever sounds. Nothing when disabled, or the clip is null or not
    // made yet.
    void playOneShot(const ClipHandle& oneShot, float oneShotVolume);

  private:
    Kind kind_;
    bool enabled_ = true;
};

} // namespace engine
