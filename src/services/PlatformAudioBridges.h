/*
 * Declares two scene components that act as typed fronts for platform objects: arguments are
 * packed into a list, the method is called by name, and the result is read as an int, bool or
 * text. AudioCenter offers static calls over one shared pool object and has to be placed in the
 * scene first. UpdateChecker builds its own node on the first Instance() call and is then used
 * through that object.
 */
#pragma once
// Bridges to a platform sound pool and a platform update checker that nothing in the game calls:
// the game's own sound goes through the sound catalogue. Main thread only; a platform failure
// passes on to the caller.

#include <functional>
#include <map>
#include <string>

#include "platform/host/HostValue.h"
#include "platform/scene/Component.h"

namespace pk {

// At most one instance stays alive. The static calls reach the pool through soundObj, while the
// music calls also need the instance for its name table.
class AudioCenter : public Component {
  public:
    static constexpr const char* kSoundPoolClass = "com.qv.androidtoolkit.gameaudio.AudioCenter";
    // Passed as the first constructor argument of the platform pool.
    static constexpr int kStreams = 24;

    // Returns the platform's number unchanged; nothing is recorded on this side.
    static int loadSound(const std::string& soundName);
    static int playSound(int soundId);
    static int playSound(int soundId, float volume);
    static int playSound(int soundId, float leftVolume, float rightVolume, int priority, int loop,
                         float rate);
    static void stop(int soundId);
    static void unloadSound(int soundId);
    static void setVolume(int volume);
    static int getVolume();
    // Music through the engine's player, keyed by a hash of the name; ".mp3" and ".wav" are dropped.
    static int loadBgm(const std::string& soundName);
    // Takes a key from loadBgm and returns 0 whenever it does not throw. It throws if no instance
    // exists or the key is unknown.
    static int playBgm(int soundId);
    static void stopBgm(int soundId);
    static void unloadBgm(int soundId);
    // Null before creation and after removal; unlike UpdateChecker::Instance, it creates nothing.
    static AudioCenter* Instance() { return instance_; }

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    static host::Value Pool(const std::string& method, const host::Args& args = {});
    static inline AudioCenter* instance_ = nullptr;
    // Static, so it outlives the component; the next accepted OnCreate replaces it.
    static inline host::ObjectRef soundObj;
    // Maps a loadBgm key to the name without its endings. If two names share a key, the later one
    // wins.
    std::map<int, std::string> audioDic;
};

// Every setting and query passes straight to the platform object, so nothing is cached here and
// each getter costs a platform call.
class UpdateChecker : public Component {
  public:
    static constexpr const char* kCheckerClass = "com.qv.updatechecker.UpdateChecker";
    static UpdateChecker* Instance();

    void Init(bool debug);
    // Holds one listener: a second call replaces the first, and an empty function removes it. The
    // failure listener works the same way.
    void AddOnConfigLoadListener(std::function<void(const std::string&)> action) {
        configLoadAction = std::move(action);
    }
    void AddOnConfigFailureListener(std::function<void(const std::string&)> action) {
        configFailureAction = std::move(action);
    }
    void SetLanguage(const std::string& language) { Forward("setLanguage", {language}); }
    void SetUpdateRewardDefault(bool value) { Forward("setUpdateRewardDefault", {value}); }
    int GetUpdateType() { return Forward("getUpdateType").AsInt(); }
    std::string GetUpdatePackageName() { return Forward("getUpdatePackageName").AsText(); }
    int GetInterval() { return Forward("getInterval").AsInt(); }
    std::string GetUpdateTitle() { return Forward("getUpdateTitle").AsText(); }
    std::string GetUpdateContent() { return Forward("getUpdateContent").AsText(); }
    std::string GetUpdatePositiveBtnText() { return Forward("getUpdatePositiveBtnText").AsText(); }
    std::string GetUpdateNegativeBtnText() { return Forward("getUpdateNegativeBtnText").AsText(); }
    bool HasReward() { return Forward("hasReward").AsBool(); }
    void ConsumeReward() { Forward("consumeReward"); }
    std::string GetRewardTitle() { return Forward("getRewardTitle").AsText(); }
    std::string GetRewardContent(int coinCount) { return Forward("getRewardContent", {coinCount}).AsText(); }
    std::string GetRewardBtnText() { return Forward("getRewardBtnText").AsText(); }
    void LoadConfig() { Forward("loadConfig"); }
    void SetUpdatePushShow(bool launch) { Forward("setUpdatePushShow", {launch}); }
    void SetUpdatePushOk(bool launch) { Forward("setUpdatePushOk", {launch}); }
    void SetUpdatePushCancel(bool launch) { Forward("setUpdatePushCancel", {launch}); }
    void SetUpdatePushExit(bool launch) { Forward("setUpdatePushExit", {launch}); }
    void OnConfigLoad(const std::string& config);
    void OnConfigFailure(const std::string& error);

  protected:
    void OnCreate() override;

  private:
    host::Value Forward(const std::string& method, const host::Args& args = {});
    host::ObjectRef updateChecker;
    std::function<void(const std::string&)> configLoadAction, configFailureAction;
    // Set by Instance() alone; a component added to a node by other means does not become the
    // shared one.
    static inline Weak<UpdateChecker> instance_;
};

}  // namespace pk
