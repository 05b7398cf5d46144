#pragma once
// What the device services need of the profile, the application context and the screens, until
// those land: the least they call. The app replaces the defaults with the real profile and
// context; the defaults keep their state in memory and in the key-value store.

#include <memory>
#include <string>

namespace pk {

class ServiceRoles {
  public:
    virtual ~ServiceRoles() = default;

    // The one-shot skip of the next interstitial (in memory only, false at every start).
    virtual bool NoInterAdNextTime() = 0;
    virtual void SetNoInterAdNextTime(bool value) = 0;
    // Tells the focus handling that the next focus loss and gain belong to an ad.
    virtual void MarkAdClose() = 0;
    // An ad that did not show takes no focus change: the next one is the player's own again.
    virtual void ClearAdClose() = 0;
    virtual void SetAWeekNoAd() = 0;

    // -2 when never assigned.
    virtual int TutorialExperimentType() = 0;
    virtual void SetTutorialExperimentType(int type) = 0;
    // -1 when not recorded.
    virtual int InstalledVersionCode() = 0;

    virtual std::string CountryCode() = 0;
    virtual std::string DeviceLanguage() = 0;

    // The localised text of a key, and a short toast.
    virtual std::string Text(const std::string& key) = 0;
    virtual void Toast(const std::string& text, float seconds) = 0;

    static ServiceRoles& Current();
    // nullptr restores the defaults.
    static void Set(std::shared_ptr<ServiceRoles> roles);
};

}  // namespace pk
