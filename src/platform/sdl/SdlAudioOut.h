#pragma once
// The desktop audio device: SDL pulls frames from the game's own mixer (effects and the looping music
// summed, then limited below full scale) on its audio thread.
#include "platform/AudioOut.h"
#include "platform/audio/Mixer.h"

#include <memory>
#include <thread>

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
// Whether `out` is a device (and not the silence makeDesktopAudioOut falls back to).
bool isAudioDevice(const AudioOut* out);

// Lets SDL's audio system go on a thread of its own. Quitting it waits for the ALSA back-end's hot-plug
// thread, which sleeps in 100 ms steps: run alongside the rest of a window's teardown (or, without a device,
// alongside the game) that wait costs nothing. While it runs no other thread may start or quit an SDL
// subsystem; wait() before SDL_Quit.
class AudioSystemShutdown {
  public:
    // Closes the device of `out` (if any) and quits the audio system, in the background.
    void begin(std::unique_ptr<AudioOut> out);
    void wait();
    ~AudioSystemShutdown() { wait(); }

  private:
    std::thread thread_;
};

} // namespace engine
