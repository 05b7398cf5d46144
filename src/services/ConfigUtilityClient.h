#pragma once
// The ad and configuration client over the platform's ad library, reached through the bridge. It
// hands the library its default configuration, waits a bounded time for a configuration update,
// creates the platform's ad manager, interstitial and banner on the platform's UI thread, and
// answers the ad policy. The blocking queries post their platform call to the UI thread and wait
// for its answer at most kQueryBound; each waits on a completion of its own, so a late answer
// can never release a later query, and one that times out answers false.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

#include "services/IConfigUtilityClient.h"
#include "services/ListenerProxies.h"

namespace pk {

class ConfigUtilityClient : public IConfigUtilityClient {
  public:
    static constexpr bool USEBANNER = true;
    static constexpr bool USEINTER = true;
    static constexpr bool USENATIVE = false;
    static constexpr std::chrono::milliseconds kQueryBound{200};
    static constexpr const char* kAdManagerClass = "com.utility.ad.AdManager";

    // The mediation layer's unit ids, from the settings.
    static std::string maxbanner();
    static std::string maxinter();
    static std::string maxreward();

    void initialize(Component* host, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int targetOri) override;
    int getSuggestBannerAdHeight() override;
    void ShowBanner(int placement, BannerPosition position) override;
    void SetBannerVisibility(bool show) override;
    void SetBannerVisibility(bool show, bool autopause) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ForceUpdateBannerPosition(BannerPosition position) override;
    bool IsBannerLoaded() override;
    Task IsBannerLoadedCo(BoolCallback callback) override;
    int getCurrentSuggestBannerAdHeight() override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placement) override;
    Task IsInterstitialLoadedCo(int placement, BoolCallback callback) override;
    bool ShowInterstitial(int placement) override;
    Task ShowInterstitialCo(int placement, BoolCallback callback) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    Task IsRewardLoadedCo(BoolCallback callback) override;
    bool ShowRewardAd() override;
    Task ShowRewardAdCo(BoolCallback callback) override;
    void LoadNativeAd() override;
    bool IsNativeAdLoaded() override;
    host::ObjectRef GetValidNativeAd() override;
    void ReloadNativeAd(const host::Value& nativeAd) override;
    void CleanUp() override;

    // The default ad configuration handed to the library.
    static std::string getLocalConfig();
    bool AdCreatingFinished() const { return adCreatingFinished_.load(); }
    bool MaxFinished() const { return maxFinished_.load(); }

  private:
    void initialConfigUtility(const host::ObjectRef& activity);
    static Task initializeProcessWaiting(ConfigUtilityClient* self, host::ObjectRef activity, float timeout);
    void initialAdManager(const host::ObjectRef& activity);
    void CreateOnUiThread(const host::ObjectRef& activity);
    void FinishInitialize();

    void PostOnUi(std::function<void()> work);

    host::ObjectRef Interstitial() const;
    host::ObjectRef Banner() const;

    std::atomic<bool> adCreating_{false};
    std::atomic<bool> adCreatingFinished_{false};
    std::atomic<bool> maxFinished_{false};
    bool isInitialed_ = false;
    std::function<void()> initializeCallback_;
    BannerSize preferedBannerSize_ = BannerSize::Banner_Adaptive;

    mutable std::mutex objectsMutex_;  // the UI thread makes the objects; the main thread reads them
    host::ObjectRef interad_, adview_, nativead_;

    std::shared_ptr<BannerAdListener> bannerProxy_;
    std::shared_ptr<InterstitialAdListener> interProxy_;
    std::shared_ptr<RewardVideoAdListener> rewardProxy_;
    std::shared_ptr<UniNativeAdListener> nativeProxy_;
    std::shared_ptr<ConfigCenterUpdateListener> configProxy_;
    std::shared_ptr<MediationInitializeListener> mediationProxy_;
};

// The library's version constants.
struct Version {
    static constexpr const char* Build = "2.0";
    static constexpr const char* IosVersion = "3.4.8";
};

}  // namespace pk
