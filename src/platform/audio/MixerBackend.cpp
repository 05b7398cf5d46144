#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

SDL_RWops* ReadFrom(const ClipData& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

class MixerBackend final : public AudioBackend {
  public:
    explicit MixerBackend(int channels) : channels_(Mix_AllocateChannels(channels)) {}
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Silent() const override { return false; }
    int ChannelCount() const override { return channels_; }

    std::shared_ptr<void> LoadEffect(const ClipData& clip) override {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(ReadFrom(clip), 1);
        if (!chunk) return nullptr;
        return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }

    // The music streams from the clip's bytes, which the cache keeps alive beside it.
    std::shared_ptr<void> LoadMusic(const ClipData& clip) override {
        Mix_Music* music = Mix_LoadMUS_RW(ReadFrom(clip), 1);
        if (!music) return nullptr;
        return std::shared_ptr<void>(music, [](void* m) { Mix_FreeMusic(static_cast<Mix_Music*>(m)); });
    }

    int PlayEffect(const std::shared_ptr<void>& effect, const ClipData&, float volume) override {
        const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(effect.get()), 0);
        if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
        return channel;
    }
    bool ChannelPlaying(int channel) override { return Mix_Playing(channel) != 0; }
    void StopChannel(int channel) override { Mix_HaltChannel(channel); }

    void PlayMusic(const std::shared_ptr<void>& music, const ClipData&, bool loop, float volume) override {
        Mix_VolumeMusic(MixerVolume(volume));
        if (Mix_PlayMusic(static_cast<Mix_Music*>(music.get()), loop ? -1 : 1) != 0)
            log::Warn("[Audio] cannot play music: {}", Mix_GetError());
    }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void StopMusic() override { Mix_HaltMusic(); }
    bool MusicPlaying() override { return Mix_PlayingMusic() != 0; }

    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

  private:
    int channels_;
};

}  // namespace

namespace {

// True when some way to a sound device exists. Without one, SDL's probing of each driver only
// fills standard error with the sound libraries' complaints.
bool SoundReachable() {
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return true;
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored)) return true;
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path folder(runtime);
        return std::filesystem::exists(folder / "pulse" / "native", ignored) ||
               std::filesystem::exists(folder / "pipewire-0", ignored);
    }
    return false;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(int channels) {
    if (!SoundReachable()) {
        log::Info("[Audio] no sound device; playing silently");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info("[Audio] no sound device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Info("[Audio] no sound device ({}); playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerBackend>(channels);
}

}  // namespace pk
