/*
 * Forwards sound and update calls by method name to two platform objects, each obtained in its
 * component's OnCreate, so the component must exist before its calls are made. Sound effects go to
 * the platform pool, but music goes to the engine's Audio, with audioDic translating keys to
 * names. Update results come back through OnConfigLoad and OnConfigFailure, which log them and
 * hand them to the stored listener.
 */
#include "services/PlatformAudioBridges.h"

#include "foundation/ObjectHolders.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/Node.h"

namespace pk {

using host::Bridge;
using host::Value;

void AudioCenter::OnCreate() {
    // A second component destroys itself before it can replace the pool object that the first one
    // made.
    if (instance_ && instance_ != this) return Destroy();
    instance_ = this;
    soundObj = Bridge::New(kSoundPoolClass, {kStreams, Bridge::CurrentActivity()});
}

void AudioCenter::OnRemove() {
    // A rejected duplicate is removed too, and must not clear the pointer to the live instance.
    if (instance_ == this) instance_ = nullptr;
}

Value AudioCenter::Pool(const std::string& method, const host::Args& args) {
    return Bridge::Call(soundObj, method, args);
}

int AudioCenter::loadSound(const std::string& soundName) {
    return Pool("loadSound", {soundName}).AsInt();
}
int AudioCenter::playSound(int soundId) {
    return Pool("playSound", {soundId}).AsInt();
}
int AudioCenter::playSound(int soundId, float volume) {
    return Pool("playSound", {soundId, volume}).AsInt();
}
int AudioCenter::playSound(int soundId, float leftVolume, float rightVolume, int priority, int loop,
                           float rate) {
    return Pool("playSound", {soundId, leftVolume, rightVolume, priority, loop, rate}).AsInt();
}
void AudioCenter::stop(int soundId) {
    Pool("stop", {soundId});
}
void AudioCenter::unloadSound(int soundId) {
    Pool("unloadSound", {soundId});
}
void AudioCenter::setVolume(int volume) {
    Pool("setVolume", {volume});
}
int AudioCenter::getVolume() {
    return Pool("getVolume").AsInt();
}

namespace {
std::string WithoutEndings(std::string name) {
    // Removes the endings wherever they stand, not just at the end; each is four characters long.
    // "a.mp3.wav" becomes "a.wav" and then "a".
    for (const char* ending : {".mp3", ".wav"})
        for (auto at = name.find(ending); at != std::string::npos; at = name.find(ending)) name.erase(at, 4);
    return name;
}
}  // namespace

int AudioCenter::loadBgm(const std::string& soundName) {
    if (!instance_) throw host::HostError("the sound pool is not created");
    // The mask keeps 31 bits, so the key is never negative. The full name is hashed, ending
    // included. The standard does not promise equal hashes between runs, so keys should not be
    // saved.
    const int key = static_cast<int>(std::hash<std::string>{}(soundName)&0x7fffffff);
    instance_->audioDic[key] = WithoutEndings(soundName);
    return key;
}

int AudioCenter::playBgm(int soundId) {
    if (!instance_) throw host::HostError("the sound pool is not created");
    // A key that was never loaded, or was unloaded, makes at() throw std::out_of_range.
    Audio::PlayMusic(instance_->audioDic.at(soundId), true);
    return 0;
}

void AudioCenter::stopBgm(int) {
    // Stops the current music whichever key is passed.
    Audio::StopMusic();
}

void AudioCenter::unloadBgm(int soundId) {
    // Forgets the name only; music already playing goes on.
    if (instance_) instance_->audioDic.erase(soundId);
}

UpdateChecker* UpdateChecker::Instance() {
    if (!instance_) {
        Node& node = NewKeptNode("UpdateChecker");
        instance_.Reset(&node.AddComponent<UpdateChecker>());
    }
    return instance_.Get();
}

void UpdateChecker::OnCreate() {
    updateChecker = Bridge::CallStatic(kCheckerClass, "getInstance").AsObject();
}

void UpdateChecker::Init(bool debug) {
    const Value application = Bridge::Call(Bridge::CurrentActivity(), "getApplication");
    Forward("init", {application, debug});
}

Value UpdateChecker::Forward(const std::string& method, const host::Args& args) {
    return Bridge::Call(updateChecker, method, args);
}

void UpdateChecker::OnConfigLoad(const std::string& config) {
    log::Info("OnConfigLoad");
    log::Info("{}", config);
    if (configLoadAction) configLoadAction(config);
}

void UpdateChecker::OnConfigFailure(const std::string& error) {
    log::Error("OnConfigFailure");
    log::Error("{}", error);
    if (configFailureAction) configFailureAction(error);
}

}  // namespace pk
