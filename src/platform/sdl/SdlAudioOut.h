#pragma once
// The desktop audio device: SDL pulls frames from the game's own mixer (effects and the looping music
// summed, then limited below full scale) on its audio thread.
#include "platform/AudioOut.h"
#include "platform/audio/Mixer.h"

#include <memory>

namespace engine {

class SdlAudioOut final : public AudioOut {
  public:
    // Opens the device; null when there is none (headless, no driver), so the game runs silent.
    static std::unique_ptr<SdlAudioOut> open();
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    void playOneShot(const ClipHandle& clip, float volume) override;
    void playMusic(const ClipHandle& clip) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

  private:
    SdlAudioOut() = default;
    static void pull(void* self, unsigned char* stream, int bytes);

    unsigned device_ = 0;
    std::unique_ptr<audio::Mixer> mixer_; // made once the device says its rate and channels
};

// The device when one opens, otherwise silence; never fails.
std::unique_ptr<AudioOut> makeDesktopAudioOut();

} // namespace engine
