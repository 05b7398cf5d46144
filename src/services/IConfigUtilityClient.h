#pragma once
// The one seam between the game's ad layer and the platform's ad and configuration library. Every
// operation is called on the main thread. The blocking ones (IsBannerLoaded, IsInterstitialLoaded,
// ShowInterstitial, IsRewardLoaded, ShowRewardAd, CleanUp) may wait, for a bounded time, for the
// platform's UI thread; the forms ending in Co return a routine that answers without blocking.

#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Weak.h"
#include "platform/host/HostValue.h"
#include "services/AdListeners.h"

namespace pk {

class Component;

class IConfigUtilityClient {
  public:
    using BoolCallback = std::function<void(bool)>;
    virtual ~IConfigUtilityClient() = default;

    std::shared_ptr<IBannerAdListener> bannerListener;
    std::shared_ptr<IInterstitialAdListener> interadListener;
    std::shared_ptr<IRewardVideoAdListener> rewardListener;
    std::shared_ptr<IUniNativeAdListener> nativeListener;

    virtual void initialize(Component* host, std::function<void()> initializeCallback) = 0;
    virtual void UpdateOrientation(int targetOri) = 0;
    virtual int getSuggestBannerAdHeight() = 0;
    virtual void ShowBanner(int placement, BannerPosition position) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void SetBannerVisibility(bool show, bool autopause) = 0;
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition position) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual Task IsBannerLoadedCo(BoolCallback callback) = 0;
    virtual int getCurrentSuggestBannerAdHeight() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placement) = 0;
    virtual Task IsInterstitialLoadedCo(int placement, BoolCallback callback) = 0;
    virtual bool ShowInterstitial(int placement) = 0;
    virtual Task ShowInterstitialCo(int placement, BoolCallback callback) = 0;
    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual Task IsRewardLoadedCo(BoolCallback callback) = 0;
    virtual bool ShowRewardAd() = 0;
    virtual Task ShowRewardAdCo(BoolCallback callback) = 0;
    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdLoaded() = 0;
    virtual host::ObjectRef GetValidNativeAd() = 0;
    virtual void ReloadNativeAd(const host::Value& nativeAd) = 0;
    virtual void CleanUp() = 0;

    // Runs `action` after `delay` seconds of game time on the host; with the host gone, at once on
    // this thread when `directCallIfFailed`, otherwise never.
    void TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed);
    // Runs `routine` after `delay` seconds of game time on the host; nothing when the host is gone.
    void CallStartRoutine(Task routine, float delay);

  protected:
    Weak<Component> hostRef;

  private:
    static Task ActionWrapper(std::function<void()> action, float delay);
    static Task RoutineActionWrapper(Task routine, float delay);
};

}  // namespace pk
