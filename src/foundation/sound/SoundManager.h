#pragma once
// Owns the game's clips by name, one music channel, and a fresh playback object for every sound
// effect, swept away once a second of game time after it has finished.

#include <map>
#include <string>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "platform/audio/Audio.h"

namespace pk {

// One playing effect; its node lives until the sweep after the sound ends.
class EffectSource : public Component {
  public:
    Sound sound;
    bool IsPlaying() const { return Audio::IsPlaying(sound); }
    void Stop() { Audio::Stop(sound); }
};

struct SoundClip {
    std::string file;  // under the clip folder, without its extension
    bool loop = false;
};

class SoundManager : public SceneSingleton<SoundManager> {
  public:
    static constexpr float kSweepSeconds = 1;
    // The clip names, in the order of the table; callers pass these as keys.
    static const std::vector<std::string>& ClipNames();

    void SetBGM(bool isOn, const std::string& clipName);
    // Unknown names are an error: the playback object is made and stays silent until swept.
    void PlaySoundEffect(const std::string& clipName, float volume);
    void TryClearAllSounds();

    bool HoldsClip(const std::string& clipName) const { return nameToClip_.count(clipName) > 0; }
    std::size_t EffectObjectCount() const { return audios_.size(); }

  protected:
    // The table is filled at creation, so that the catalogue's first frame can already play.
    void OnCreate() override;
    void OnFrame() override;

  private:
    void FillTable();

    std::map<std::string, SoundClip> nameToClip_;
    std::vector<Weak<EffectSource>> audios_;
    float audioClearCountDown_ = kSweepSeconds;
};

}  // namespace pk
