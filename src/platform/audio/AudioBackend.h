#pragma once
// What the audio facade asks of a sound device. Two of them: SDL_mixer, and a silent one for a
// machine without sound that keeps time as if it played.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pk {

struct ClipData {
    std::string bytes;  // the Ogg file
    double seconds = 0;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual bool Silent() const = 0;
    virtual int ChannelCount() const = 0;
    // A decoded effect, or empty when the device cannot read the clip.
    virtual std::shared_ptr<void> LoadEffect(const ClipData& clip) = 0;
    virtual std::shared_ptr<void> LoadMusic(const ClipData& clip) = 0;

    // The channel that plays the effect once, or -1 when every channel is busy.
    virtual int PlayEffect(const std::shared_ptr<void>& effect, const ClipData& clip, float volume) = 0;
    virtual bool ChannelPlaying(int channel) = 0;
    virtual void StopChannel(int channel) = 0;

    virtual void PlayMusic(const std::shared_ptr<void>& music, const ClipData& clip, bool loop,
                           float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() = 0;

    virtual void SetPaused(bool paused) = 0;
};

// A device made on a thread of its own once it may be (`Audio::LetDeviceOpen`, or the first call
// that needs it): its library loaded, then the device opened. Each step returns what it made, or
// fails with the line to log in `error`.
struct DeviceOpener {
    std::function<bool(std::string& error)> prepare;
    std::function<std::unique_ptr<AudioBackend>(std::string& error)> open;
};

// The SDL_mixer device; empty, with the line to log in `why`, when no way to a sound device exists.
std::optional<DeviceOpener> MixerOpener(int channels, std::string& why);
std::unique_ptr<AudioBackend> MakeSilentBackend(int channels);

// Audio::Open with the device that `opener` makes, as the mixer's is made.
void OpenAudioWith(DeviceOpener opener);

}  // namespace pk
