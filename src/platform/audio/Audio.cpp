/*
 * Puts one global sound state behind static calls and hands them to whichever device is installed.
 * Open installs the silent player at once or starts a thread that makes the real device; Arrive
 * later takes the finished device into the state, or the silent player if making it failed. Calls
 * that play go through Backend, which waits for the device and opens one if there is none, while
 * stops and most queries only look whether it has come. The state has no lock, so callers keep to
 * one thread; Arrival alone is shared with the device's thread, under its mutex.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/assets/AssetFolder.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/OggInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

// Members are destroyed last to first, so music that streams from data.bytes is released before
// the bytes are.
struct Clip {
    ClipData data;
    std::shared_ptr<void> effect;
    std::shared_ptr<void> music;
};

// A device on its way from its own thread. Dropped before it came (a close, a start that failed,
// the program's end), it is not opened, and its thread is waited for.
struct Arrival {
    Arrival() = default;
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;
    ~Arrival() {
        // Once Arrive has joined the thread there is nothing left to stop.
        if (!thread.joinable()) return;
        {
            std::lock_guard lock(mutex);
            abandoned = true;
            changed.notify_all();
        }
        // Joined only after the lock is released, because the thread must take the mutex to wake
        // and finish.
        thread.join();
    }

    std::mutex mutex;
    std::condition_variable changed;
    // The caller sets mayOpen and abandoned, the device's thread sets done; each change is made
    // under the mutex and announced through `changed`.
    bool mayOpen = false;
    bool abandoned = false;
    bool done = false;
    // The thread's result, to be read only once done is set. A null backend means that the device
    // failed or was abandoned.
    std::unique_ptr<AudioBackend> backend;
    std::string error;
    std::thread thread;
};

struct State {
    // Declared before clips and so destroyed after them: decoded clips are released through the
    // device's library while the device is still open.
    std::unique_ptr<AudioBackend> backend;
    std::unique_ptr<Arrival> arrival;
    std::filesystem::path clipFolder;
    // Each clip sits in its own allocation, so pointers to it and to its bytes hold until the map
    // is cleared.
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
    // The serial of the effect last started on each channel, 0 for none. Serials given out start
    // at 1, so 0 matches no real handle.
    std::vector<std::uint64_t> serialOf;
    // Not reset with the device, so a handle from a closed device cannot match a sound on the next
    // one.
    std::uint64_t lastSerial = 0;
    std::string musicClip;
    bool paused = false;
};

State& S() {
    static State state;
    return state;
}

void Install(std::unique_ptr<AudioBackend> backend) {
    S().backend = std::move(backend);
    S().serialOf.assign(static_cast<std::size_t>(S().backend->ChannelCount()), 0);
    // A pause asked for while no device was there is only recorded, and reaches the device here.
    if (S().paused) S().backend->SetPaused(true);
}

// Takes the device once its thread has made it. `wait` lets it open and waits for it, so that a
// sound asked for before it came is played on it; without, nothing has played on it yet.
void Arrive(bool wait) {
    Arrival* arrival = S().arrival.get();
    if (!arrival) return;
    {
        std::unique_lock lock(arrival->mutex);
        if (wait) {
            arrival->mayOpen = true;
            arrival->changed.notify_all();
            arrival->changed.wait(lock, [arrival] { return arrival->done; });
        }
        // Without `wait`, a device still being made is left alone and a later call looks again.
        if (!arrival->done) return;
    }
    // The thread may still be letting go of the mutex after setting done. It must be finished
    // before the reset below destroys that mutex.
    arrival->thread.join();
    std::unique_ptr<AudioBackend> backend = std::move(arrival->backend);
    if (!backend) log::Info("{}", arrival->error);
    S().arrival.reset();
    Install(backend ? std::move(backend) : MakeSilentBackend(Audio::kChannels));
}

// A device on its way that nobody needs any more is not opened; one already open closes. One
// that failed to open says so, as when it is taken.
void Abandon() {
    Arrival* arrival = S().arrival.get();
    if (!arrival) return;
    {
        // The lock ends before the reset, since the destructor takes the same mutex and would
        // deadlock.
        std::lock_guard lock(arrival->mutex);
        if (arrival->done && !arrival->backend && !arrival->error.empty()) log::Info("{}", arrival->error);
    }
    S().arrival.reset();
}

// The first Arrive takes a device already on its way; the second waits for the one that Open may
// just have started. After both a backend is installed, real or silent, so the dereference holds.
AudioBackend& Backend() {
    Arrive(true);
    if (!S().backend) Audio::Open();
    Arrive(true);
    return *S().backend;
}

// "card_deal" and "card_deal.ogg" lead to the same file, but the cache goes by the name as given
// and would keep one clip for each.
std::filesystem::path ClipPath(const std::string& name) {
    const std::filesystem::path folder =
        S().clipFolder.empty() ? AssetFolder::Path("sounds") : S().clipFolder;
    return folder / (name.ends_with(".ogg") ? name : name + ".ogg");
}

// A failure is not cached: each later call reads the file and logs the error again. The pointer
// returned holds until SetClipFolder clears the cache.
Clip* FindClip(const std::string& name) {
    auto& clips = S().clips;
    if (auto found = clips.find(name); found != clips.end()) return found->second.get();
    const std::filesystem::path path = ClipPath(name);
    auto bytes = Files::Read(path);
    auto info = bytes ? OggInfo::Read(*bytes) : std::nullopt;
    if (!info) {
        log::Error("[Audio] no sound clip \"{}\" ({} is {})", name, path.string(),
                   bytes ? "not Ogg Vorbis" : "missing");
        return nullptr;
    }
    auto clip = std::make_unique<Clip>();
    clip->data = {std::move(*bytes), info->seconds};
    return clips.emplace(name, std::move(clip)).first->second.get();
}

// Fills the given slot of the clip on first use and returns its address, or null when decoding
// fails. The slot then stays empty, so the next call tries again.
template <class Load>
std::shared_ptr<void>* Decoded(Clip& clip, std::shared_ptr<void> Clip::*slot, Load load,
                               const std::string& name) {
    if (!(clip.*slot)) clip.*slot = load(clip.data);
    if (!(clip.*slot)) log::Error("[Audio] cannot decode the sound clip \"{}\"", name);
    return clip.*slot ? &(clip.*slot) : nullptr;
}

}  // namespace

void OpenAudioWith(DeviceOpener opener) {
    Audio::Close();
    auto arrival = std::make_unique<Arrival>();
    // The thread keeps this plain pointer. It stays good because moving the unique_ptr does not
    // move the Arrival, and its destructor joins the thread.
    Arrival* made = arrival.get();
    made->thread = std::thread([made, opener = std::move(opener)] {
        std::string error;
        std::unique_ptr<AudioBackend> backend;
        std::unique_lock lock(made->mutex);
        made->changed.wait(lock, [made] { return made->mayOpen || made->abandoned; });
        const bool abandoned = made->abandoned;
        // Released while the library loads, so that LetDeviceOpen or a close can set its flag
        // meanwhile.
        lock.unlock();
        // A close asked while the library loaded leaves the device unopened too.
        if (!abandoned && opener.prepare(error)) {
            lock.lock();
            const bool stillWanted = !made->abandoned;
            lock.unlock();
            if (stillWanted) backend = opener.open(error);
        }
        lock.lock();
        made->backend = std::move(backend);
        made->error = std::move(error);
        made->done = true;
        made->changed.notify_all();
    });
    S().arrival = std::move(arrival);
}

void Audio::Open(bool silent) {
    Close();
    if (!silent) {
        std::string why;
        if (auto opener = MixerOpener(kChannels, why)) return OpenAudioWith(std::move(*opener));
        log::Info("{}", why);
    }
    Install(MakeSilentBackend(kChannels));
}

void Audio::LetDeviceOpen() {
    Arrival* arrival = S().arrival.get();
    if (!arrival) return;
    std::lock_guard lock(arrival->mutex);
    arrival->mayOpen = true;
    arrival->changed.notify_all();
}

// Decoded clips belong to the device and go with it; the files' bytes stay cached.
void Audio::Close() {
    Abandon();
    // Released before the backend, whose library frees them.
    for (auto& [name, clip] : S().clips) clip->effect = clip->music = nullptr;
    S().backend.reset();
    S().musicClip.clear();
}

bool Audio::IsOpen() {
    return S().backend != nullptr || S().arrival != nullptr;
}
bool Audio::IsSilent() {
    return Backend().Silent();
}

// Sounds stop before the clips they play from are dropped.
void Audio::SetClipFolder(std::filesystem::path folder) {
    StopAll();
    S().clipFolder = std::move(folder);
    S().clips.clear();
}

bool Audio::Preload(const std::string& clip) {
    Clip* found = FindClip(clip);
    if (!found) return false;
    // Asked for only after the file is found, so a missing clip does not wait for a device.
    AudioBackend& backend = Backend();
    return Decoded(
        *found, &Clip::effect, [&](const ClipData& d) { return backend.LoadEffect(d); }, clip);
}

double Audio::ClipSeconds(const std::string& clip) {
    Clip* found = FindClip(clip);
    return found ? found->data.seconds : 0;
}

Sound Audio::PlayEffect(const std::string& name, float volume) {
    AudioBackend& backend = Backend();
    Clip* clip = FindClip(name);
    auto* effect =
        clip ? Decoded(
                   *clip, &Clip::effect, [&](const ClipData& d) { return backend.LoadEffect(d); }, name)
             : nullptr;
    if (!effect) return {};
    const int channel = backend.PlayEffect(*effect, clip->data, Clamp01(volume));
    if (channel < 0) {
        log::Debug("[Audio] every channel is busy; \"{}\" is dropped", name);
        return {};
    }
    // If channel 3 plays serial 7, ends and is taken by serial 8, the handle {3, 7} no longer
    // matches and reads as finished.
    S().serialOf[static_cast<std::size_t>(channel)] = ++S().lastSerial;
    return {channel, S().lastSerial};
}

bool Audio::IsPlaying(Sound sound) {
    Arrive(false);
    // The size check covers a handle from an earlier device that had more channels.
    if (!sound || !S().backend || static_cast<std::size_t>(sound.channel) >= S().serialOf.size())
        return false;
    return S().serialOf[static_cast<std::size_t>(sound.channel)] == sound.serial &&
           S().backend->ChannelPlaying(sound.channel);
}

void Audio::Stop(Sound sound) {
    // The check keeps a stale handle from cutting off a newer effect on the same channel.
    if (IsPlaying(sound)) S().backend->StopChannel(sound.channel);
}

int Audio::PlayingEffectCount() {
    Arrive(false);
    if (!S().backend) return 0;
    int playing = 0;
    for (int channel = 0; channel < S().backend->ChannelCount(); ++channel)
        playing += S().backend->ChannelPlaying(channel);
    return playing;
}

void Audio::PlayMusic(const std::string& name, bool loop, float volume) {
    AudioBackend& backend = Backend();
    Clip* clip = FindClip(name);
    auto* music =
        clip ? Decoded(
                   *clip, &Clip::music, [&](const ClipData& d) { return backend.LoadMusic(d); }, name)
             : nullptr;
    // The old music stops even when the new clip could not be found or decoded.
    backend.StopMusic();
    S().musicClip.clear();
    if (!music) return;
    backend.PlayMusic(*music, clip->data, loop, Clamp01(volume));
    S().musicClip = name;
}

void Audio::StopMusic() {
    Arrive(false);
    if (S().backend) S().backend->StopMusic();
    S().musicClip.clear();
}

bool Audio::MusicPlaying() {
    Arrive(false);
    return S().backend && S().backend->MusicPlaying();
}

std::string Audio::MusicClip() {
    // The name outlives music that ended by itself, so it counts only while the channel plays.
    return MusicPlaying() ? S().musicClip : std::string();
}

void Audio::SetMusicVolume(float volume) {
    Arrive(false);
    if (S().arrival) return;  // nothing plays before the device comes
    Backend().SetMusicVolume(Clamp01(volume));
}

void Audio::StopAll() {
    Arrive(false);
    if (!S().backend) return;
    for (int channel = 0; channel < S().backend->ChannelCount(); ++channel) S().backend->StopChannel(channel);
    StopMusic();
}

void Audio::SetPaused(bool paused) {
    if (S().paused == paused) return;
    // Recorded before Arrive, because Install reads it to pause a device that comes in during this
    // very call.
    S().paused = paused;
    Arrive(false);
    if (S().backend) S().backend->SetPaused(paused);
}

bool Audio::Paused() {
    return S().paused;
}

}  // namespace pk
