#pragma once
// The browser's audio: the page's Web Audio node pulls frames from the game's own mixer on the page's
// thread (there are no threads), so effects and music sound as on the desktop.
#include <memory>
#include <vector>

#include "platform/AudioOut.h"
#include "platform/audio/Mixer.h"

namespace engine {

class WebAudioOut final : public AudioOut {
  public:
    WebAudioOut(int sampleRate, int channels);
    void playOneShot(const ClipHandle& clip, float volume) override { mixer_.play(clip, volume); }
    void playMusic(const ClipHandle& clip) override { mixer_.playMusic(clip); }
    void stopMusic() override { mixer_.stopMusic(); }
    void setMusicVolume(float volume) override { mixer_.setMusicVolume(volume); }

    // `frames` interleaved frames, valid until the next call.
    const float* render(int frames);

  private:
    audio::Mixer mixer_;
    std::vector<float> out_;
};

} // namespace engine
