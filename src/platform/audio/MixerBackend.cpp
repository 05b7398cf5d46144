/*
 * Plays sound through SDL_mixer, which is opened at run time and called through a table of
 * function pointers. MixerOpener first checks whether a sound device can be reached at all, then
 * returns two steps for the device's thread: prepare loads the library and fills the table, open
 * starts SDL audio and makes the backend. The table is static and shared, while the backend owns
 * the open audio device and closes it when destroyed. A failed step leaves a line to log and no
 * device, upon which the caller turns to silence.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <filesystem>

#include "platform/audio/AudioBackend.h"
#include "platform/core/LibraryFunctions.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

// SDL_mixer, its decoders and the synthesiser and sound servers they bring are some dozen
// libraries, opened on the device's own thread once the window is open rather than by the loader
// before the game starts, and not at all on a machine without sound.
struct Mixer {
    // Each signature must match that of the SDL_mixer function bound to it in Open, as a symbol
    // looked up by its name carries no type.
    int(SDLCALL* init)(int);
    void(SDLCALL* quit)();
    int(SDLCALL* openAudio)(int, Uint16, int, int);
    void(SDLCALL* closeAudio)();
    int(SDLCALL* allocateChannels)(int);
    Mix_Chunk*(SDLCALL* loadWav)(SDL_RWops*, int);
    Mix_Music*(SDLCALL* loadMusic)(SDL_RWops*, int);
    void(SDLCALL* freeChunk)(Mix_Chunk*);
    void(SDLCALL* freeMusic)(Mix_Music*);
    // Bound to Mix_PlayChannelTimed, hence the fourth argument: a limit in milliseconds, -1 for
    // none.
    int(SDLCALL* playChannel)(int, Mix_Chunk*, int, int);
    int(SDLCALL* volume)(int, int);
    int(SDLCALL* playing)(int);
    int(SDLCALL* haltChannel)(int);
    int(SDLCALL* haltMusic)();
    int(SDLCALL* volumeMusic)(int);
    int(SDLCALL* playMusic)(Mix_Music*, int);
    int(SDLCALL* playingMusic)();
    void(SDLCALL* pause)(int);
    void(SDLCALL* resume)(int);
    void(SDLCALL* pauseMusic)();
    void(SDLCALL* resumeMusic)();

    // The library opened, or nullptr with the reason in `error`. Safe from any thread.
    static const Mixer* Open(std::string& error);
};

const Mixer* Mixer::Open(std::string& error) {
    static Mixer mixer;
    // A local static is initialised once even if several threads arrive together, and the others
    // wait for it. The outcome is kept as well: after a failure later calls give the same reason
    // without trying again.
    static const std::string failure = [] {
        // RTLD_NOW resolves the library's symbols here, so an incomplete installation fails at
        // this point and not in the middle of a sound. The handle is not closed, which keeps the
        // table's pointers valid for the rest of the program.
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::string("SDL_mixer cannot be opened: ") + dlerror();
        // Binding stops at the first function not found. The half-filled table is then not handed
        // out, because the failure text is not empty.
        const bool bound = BindFunction(library, "Mix_Init", mixer.init) &&
                           BindFunction(library, "Mix_Quit", mixer.quit) &&
                           BindFunction(library, "Mix_OpenAudio", mixer.openAudio) &&
                           BindFunction(library, "Mix_CloseAudio", mixer.closeAudio) &&
                           BindFunction(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
                           BindFunction(library, "Mix_LoadWAV_RW", mixer.loadWav) &&
                           BindFunction(library, "Mix_LoadMUS_RW", mixer.loadMusic) &&
                           BindFunction(library, "Mix_FreeChunk", mixer.freeChunk) &&
                           BindFunction(library, "Mix_FreeMusic", mixer.freeMusic) &&
                           BindFunction(library, "Mix_PlayChannelTimed", mixer.playChannel) &&
                           BindFunction(library, "Mix_Volume", mixer.volume) &&
                           BindFunction(library, "Mix_Playing", mixer.playing) &&
                           BindFunction(library, "Mix_HaltChannel", mixer.haltChannel) &&
                           BindFunction(library, "Mix_HaltMusic", mixer.haltMusic) &&
                           BindFunction(library, "Mix_VolumeMusic", mixer.volumeMusic) &&
                           BindFunction(library, "Mix_PlayMusic", mixer.playMusic) &&
                           BindFunction(library, "Mix_PlayingMusic", mixer.playingMusic) &&
                           BindFunction(library, "Mix_Pause", mixer.pause) &&
                           BindFunction(library, "Mix_Resume", mixer.resume) &&
                           BindFunction(library, "Mix_PauseMusic", mixer.pauseMusic) &&
                           BindFunction(library, "Mix_ResumeMusic", mixer.resumeMusic);
        if (!bound) return std::string("SDL_mixer lacks a function the game needs");
        return std::string();
    }();
    // Set on success too, to an empty string.
    error = failure;
    return failure.empty() ? &mixer : nullptr;
}

// Maps [0, 1] to SDL_mixer's 0 to 128, rounded: 0.5 gives 64 and 0.3 gives 38. The caller must
// clamp first, since SDL_mixer takes a negative volume as a question and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Reads the clip's bytes in place without copying them, so they must neither move nor go while the
// reader is in use.
SDL_RWops* ReadFrom(const ClipData& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

class MixerBackend final : public AudioBackend {
  public:
    // Keeps the number of channels that SDL_mixer reports, which is the count that callers loop
    // over and size their tables by.
    MixerBackend(const Mixer& mix, int channels) : mix_(mix), channels_(mix.allocateChannels(channels)) {}
    // Undoes the steps of `open` in reverse order once everything is halted; -1 means all
    // channels. Decoded effects and music must be released before this, as Audio::Close does.
    ~MixerBackend() override {
        mix_.haltChannel(-1);
        mix_.haltMusic();
        mix_.closeAudio();
        mix_.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Silent() const override { return false; }
    int ChannelCount() const override { return channels_; }

    std::shared_ptr<void> LoadEffect(const ClipData& clip) override {
        // Despite its name this function reads Ogg too. It decodes the whole clip into memory, so
        // the bytes are needed only during the call; the 1 has SDL_mixer close the reader.
        Mix_Chunk* chunk = mix_.loadWav(ReadFrom(clip), 1);
        if (!chunk) return nullptr;
        // The deleter holds the static table and not `this`, so it does not depend on the backend
        // object.
        const Mixer* mix = &mix_;
        return std::shared_ptr<void>(chunk, [mix](void* c) { mix->freeChunk(static_cast<Mix_Chunk*>(c)); });
    }

    // The music streams from the clip's bytes, which the cache keeps alive beside it.
    std::shared_ptr<void> LoadMusic(const ClipData& clip) override {
        Mix_Music* music = mix_.loadMusic(ReadFrom(clip), 1);
        if (!music) return nullptr;
        const Mixer* mix = &mix_;
        return std::shared_ptr<void>(music, [mix](void* m) { mix->freeMusic(static_cast<Mix_Music*>(m)); });
    }

    int PlayEffect(const std::shared_ptr<void>& effect, const ClipData&, float volume) override {
        // The first -1 asks for any free channel, 0 for no repeats, the last -1 for no time limit.
        // With all channels busy the result is -1, which is passed on.
        const int channel = mix_.playChannel(-1, static_cast<Mix_Chunk*>(effect.get()), 0, -1);
        // A channel keeps its volume from one effect to the next, so it is set for each play, once
        // the channel is known.
        if (channel >= 0) mix_.volume(channel, MixerVolume(volume));
        return channel;
    }
    // SDL_mixer counts a paused channel as playing, so effects held by a pause keep their handles
    // alive.
    bool ChannelPlaying(int channel) override { return mix_.playing(channel) != 0; }
    void StopChannel(int channel) override { mix_.haltChannel(channel); }

    void PlayMusic(const std::shared_ptr<void>& music, const ClipData&, bool loop, float volume) override {
        // Set before the start, so that the first samples already have the right loudness.
        mix_.volumeMusic(MixerVolume(volume));
        // Here the number counts plays, 1 being once and -1 endless, whereas playChannel counts
        // the repeats after the first play.
        if (mix_.playMusic(static_cast<Mix_Music*>(music.get()), loop ? -1 : 1) != 0)
            log::Warn("[Audio] cannot play music: {}", Mix_GetError());
    }
    void SetMusicVolume(float volume) override { mix_.volumeMusic(MixerVolume(volume)); }
    void StopMusic() override { mix_.haltMusic(); }
    bool MusicPlaying() override { return mix_.playingMusic() != 0; }

    void SetPaused(bool paused) override {
        // Pausing the channels does not touch the music, which has its own pair of calls.
        if (paused) {
            mix_.pause(-1);
            mix_.pauseMusic();
        } else {
            mix_.resume(-1);
            mix_.resumeMusic();
        }
    }

  private:
    const Mixer& mix_;
    int channels_;
};

// True when some way to a sound device exists. Without one, SDL's probing of each driver only
// fills standard error with the sound libraries' complaints.
bool SoundReachable() {
    // A driver or server named in the environment counts as a way to sound without being checked;
    // opening the device will show whether it works.
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return true;
    // With an error code, exists answers false for a path it cannot examine instead of throwing.
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored)) return true;
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
        // The sockets of PulseAudio and PipeWire in the user's runtime folder: a sound server may
        // be reachable where /dev/snd is not.
        const std::filesystem::path folder(runtime);
        return std::filesystem::exists(folder / "pulse" / "native", ignored) ||
               std::filesystem::exists(folder / "pipewire-0", ignored);
    }
    return false;
}

std::string Silently(const std::string& reason) {
    return "[Audio] no sound device (" + reason + "); playing silently";
}

}  // namespace

// Only the cheap check runs on the calling thread; loading and opening wait inside the returned
// steps.
std::optional<DeviceOpener> MixerOpener(int channels, std::string& why) {
    if (!SoundReachable()) {
        why = "[Audio] no sound device; playing silently";
        return std::nullopt;
    }
    // A cell shared by both steps: prepare fills it and open reads it. It is shared by pointer
    // because the lambdas are copied into std::function objects, and copies must see the same
    // cell.
    auto mixer = std::make_shared<const Mixer*>(nullptr);
    DeviceOpener opener;
    opener.prepare = [mixer](std::string& error) {
        std::string reason;
        *mixer = Mixer::Open(reason);
        if (!*mixer) error = Silently(reason);
        return *mixer != nullptr;
    };
    opener.open = [mixer, channels](std::string& error) -> std::unique_ptr<AudioBackend> {
        // Valid only after prepare has returned true; before that the cell holds null.
        const Mixer& mix = **mixer;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = Silently(SDL_GetError());
            return nullptr;
        }
        mix.init(MIX_INIT_OGG);
        if (mix.openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            // Mix_GetError is SDL's own error call under another name and needs no entry in the
            // table. It is read before the clean-up, which could replace the message.
            error = Silently(Mix_GetError());
            // No backend exists yet whose destructor would undo these two steps.
            mix.quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        return std::make_unique<MixerBackend>(mix, channels);
    };
    return opener;
}

}  // namespace pk
