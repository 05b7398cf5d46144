#pragma once
// The game's answers to the ad library's listener interfaces: each proxy is seen by the platform as
// an implementation of the named interface, logs what the library reported where that is useful,
// and raises the matching event on the calling platform thread.

#include "platform/host/Proxy.h"
#include "services/AdListeners.h"

namespace pk {

class BannerAdListener : public host::Proxy, public IBannerAdListener {
  public:
    BannerAdListener();
};

class InterstitialAdListener : public host::Proxy, public IInterstitialAdListener {
  public:
    InterstitialAdListener();
};

class RewardVideoAdListener : public host::Proxy, public IRewardVideoAdListener {
  public:
    RewardVideoAdListener();
};

class UniNativeAdListener : public host::Proxy, public IUniNativeAdListener {
  public:
    UniNativeAdListener();
};

class ConfigCenterUpdateListener : public host::Proxy {
  public:
    ConfigCenterUpdateListener();
    AdEvent OnConfigCenterUpdated;
};

class MediationInitializeListener : public host::Proxy {
  public:
    MediationInitializeListener();
    AdEvent OnMediationInitialized;
};

// Implements its interface and raises nothing.
class AdManagerInitializeListener : public host::Proxy {
  public:
    AdManagerInitializeListener() : Proxy("com.utility.ad.AdManagerInitializeListener") {}
};

}  // namespace pk
