/*
 * Fulfils the ad client interface with constants and empty bodies, so that callers follow their
 * ordinary path for a missing ad. The plain queries answer at once, while the coroutine versions
 * all go through FalseAfterAFrame and deliver false one frame later. Only initialize changes any
 * state.
 */
#pragma once
// An ad client that needs no platform: initialisation completes at once, nothing ever loads or
// shows, and every query answers "not loaded". In the platform client's place it makes every ad
// request end as it ends when no ad is available.

#include <array>

#include "services/IConfigUtilityClient.h"

namespace pk {

// The listeners add nothing to their interfaces. initialize creates the first three; the native
// one is not created there.
class DummyBannerAdListener : public IBannerAdListener {};
class DummyInterstitialAdListener : public IInterstitialAdListener {};
class DummyRewardVideoAdListener : public IRewardVideoAdListener {};
class DummyUniNativeAdListener : public IUniNativeAdListener {};

class DummyConfigUtilityClient : public IConfigUtilityClient {
  public:
    static constexpr std::array<const char*, 1> BannerADID = {"dummyid"};
    static constexpr std::array<const char*, 1> InterADID = {"dummyid"};

    void initialize(Component* host, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int) override {}
    // The height is reported although no banner loads, so a layout that reserves it leaves 150
    // free without one.
    int getSuggestBannerAdHeight() override { return 150; }
    void ShowBanner(int, BannerPosition) override {}
    void SetBannerVisibility(bool) override {}
    void SetBannerVisibility(bool, bool) override {}
    void SetPreferedBannerSize(BannerSize) override {}
    void ForceUpdateBannerPosition(BannerPosition) override {}
    bool IsBannerLoaded() override { return false; }
    Task IsBannerLoadedCo(BoolCallback callback) override { return FalseAfterAFrame(std::move(callback)); }
    int getCurrentSuggestBannerAdHeight() override { return 150; }
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded(int) override { return false; }
    Task IsInterstitialLoadedCo(int, BoolCallback callback) override {
        return FalseAfterAFrame(std::move(callback));
    }
    bool ShowInterstitial(int) override { return false; }
    Task ShowInterstitialCo(int, BoolCallback callback) override {
        return FalseAfterAFrame(std::move(callback));
    }
    void LoadRewardVideo() override {}
    bool IsRewardLoaded() override { return false; }
    Task IsRewardLoadedCo(BoolCallback callback) override { return FalseAfterAFrame(std::move(callback)); }
    bool ShowRewardAd() override { return false; }
    Task ShowRewardAdCo(BoolCallback callback) override { return FalseAfterAFrame(std::move(callback)); }
    void LoadNativeAd() override {}
    bool IsNativeAdLoaded() override { return false; }
    // Null agrees with IsNativeAdLoaded, so callers must ask that first or accept null.
    host::ObjectRef GetValidNativeAd() override { return nullptr; }
    void ReloadNativeAd(const host::Value&) override {}
    void CleanUp() override {}

  private:
    // Static, so the waiting coroutine holds no pointer to the client. The callback is taken by
    // value because it must live in the coroutine across the frame's wait.
    static Task FalseAfterAFrame(BoolCallback callback);
};

}  // namespace pk
