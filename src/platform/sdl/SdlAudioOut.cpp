#include "platform/sdl/SdlAudioOut.h"

#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>

namespace engine {

namespace {
constexpr int kEffectVoices = 24;
constexpr double kCeilingDb = -1.0;

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card libasound prints each failed probe on stderr, which reads like a crash. Its error
// handler is set in the library SDL loads later (the handle stays open for that).
void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaMessage);
}

// Calls made on the game's thread wait for the audio thread to finish its current buffer.
struct DeviceLock {
    explicit DeviceLock(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device); }
    SDL_AudioDeviceID device;
};
} // namespace

std::unique_ptr<SdlAudioOut> SdlAudioOut::open() {
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<SdlAudioOut> out(new SdlAudioOut());
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOut::pull;
    want.userdata = out.get();
    SDL_AudioSpec have{};
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    // Without a device the audio system is left running: quitting it here would wait for SDL's ALSA
    // hot-plug thread to wake (up to 100 ms) on the way to the first frame (see AudioSystemShutdown).
    if (out->device_ == 0) return nullptr;
    // A new device starts paused, so the audio thread does not pull before the mixer exists.
    out->mixer_ = std::make_unique<audio::Mixer>(have.freq, have.channels, kEffectVoices, kCeilingDb);
    SDL_PauseAudioDevice(out->device_, 0);
    return out;
}

SdlAudioOut::~SdlAudioOut() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOut::pull(void* self, unsigned char* stream, int bytes) {
    audio::Mixer& mixer = *static_cast<SdlAudioOut*>(self)->mixer_;
    mixer.render(reinterpret_cast<int16_t*>(stream), bytes / int(sizeof(int16_t)) / mixer.channels());
}

void SdlAudioOut::playOneShot(const ClipHandle& clip, float volume) {
    DeviceLock lock(device_);
    mixer_->play(clip, volume);
}

void SdlAudioOut::playMusic(const ClipHandle& clip) {
    DeviceLock lock(device_);
    mixer_->playMusic(clip);
}

void SdlAudioOut::stopMusic() {
    DeviceLock lock(device_);
    mixer_->stopMusic();
}

void SdlAudioOut::setMusicVolume(float volume) {
    DeviceLock lock(device_);
    mixer_->setMusicVolume(volume);
}

bool isAudioDevice(const AudioOut* out) {
    return dynamic_cast<const SdlAudioOut*>(out) != nullptr;
}

void AudioSystemShutdown::begin(std::unique_ptr<AudioOut> out) {
    if (thread_.joinable()) return;
    thread_ = std::thread([out = std::move(out)]() mutable {
        out.reset();
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
}

void AudioSystemShutdown::wait() {
    if (thread_.joinable()) thread_.join();
}

std::unique_ptr<AudioOut> makeDesktopAudioOut() {
    if (auto device = SdlAudioOut::open()) return device;
    std::fprintf(stderr, "spice-street: no sound device, playing without sound\n");
    return std::make_unique<NullAudioOut>();
}

} // namespace engine
