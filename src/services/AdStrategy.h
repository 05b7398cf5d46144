#pragma once
// The one object through which every screen asks for ads. It paces interstitials (a minimum
// interval between show attempts), runs a rewarded video and reports its outcome to the caller
// exactly once, answers whether a rewarded video is ready (reusing the client's answer for 30 s of
// game time), shows or hides the banner, and holds the one-shot skip of the next interstitial.
// Main thread only; the client's listener events arrive on platform threads and come back to the
// main loop through frame delays.

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "services/AdListeners.h"

namespace pk {

class AdManager;
class Component;
class IConfigUtilityClient;
struct DialogEvent;
struct RemoveAllAdEvt;
struct TransformDimensionChangeEvt;

class AdStrategy {
  public:
    enum class InterAdType {
        none,
        enter_game,
        round_win,
        round_lose,
        game_end,
        round_end,
        game_end_win,
        game_end_lose,
        back_home,
        draw_round
    };
    enum class RewardVideoType {
        none,
        free_100,
        insufficient_coins,
        lucky_deck_initial,
        lucky_deck_user,
        double_coins,
        undo,
        card_board,
        freeCoin_hourly,
        level_Bonus,
        game_coins,
        daily_double_coins
    };
    enum class RewardedAdType { reward, reward_popup };

    static std::string_view MemberName(InterAdType type);
    static std::string_view MemberName(RewardVideoType type);
    static std::string_view MemberName(RewardedAdType type);
    // The member name with every '_' turned into '-'.
    static std::string AdTypeEventName(std::string_view name);
    // Reads the counter (default 1), stores it plus 1, flushes, and answers the value read.
    static int BumpCounter(const std::string& key);

    static constexpr float RewardLoadedAskInterval = 30;
    static const std::array<const char*, 24> ONE_DAY_NO_AD_COUNTRY;
    static const std::array<const char*, 21> TWO_DAY_NO_AD_COUNTRY;

    static AdStrategy& Instance();

    float CurrentRewardLoadedAskCountDown = 0;
    Weak<AdManager> qvAdManager;
    Signal<bool> onRewardVideoLoad;

    void ShowInterstial(std::function<void()> onClosed, InterAdType placement);
    void ShowRewardVideo(std::function<void(bool)> onClosed, RewardVideoType placement);
    bool IsVideoAdLoaded();
    bool NoAd();
    bool DisplayAd() { return !NoAd(); }
    bool NoInterstialAd() { return NoAd(); }
    void ShowBanner(bool show);
    bool IsBannerLoaded();
    void IsBannerLoaded(const std::function<void(bool)>& callback) const;
    int GetSuggestBannerAdHeight();
    void UpdateOrientation(const TransformDimensionChangeEvt& evt);

    void SetHostCtx(Component* host);
    void SetQvAdManager(AdManager* manager);
    void AfterInitialize(std::shared_ptr<IConfigUtilityClient> client);
    void Destroy();

    // With no caller in the game.
    void UseDefaultLanAndCountryWhenEmpty();
    void SetLan(std::string lan) { lan_ = std::move(lan); }
    void SetCountryCode(std::string code) { countryCode_ = std::move(code); }
    const std::string& GetLan() const { return lan_; }
    const std::string& GetCountryCode() const { return countryCode_; }
    void MarkIgnoreNextInterstial() { ignoreNextInterstial_ = true; }
    void SetRetryInsterstialAd() { retryInsterstialAd_ = true; }
    bool ConsumeRetryInsterstialAd() { return std::exchange(retryInsterstialAd_, false); }
    bool IsInterstialAdLoaded();
    AdEvent::Id AddBannerLoadedHandler(AdEvent::Handler handler) {
        return onBannerLoaded_.Add(std::move(handler));
    }
    void RemoveBannerLoadedHandler(AdEvent::Id id) { onBannerLoaded_.Remove(id); }
    void ShowBannerWithRoutine();
    void RewardNoAdAWeek();

    bool PendingInterstitial() const { return static_cast<bool>(onInterstialAdClose_); }
    bool PendingRewardVideo() const { return static_cast<bool>(onRewardVideoClose_); }
    IConfigUtilityClient* Client() const { return configclient_.get(); }
    // Back to the state of a fresh start (tests).
    void ResetForTests();

  private:
    AdStrategy() = default;

    void SetupBanner();
    void HookListeners(IConfigUtilityClient& client);
    void NotifyInterstialClose();
    void NotifyRewardVideoClose(bool reward);
    void OnRewardAvailability(bool ready);
    void OnBannerLoadEvent(bool loaded);
    void OnDialogEvent(const DialogEvent&) {}
    void OnRemoveAllAdEvt(const RemoveAllAdEvt&) { ShowBanner(false); }
    // Runs `work` on the main loop after `frames` frames; callable from any thread.
    void AfterFrames(int frames, std::function<void()> work);
    Lifetime& RoutineOwner();
    static Task WaitFramesThen(int frames, std::function<void()> work);

    std::shared_ptr<IConfigUtilityClient> configclient_;
    Weak<Component> hostCtx_;
    std::function<void()> onInterstialAdClose_;
    std::function<void(bool)> onRewardVideoClose_;
    bool isRewardLoaded_ = false;
    std::atomic<bool> bannerLoaded_{false};
    AdEvent onBannerLoaded_;
    double lastShowInterstialAdDate_ = -1;  // wall-clock seconds; below 0: five minutes before the start
    bool listening_ = false;
    std::string lan_, countryCode_;
    bool ignoreNextInterstial_ = false;
    bool retryInsterstialAd_ = false;
    // Owns the routines that run while no ad manager is bound.
    std::unique_ptr<Lifetime> lifetime_ = std::make_unique<Lifetime>();
};

}  // namespace pk
