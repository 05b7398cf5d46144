#pragma once
// Sound: overlapping one-shot effects and one music channel. Clips are Ogg files under the asset
// folder's `sounds/`, named without their extension ("card_deal"), loaded on first use and kept.
// Volumes are clamped to [0, 1]. Without a sound device everything plays silently: a sound still
// reports playing for as long as it would have sounded, on the frame clock.

#include <cstdint>
#include <filesystem>
#include <string>

namespace pk {

// One playing effect. A stale handle (finished, stopped, its channel reused) reads as not playing.
struct Sound {
    int channel = -1;
    std::uint64_t serial = 0;
    explicit operator bool() const { return channel >= 0; }
};

class Audio {
  public:
    static constexpr int kChannels = 32;

    // Opens the sound device (or the silent player); `silent` skips the device. The device's
    // library is loaded and the device opened on a thread of its own once LetDeviceOpen is called
    // (once the window is open: the loader and SDL take one library and one part at a time) or a
    // call needs the device; until it is there nothing has played, and a call that plays waits.
    static void Open(bool silent = false);
    static void LetDeviceOpen();
    static void Close();
    static bool IsOpen();
    static bool IsSilent();

    // The folder of the clips; the asset folder's `sounds/` unless set.
    static void SetClipFolder(std::filesystem::path folder);
    // Loads a clip ahead of its first use; false when it is missing or unreadable.
    static bool Preload(const std::string& clip);
    // Seconds that the clip lasts; 0 when it cannot be read.
    static double ClipSeconds(const std::string& clip);

    // Plays the clip once over whatever else plays. An unknown clip is an error and plays nothing.
    static Sound PlayEffect(const std::string& clip, float volume = 1);
    static bool IsPlaying(Sound sound);
    static void Stop(Sound sound);
    static int PlayingEffectCount();

    // Starts the clip from its beginning on the music channel, in place of what played there.
    static void PlayMusic(const std::string& clip, bool loop = true, float volume = 1);
    static void StopMusic();
    static bool MusicPlaying();
    // The clip last started on the music channel while it still plays; empty otherwise.
    static std::string MusicClip();
    static void SetMusicVolume(float volume);

    static void StopAll();
    // The app's pause: every sound holds and goes on from where it was.
    static void SetPaused(bool paused);
    static bool Paused();
};

}  // namespace pk
