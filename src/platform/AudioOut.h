#pragma once
// Audio output seam: one source for overlapping one-shot effects, one looping music source.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded clip: mono 16-bit samples at `sampleRate`.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    // Set on a clip whose samples are synthesized after it is handed out: false until they are written,
    // and nothing may read them before. Null for a clip made complete.
    std::shared_ptr<const std::atomic<bool>> made;

    bool ready() const { return !made || made->load(std::memory_order_acquire); }
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};
using ClipHandle = std::shared_ptr<const AudioClip>;

class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Plays over whatever is already sounding; never interrupts effects or music.
    virtual void playOneShot(const ClipHandle& clip, float volume) = 0;
    // Replaces the music and plays it from the start, looping.
    virtual void playMusic(const ClipHandle& clip) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // False for silence: nothing is heard, so no clip needs to be made.
    virtual bool hasDevice() const { return true; }
};

// Silence: the host without an audio device.
class NullAudioOut final : public AudioOut {
public:
    void playOneShot(const ClipHandle&, float) override {}
    void playMusic(const ClipHandle&) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    bool hasDevice() const override { return false; }
};

// Remembers what was asked of it, for tests.
class RecordingAudioOut final : public AudioOut {
public:
    struct OneShot {
        std::string clip;
        float volume;
    };
    std::vector<OneShot> oneShots;
    std::string music;  // name of the music playing, empty when stopped
    int musicStarts = 0;
    float musicVolume = 1.0f;
    void playOneShot(const ClipHandle& clip, float volume) override { oneShots.push_back({clip ? clip->name : "", volume}); }
    void playMusic(const ClipHandle& clip) override {
        music = clip ? clip->name : "";
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float v) override { musicVolume = v; }
};

AudioOut& audioOut();
void setAudioOut(AudioOut* out);

} // namespace engine
