/*
 * Keeps one rewarded interstitial loaded and reports what happens when it is shown. A refresh loop
 * requests an ad while none is held, adLoadCallback stores it, and ShowRewardedInterstitialAd
 * takes it out and presents it. The held ad and the load handlers are guarded by the mutex,
 * because client callbacks may come on other threads. Reward, show and close events are posted to
 * the main thread before the signals fire.
 */
#include "services/RewardedInterstitialAdManager.h"

#include "platform/async/Wait.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/host/Clients.h"
#include "platform/scene/Component.h"
#include "services/AnalyticsReporter.h"
#include "services/ExperimentCohorts.h"
#include "services/ServiceRoles.h"

namespace pk {

std::string RewardedInterstitialAdManager::rewarded_interstitial_ad_id() {
    return Config::Main().Text("ads.units.rewardedInterstitial");
}

RewardedInterstitialAdManager& RewardedInterstitialAdManager::Instance() {
    static auto* instance = new RewardedInterstitialAdManager();  // client threads may reach it to the end
    return *instance;
}

void RewardedInterstitialAdManager::ResetForTests() {
    // The loop is stopped before the lifetime it may be running under is replaced.
    Destroy();
    std::lock_guard lock(mutex_);
    rewardedInterstitialAd_.reset();
    loadHandlers_.clear();
    autoRefresh_ = true;
    rewarded_ = false;
    hostCtx_.Reset();
    lifetime_ = std::make_unique<Lifetime>();
}

bool RewardedInterstitialAdManager::IsAdLoaded() const {
    std::lock_guard lock(mutex_);
    return rewardedInterstitialAd_ != nullptr;
}

std::uint64_t RewardedInterstitialAdManager::AddLoadHandler(LoadHandler handler) {
    std::lock_guard lock(mutex_);
    // The counter is not rewound by ResetForTests, so an id from before a reset cannot remove a
    // newer handler.
    loadHandlers_.emplace_back(++lastHandler_, std::move(handler));
    return lastHandler_;
}

void RewardedInterstitialAdManager::RemoveLoadHandler(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(loadHandlers_, [id](const auto& entry) { return entry.first == id; });
}

// Handlers are called on a copy, outside the lock, so they may add or remove handlers or ask
// IsAdLoaded. One removed during the round is still called in that round.
void RewardedInterstitialAdManager::RaiseLoad(bool held) {
    decltype(loadHandlers_) handlers;
    {
        std::lock_guard lock(mutex_);
        handlers = loadHandlers_;
    }
    for (auto& [id, handler] : handlers) handler(held);
}

// Stopping the old loop first keeps a single one running. The new loop checks at once, so calling
// this also requests an ad without waiting for the interval. It is tied to the host component if
// there is one, otherwise to the manager's own lifetime.
void RewardedInterstitialAdManager::LoadAd() {
    loadAdRoutine_.Stop();
    Component* host = hostCtx_.Get();
    loadAdRoutine_ = Routines::Start(host ? host->GetLifetime() : *lifetime_, LoadLoop(this));
}

Task RewardedInterstitialAdManager::LoadLoop(RewardedInterstitialAdManager* self) {
    while (self->autoRefresh_) {
        // A failed load raises nothing; the next turn of this loop is the retry.
        if (!self->IsAdLoaded()) self->RequestAd();
        co_await Wait::Realtime(static_cast<float>(refresh_interval));
    }
}

void RewardedInterstitialAdManager::RequestAd() {
    auto* client = host::Clients::MobileAds();
    if (!client) return log::Info("Rewarded Interstitial ad load failed with error: no mobile-ads client");
    client->LoadRewardedInterstitial(
        rewarded_interstitial_ad_id(),
        [this](std::shared_ptr<host::RewardedInterstitial> ad, const std::string& error) {
            adLoadCallback(std::move(ad), error);
        });
}

void RewardedInterstitialAdManager::adLoadCallback(std::shared_ptr<host::RewardedInterstitial> ad,
                                                   const std::string& error) {
    if (!ad || !error.empty()) return log::Info("Rewarded Interstitial ad load failed with error: {}", error);
    host::RewardedInterstitial::Events events;
    events.failedToPresent = [this](const std::string&) { HandleAdFailedToPresent(); };
    events.impression = [this] { HandleAdDidPresent(); };
    events.closed = [this] { HandleAdDidDismiss(); };
    events.paid = [] { log::Info("Rewarded interstitial ad has received a paid event."); };
    // Events are attached before the ad is stored, since another thread may take it for showing as
    // soon as the lock is released.
    ad->SetEvents(std::move(events));
    {
        std::lock_guard lock(mutex_);
        rewardedInterstitialAd_ = std::move(ad);
    }
    // Not posted: handlers run on the thread that delivered the ad. The call in HandleAdDidPresent
    // reaches them on the main thread instead.
    RaiseLoad(true);
}

void RewardedInterstitialAdManager::ShowRewardedInterstitialAd(AdStrategy::RewardVideoType placement) {
    rewardVideoType_ = placement;
    rewarded_ = false;
    std::shared_ptr<host::RewardedInterstitial> ad;
    {
        std::lock_guard lock(mutex_);
        // Taking the ad out under the lock means it can be shown only once, and the refresh loop
        // sees an empty slot and may load the next.
        ad = std::exchange(rewardedInterstitialAd_, nullptr);
    }
    // No signal fires in this case, so callers that wait for a close must check IsAdLoaded first,
    // as the dialog does.
    if (!ad) return;
    // A full-screen ad like the others: the focus it takes and gives back is not the player's.
    ServiceRoles::Current().MarkAdClose();
    ad->Show([this] { userEarnedRewardCallback(); });
}

void RewardedInterstitialAdManager::userEarnedRewardCallback() {
    log::Info("Rewarded interstitial userEarnedRewardCallback");
    // Set before posting, so a dismissal still waiting in the queue sees the reward and does not
    // report false.
    rewarded_ = true;
    MainThread::Post([this] {
        AdStrategy::BumpCounter("AD-Reward-Complete");
        onReward.Invoke(true);
    });
}

void RewardedInterstitialAdManager::HandleAdDidPresent() {
    log::Info("Rewarded interstitial ad has presented.");
    MainThread::Post([this] {
        const int count = AdStrategy::BumpCounter("AD-Reward-Play");
        AnalyticsReporter::Send(
            "AD-Reward-Play",
            {"Where", AdStrategy::AdTypeEventName(AdStrategy::MemberName(rewardVideoType_)), "Type",
             EnumName{std::string(AdStrategy::MemberName(AdStrategy::RewardedAdType::reward_popup))},
             "User-count", count});
        TargetPointStrategy::LogVideoShow();
        AdIntervalStrategy::LogVideoShow();
        NewAdIntervalStrategy::LogVideoShow();
        GameThemeStrategy::LogVideoShow();
        onAdShowed.Invoke();
        // Showing emptied the slot, so handlers are told false unless another ad has arrived
        // since.
        RaiseLoad(IsAdLoaded());
    });
}

void RewardedInterstitialAdManager::HandleAdDidDismiss() {
    log::Info("Rewarded interstitial ad has dismissed presentation.");
    MainThread::Post([this] {
        // Reports false only when no reward was earned, and does so before the close signal,
        // because the dialog starts to dismiss itself on close.
        if (!rewarded_) onReward.Invoke(false);
        onAdClosed.Invoke();
        LoadAd();
    });
}

void RewardedInterstitialAdManager::HandleAdFailedToPresent() {
    log::Info("Rewarded interstitial ad has failed to present.");
    MainThread::Post([this] {
        // Takes back the mark made before Show, as no ad covered the screen.
        ServiceRoles::Current().ClearAdClose();
        if (!rewarded_) onReward.Invoke(false);
        onAdClosed.Invoke();
    });
}

void RewardedInterstitialAdManager::Destroy() {
    // Ends the loop, and makes one started later finish without a request until the flag is set
    // again. An ad already held stays and can still be shown.
    autoRefresh_ = false;
    loadAdRoutine_.Stop();
}

}  // namespace pk
