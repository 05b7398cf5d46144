#pragma once
// The holder of at most one rewarded interstitial, the fallback of the reward buttons when no
// rewarded video is ready. It keeps loading while it holds none (every 30 s of real time), shows
// the held ad and reports impression, reward and close. The mobile-ads client calls back on any
// thread: the held ad is handed over under a lock, `rewarded` is set at once, and everything else
// runs on the main loop, in order.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/async/Routines.h"
#include "platform/core/Weak.h"
#include "services/AdStrategy.h"

namespace pk {

namespace host {
class RewardedInterstitial;
}

class RewardedInterstitialAdManager {
  public:
    static constexpr int refresh_interval = 30;
    // The mobile-ads unit id, from the settings.
    static std::string rewarded_interstitial_ad_id();

    static RewardedInterstitialAdManager& Instance();

    bool IsAdLoaded() const;
    void ShowRewardedInterstitialAd(AdStrategy::RewardVideoType placement);
    void LoadAd();
    void Destroy();
    void SetHostCtx(Component* host) { hostCtx_.Reset(host); }

    // onRewardedInterstitialLoad: may be raised on a client thread.
    using LoadHandler = std::function<void(bool held)>;
    std::uint64_t AddLoadHandler(LoadHandler handler);
    void RemoveLoadHandler(std::uint64_t id);

    // Joined by the open offer dialog; main thread only.
    Signal<> onAdShowed;
    Signal<> onAdClosed;
    Signal<bool> onReward;

    void ResetForTests();

  private:
    RewardedInterstitialAdManager() = default;
    static Task LoadLoop(RewardedInterstitialAdManager* self);
    void RequestAd();
    void adLoadCallback(std::shared_ptr<host::RewardedInterstitial> ad, const std::string& error);
    void userEarnedRewardCallback();
    void HandleAdFailedToPresent();
    void HandleAdDidPresent();
    void HandleAdDidDismiss();
    void RaiseLoad(bool held);

    mutable std::mutex mutex_;
    std::shared_ptr<host::RewardedInterstitial> rewardedInterstitialAd_;
    std::vector<std::pair<std::uint64_t, LoadHandler>> loadHandlers_;
    std::uint64_t lastHandler_ = 0;
    std::atomic<bool> rewarded_{false};
    bool autoRefresh_ = true;
    RoutineHandle loadAdRoutine_;
    Weak<Component> hostCtx_;
    AdStrategy::RewardVideoType rewardVideoType_ = AdStrategy::RewardVideoType::none;
    std::unique_ptr<Lifetime> lifetime_ = std::make_unique<Lifetime>();
};

}  // namespace pk
