#include "platform/sdl/SdlAudioOut.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kEffectChannels = 24;
constexpr int kEffectsGroup = 1;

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

int mixVolume(float volume) {
    return std::clamp(int(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME);
}
} // namespace

std::unique_ptr<SdlAudioOut> SdlAudioOut::open() {
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Channel 0 is kept for the music so effects never take it; the others overlap freely.
    Mix_AllocateChannels(kEffectChannels + 1);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(1, kEffectChannels, kEffectsGroup);
    return std::unique_ptr<SdlAudioOut>(new SdlAudioOut(frequency, format, channels));
}

SdlAudioOut::SdlAudioOut(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {}

SdlAudioOut::~SdlAudioOut() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : chunks_)
        Mix_FreeChunk(converted.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOut::chunkFor(const ClipHandle& clip) {
    if (!clip || !clip->ready() || clip->samples.empty()) return nullptr;
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, format_, Uint8(channels_), frequency_) < 0)
        return nullptr;
    const int bytes = int(clip->samples.size() * sizeof(int16_t));
    Converted converted;
    converted.clip = clip;
    converted.bytes.resize(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(converted.bytes.data(), clip->samples.data(), size_t(bytes));
    cvt.buf = converted.bytes.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    const Uint32 length = Uint32(cvt.needed ? cvt.len_cvt : bytes);
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), length);
    if (!converted.chunk) return nullptr;
    Mix_Chunk* chunk = converted.chunk;
    chunks_.emplace(clip.get(), std::move(converted));
    return chunk;
}

void SdlAudioOut::playOneShot(const ClipHandle& clip, float volume) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(kEffectsGroup);
    if (channel < 0) {
        // Every channel busy: the oldest effect gives way to the newest.
        channel = Mix_GroupOldest(kEffectsGroup);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    Mix_Volume(channel, mixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioOut::playMusic(const ClipHandle& clip) {
    Mix_Chunk* chunk = chunkFor(clip);
    Mix_HaltChannel(kMusicChannel);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, mixVolume(musicVolume_));
    Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void SdlAudioOut::stopMusic() {
    Mix_HaltChannel(kMusicChannel);
}

void SdlAudioOut::setMusicVolume(float volume) {
    musicVolume_ = volume;
    Mix_Volume(kMusicChannel, mixVolume(volume));
}

std::unique_ptr<AudioOut> makeDesktopAudioOut() {
    if (auto device = SdlAudioOut::open()) return device;
    std::fprintf(stderr, "spice-street: no sound device, playing without sound\n");
    return std::make_unique<NullAudioOut>();
}

} // namespace engine
