/*
 * Stands in for a sound device by remembering when each sound would end and comparing that with a
 * clock. The clock is real time less the time spent paused, so a pause holds all sounds at once
 * without touching their end times. A channel frees itself when its end passes.
 */
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Time.h"

namespace pk {
namespace {

// Keeps the time that each sound would take, on the frame clock, stopped while paused.
class SilentBackend final : public AudioBackend {
  public:
    // An end of -1 lies before any time on the clock and marks a free channel.
    explicit SilentBackend(int channels) : endOf_(static_cast<std::size_t>(channels), -1) {}

    bool Silent() const override { return true; }
    int ChannelCount() const override { return static_cast<int>(endOf_.size()); }
    // A dummy, but not null, since an empty result would mean that the clip cannot be decoded.
    std::shared_ptr<void> LoadEffect(const ClipData&) override { return std::make_shared<int>(0); }
    std::shared_ptr<void> LoadMusic(const ClipData&) override { return std::make_shared<int>(0); }

    int PlayEffect(const std::shared_ptr<void>&, const ClipData& clip, float) override {
        for (std::size_t channel = 0; channel < endOf_.size(); ++channel) {
            if (ChannelPlaying(static_cast<int>(channel))) continue;
            // A clip of 1.5 seconds started at 10 ends at 11.5: it plays at 11.4 and its channel
            // is free at 11.5.
            endOf_[channel] = Now() + clip.seconds;
            return static_cast<int>(channel);
        }
        return -1;
    }
    bool ChannelPlaying(int channel) override { return endOf_[static_cast<std::size_t>(channel)] > Now(); }
    void StopChannel(int channel) override { endOf_[static_cast<std::size_t>(channel)] = -1; }

    void PlayMusic(const std::shared_ptr<void>&, const ClipData& clip, bool loop, float) override {
        musicEnd_ = loop ? kForever : Now() + clip.seconds;
    }
    void SetMusicVolume(float) override {}
    void StopMusic() override { musicEnd_ = -1; }
    bool MusicPlaying() override { return musicEnd_ > Now(); }

    void SetPaused(bool paused) override {
        // A repeated pause must not move pausedAt_, or the time already held would count as
        // played.
        if (paused == (pausedAt_ >= 0)) return;
        if (paused) {
            pausedAt_ = Time::RealTime();
        } else {
            pausedFor_ += Time::RealTime() - pausedAt_;
            pausedAt_ = -1;
        }
    }

  private:
    static constexpr double kForever = 1e300;

    // Paused at 10 and resumed at 14, the clock reads 10 throughout the pause; pausedFor_ is then
    // 4, so at 15 it reads 11.
    double Now() const { return (pausedAt_ >= 0 ? pausedAt_ : Time::RealTime()) - pausedFor_; }

    std::vector<double> endOf_;
    double musicEnd_ = -1;
    double pausedAt_ = -1;
    double pausedFor_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend(int channels) {
    return std::make_unique<SilentBackend>(channels);
}

}  // namespace pk
