#pragma once
// The desktop audio device: SDL2_mixer, one reserved channel looping the music, the rest for effects.
#include "platform/AudioOut.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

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
    struct Converted {
        ClipHandle clip; // keeps the clip (and so its address, the cache key) alive
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    SdlAudioOut(int frequency, unsigned short format, int channels);
    Mix_Chunk* chunkFor(const ClipHandle& clip);

    int frequency_;
    unsigned short format_;
    int channels_;
    float musicVolume_ = 1.0f;
    std::unordered_map<const AudioClip*, Converted> chunks_;
};

// The device when one opens, otherwise silence; never fails.
std::unique_ptr<AudioOut> makeDesktopAudioOut();

} // namespace engine
