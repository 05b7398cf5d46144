/*
 * Stands between the screens that ask for an ad and the client that shows it. A show request
 * stores the caller's callback and asks AdManager to show; a close event, a timer or a failed show
 * then takes the callback out and runs it. Client events are hooked in AfterInitialize, and those
 * that lead to a stored close callback are first posted to the main loop. Until AfterInitialize
 * has run, the banner methods do nothing or answer false or 0. Routines belong to the bound
 * AdManager, or to a lifetime kept here when there is none.
 */
#include "services/AdStrategy.h"

#include <algorithm>

#include "foundation/EventBusEx.h"
#include "foundation/PersistenceData.h"
#include "foundation/layout/ScreenLayout.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/scene/Camera.h"
#include "services/AdEvents.h"
#include "services/AdManager.h"
#include "services/AnalyticsReporter.h"
#include "services/DeviceBridges.h"
#include "services/ExperimentCohorts.h"
#include "services/IConfigUtilityClient.h"
#include "services/RewardedInterstitialAdManager.h"
#include "services/ServiceRoles.h"
#include "services/WallClock.h"

namespace pk {

namespace {

// Indexed by the value of InterAdType, so the order must follow the enum: round_win is 2 and finds
// the third name. A value past the end makes MemberName throw std::out_of_range.
constexpr std::array<std::string_view, 10> kInterNames = {
    "none",      "enter_game",   "round_win",     "round_lose", "game_end",
    "round_end", "game_end_win", "game_end_lose", "back_home",  "draw_round"};
// The same rule holds here for RewardVideoType: undo is 6 and finds the seventh name.
constexpr std::array<std::string_view, 12> kRewardNames = {"none",
                                                           "free_100",
                                                           "insufficient_coins",
                                                           "lucky_deck_initial",
                                                           "lucky_deck_user",
                                                           "double_coins",
                                                           "undo",
                                                           "card_board",
                                                           "freeCoin_hourly",
                                                           "level_Bonus",
                                                           "game_coins",
                                                           "daily_double_coins"};

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

void LogInterPlayHooks() {
    TargetPointStrategy::LogInterPlay();
    AdIntervalStrategy::LogInterPlay();
    GameThemeStrategy::LogInterPlay();
    NewAdIntervalStrategy::LogInterPlay();
}

void LogVideoShowHooks() {
    TargetPointStrategy::LogVideoShow();
    AdIntervalStrategy::LogVideoShow();
    GameThemeStrategy::LogVideoShow();
    NewAdIntervalStrategy::LogVideoShow();
}

}  // namespace

const std::array<const char*, 24> AdStrategy::ONE_DAY_NO_AD_COUNTRY = {
    "ar", "bo", "cl", "co", "cr", "do", "ec", "gt", "hn", "mx", "ni", "pa",
    "pe", "py", "sv", "uy", "ve", "ph", "vn", "th", "my", "eg", "ma", "dz"};
const std::array<const char*, 21> AdStrategy::TWO_DAY_NO_AD_COUNTRY = {
    "in", "pk", "bd", "np", "lk", "id", "ng", "ke", "gh", "et", "tz",
    "ug", "zm", "zw", "mz", "cm", "ci", "sn", "ml", "bf", "ne"};

std::string_view AdStrategy::MemberName(InterAdType type) {
    return kInterNames.at(static_cast<std::size_t>(type));
}
std::string_view AdStrategy::MemberName(RewardVideoType type) {
    return kRewardNames.at(static_cast<std::size_t>(type));
}
std::string_view AdStrategy::MemberName(RewardedAdType type) {
    return type == RewardedAdType::reward ? "reward" : "reward_popup";
}

// The change does not reach the wire: AnalyticsReporter turns every '-' into '_', so round_win
// becomes round-win here and is sent as round_win again.
std::string AdStrategy::AdTypeEventName(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

// The answer is the number of the current event, counted from 1: the first call answers 1 and
// stores 2, the second answers 2 and stores 3.
int AdStrategy::BumpCounter(const std::string& key) {
    const int count = PersistenceData::GetInt(key, 1);
    PersistenceData::SetInt(key, count + 1);
    PersistenceData::Save();
    return count;
}

AdStrategy& AdStrategy::Instance() {
    static AdStrategy* instance =
        new AdStrategy();  // lives to the end of the process: platform threads reach it
    return *instance;
}

void AdStrategy::ResetForTests() {
    // Runs before the members are cleared, so the event bus no longer holds this object as a
    // listener while its state is reset.
    Destroy();
    configclient_.reset();
    hostCtx_.Reset();
    qvAdManager.Reset();
    onInterstialAdClose_ = nullptr;
    onRewardVideoClose_ = nullptr;
    isRewardLoaded_ = false;
    bannerLoaded_ = false;
    lastShowInterstialAdDate_ = -1;
    CurrentRewardLoadedAskCountDown = 0;
    onRewardVideoLoad.Clear();
    lifetime_ = std::make_unique<Lifetime>();
}

Lifetime& AdStrategy::RoutineOwner() {
    if (AdManager* manager = qvAdManager.Get()) return manager->GetLifetime();
    return *lifetime_;
}

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's function would dangle after the wait.
Task AdStrategy::WaitFramesThen(int frames, std::function<void()> work) {
    co_await Wait::Frames(frames);
    work();
}

void AdStrategy::AfterFrames(int frames, std::function<void()> work) {
    // The queue is drained at the start of a frame, before the frame's clock moves: a wait of n
    // frames started there ends in the routine step of the n-th frame, counting that one.
    MainThread::Post([this, frames, work = std::move(work)] {
        // The owner is looked up inside the posted work, on the main loop, so a manager that went
        // away after the event arrived is not used.
        Routines::Start(RoutineOwner(), WaitFramesThen(frames, work));
    });
}

void AdStrategy::SetQvAdManager(AdManager* manager) {
    qvAdManager.Reset(manager);
}

void AdStrategy::SetHostCtx(Component* host) {
    hostCtx_.Reset(host);
    RewardedInterstitialAdManager::Instance().SetHostCtx(host);
}

// Runs onClosed at once in the editor, within the interval and when the show fails; after a
// successful show it is kept until NotifyInterstialClose. An empty onClosed is accepted on all
// these paths.
void AdStrategy::ShowInterstial(std::function<void()> onClosed, InterAdType placement) {
    if (NormalApp::isEditor) {
        if (onClosed) onClosed();
        return;
    }
    const double now = WallClock::NowSeconds();
    // On the first request the last attempt is placed 300 s back, so an interval of 60 lets it
    // through at once, while one of 400 still holds it back for 100 s.
    if (lastShowInterstialAdDate_ < 0) lastShowInterstialAdDate_ = now - 300;
    if (now - lastShowInterstialAdDate_ < NewAdIntervalStrategy::GetAdInterval()) {
        if (onClosed) onClosed();
        return;
    }
    onInterstialAdClose_ = std::move(onClosed);
    // Marked before the show call and cleared below when nothing was shown, so the mark stays only
    // after a successful show.
    ServiceRoles::Current().MarkAdClose();
    AdManager* manager = qvAdManager.Get();
    const bool shown = manager && manager->showInterstitialAd();
    // Stamped whether or not an ad was shown: a failed attempt also starts the interval again. The
    // clock is read anew because the show call may have taken time.
    lastShowInterstialAdDate_ = WallClock::NowSeconds();
    log::Info("show interstial ad ================ {}", TrueFalse(shown));
    if (shown) {
        Component* host = hostCtx_.Get();
        // The callback does not depend on the dismiss event alone: one real second after the show
        // this routine asks for the close as well. Whichever comes first takes the callback, and
        // the other finds none. The lambda gets the object as a parameter, not a capture, because
        // captures would die with the temporary lambda while the coroutine is suspended.
        Routines::Start(host ? host->GetLifetime() : *lifetime_, [](AdStrategy* self) -> Task {
            co_await Wait::Realtime(1.0f);
            self->NotifyInterstialClose();
        }(this));
        // Counts interstitials that were shown, while AD-Reward-Play counts requests.
        const int count = BumpCounter("AD-Inter-Play");
        AnalyticsReporter::Send("AD-Inter-Play",
                                {"Where", AdTypeEventName(MemberName(placement)), "User-count", count});
        return;
    }
    ServiceRoles::Current().ClearAdClose();
    // Reported only when no interstitial was ready or no manager is bound; a ready ad that failed
    // to show sends nothing.
    if (!(manager && manager->isInterstitialAdReady())) AnalyticsReporter::Send("InterAD_Load_Failed");
    auto pending = std::exchange(onInterstialAdClose_, nullptr);
    if (pending) pending();
}

void AdStrategy::NotifyInterstialClose() {
    Routines::Start(RoutineOwner(), WaitFramesThen(1, [this] {
                        // The member is emptied before the callback runs, so a callback that asks
                        // for another ad can store a new one without having it wiped, and a second
                        // close finds nothing to call.
                        if (auto pending = std::exchange(onInterstialAdClose_, nullptr)) pending();
                    }));
}

void AdStrategy::ShowRewardVideo(std::function<void(bool)> onClosed, RewardVideoType placement) {
    // Counted and reported before the checks below, so requests that end without a video are
    // included.
    const int count = BumpCounter("AD-Reward-Play");
    AnalyticsReporter::Send("AD-Reward-Play",
                            {"Where", AdTypeEventName(MemberName(placement)), "Type",
                             EnumName{std::string(MemberName(RewardedAdType::reward))}, "User-count", count});
    if (NormalApp::isEditor) {
        if (onClosed) onClosed(true);
        return;
    }
    // This answer can be up to 30 s old, so the result of showRewardAd further down has the last
    // word.
    if (!IsVideoAdLoaded()) {
        if (onClosed) onClosed(false);
        return;
    }
    onRewardVideoClose_ = std::move(onClosed);
    ServiceRoles::Current().MarkAdClose();
    AdManager* manager = qvAdManager.Get();
    if (manager && manager->showRewardAd()) {
        EventBusEx::Instance().Dispatch(VideoAdShowEvt{});
        return;
    }
    ServiceRoles::Current().ClearAdClose();
    if (auto pending = std::exchange(onRewardVideoClose_, nullptr)) pending(false);
}

// Reached from both the reward event and the dismiss event. The first to get here settles the
// outcome and bumps one of the two counters; a later one finds no callback and only refreshes the
// availability.
void AdStrategy::NotifyRewardVideoClose(bool reward) {
    Routines::Start(RoutineOwner(), WaitFramesThen(1, [this, reward] {
                        if (auto pending = std::exchange(onRewardVideoClose_, nullptr)) {
                            log::Info("NotifyRewardVideoClose:{}", TrueFalse(reward));
                            BumpCounter(reward ? "AD-Reward-Complete" : "AD-Reward-Fail");
                            pending(reward);
                        }
                        // Asks the client directly and does not wait for the countdown, since the
                        // video just played may have changed the answer. Without a client the
                        // result is false.
                        isRewardLoaded_ = configclient_ && configclient_->IsRewardLoaded();
                        onRewardVideoLoad.Invoke(isRewardLoaded_);
                    }));
}

void AdStrategy::OnRewardAvailability(bool ready) {
    isRewardLoaded_ = ready;
    // The flag is read when the frame has passed, not when the routine starts, so two changes
    // within one frame both deliver the newer value.
    Routines::Start(RoutineOwner(), WaitFramesThen(1, [this] { onRewardVideoLoad.Invoke(isRewardLoaded_); }));
}

bool AdStrategy::IsVideoAdLoaded() {
    if (NormalApp::isEditor) return true;
    // AdManager::OnFrame runs the countdown down. A question at 0 s asks the client and sets 30;
    // one at 10 s gets the kept answer, which a load event may have changed meanwhile.
    if (configclient_ && CurrentRewardLoadedAskCountDown <= 0) {
        CurrentRewardLoadedAskCountDown = RewardLoadedAskInterval;
        isRewardLoaded_ = configclient_->IsRewardLoaded();
    }
    return isRewardLoaded_;
}

// Asking spends the skip: with the flag set, the first call answers true and clears it, and the
// next answers false. DisplayAd and NoInterstialAd go through here and spend it too, so call them
// once per decision and keep the result.
bool AdStrategy::NoAd() {
    ServiceRoles& roles = ServiceRoles::Current();
    const bool value = roles.NoInterAdNextTime();
    if (value) roles.SetNoInterAdNextTime(false);
    return value;
}

// Loads the banner at the bottom and then reports the orientation: 1 for a screen taller than
// wide, such as 1080 x 1920, and 2 otherwise, a square one included.
void AdStrategy::SetupBanner() {
    if (!configclient_) return;
    log::Info("ad stragy setup banner");
    if (NoAd()) return;
    configclient_->ShowBanner(0, BannerPosition::Bottom);
    // A desktop window stands in landscape.
    configclient_->UpdateOrientation(Screen::Height() > Screen::Width() ? 1 : 2);
}

void AdStrategy::ShowBanner(bool show) {
    if (!configclient_) return;
    if (AdManager* manager = qvAdManager.Get()) manager->SetBannerVisibility(show);
    // The show hooks run only for a banner that has loaded; making an empty one visible is not
    // logged as a show.
    if (show && configclient_->IsBannerLoaded()) {
        TargetPointStrategy::LogBannerShow();
        AdIntervalStrategy::LogBannerShow();
        NewAdIntervalStrategy::LogBannerShow();
        GameThemeStrategy::LogBannerShow();
    }
    log::Info("show banner 2 =================== {}", TrueFalse(show));
}

bool AdStrategy::IsBannerLoaded() {
    return configclient_ && configclient_->IsBannerLoaded();
}

// Gives the last load event's result, kept in an atomic because a platform thread writes it. The
// overload without arguments asks the client instead.
void AdStrategy::IsBannerLoaded(const std::function<void(bool)>& callback) const {
    if (callback) callback(bannerLoaded_.load());
}

void AdStrategy::UpdateOrientation(const TransformDimensionChangeEvt&) {
    if (!configclient_) return;
    log::Info("ad stragy UpdateOrientation");
    if (!NormalApp::isEditor) configclient_->UpdateOrientation(Screen::Height() > Screen::Width() ? 1 : 2);
}

int AdStrategy::GetSuggestBannerAdHeight() {
    if (!configclient_) return 0;
    const int h = configclient_->getSuggestBannerAdHeight();
    const bool port = ScreenToolkit::IsPort();
    const float w = static_cast<float>(port ? Screen::Width() : Screen::Height());
    const float v = static_cast<float>(port ? Screen::Height() : Screen::Width());
    // Converts the client's height into units of a 1080 x 1920 layout, taking the tighter of the
    // two ratios. On a 540 x 960 portrait screen the scale is 0.5, so a height of 60 becomes 120.
    // A screen side of 0 gives scale 0 and the answer 0, which avoids a division by zero.
    const float scale = std::min(w / 1080.0f, v / 1920.0f);
    return scale > 0 ? static_cast<int>(static_cast<float>(h) / scale) : 0;
}

// Runs on the thread that delivered the event, and so do the handlers added through
// AddBannerLoadedHandler.
void AdStrategy::OnBannerLoadEvent(bool loaded) {
    bannerLoaded_ = loaded;
    log::Info("banner ============== {}", loaded ? "OnBannerSuccess" : "OnBannerFaild");
    onBannerLoaded_.Raise(this, AdEventArgs::Empty());
}

// Adds handlers without removing earlier ones, so hooking the same client twice would log each
// show twice. A listener pointer that is null is skipped.
void AdStrategy::HookListeners(IConfigUtilityClient& client) {
    auto nothing = [](const void*, const AdEventArgs&) {};
    if (auto banner = client.bannerListener) {
        banner->OnSuccess.Add([this](const void*, const AdEventArgs&) { OnBannerLoadEvent(true); });
        banner->OnFailure.Add([this](const void*, const AdEventArgs&) { OnBannerLoadEvent(false); });
        banner->OnClick.Add(nothing);
    }
    if (auto inter = client.interadListener) {
        inter->OnSuccess.Add(nothing);
        inter->OnFailure.Add(nothing);
        inter->OnShow.Add([](const void*, const AdEventArgs&) { LogInterPlayHooks(); });
        inter->OnClick.Add(nothing);
        inter->OnDismiss.Add([this](const void*, const AdEventArgs&) {
            // The event may arrive on a platform thread, while routines are started on the main
            // loop.
            MainThread::Post([this] { NotifyInterstialClose(); });
        });
    }
    if (auto reward = client.rewardListener) {
        reward->OnSuccess.Add([this](const void*, const AdEventArgs&) {
            AfterFrames(1, [this] { OnRewardAvailability(true); });
        });
        reward->OnFailure.Add([this](const void*, const AdEventArgs&) {
            AfterFrames(1, [this] { OnRewardAvailability(false); });
        });
        reward->OnShow.Add([](const void*, const AdEventArgs&) { LogVideoShowHooks(); });
        reward->OnFinishWithReward.Add([this](const void*, const AdEventArgs&) {
            AfterFrames(1, [this] {
                log::Info("QvAdManager======================RewardAdOnFinishWithRewarded");
                NotifyRewardVideoClose(true);
            });
        });
        reward->OnClick.Add(nothing);
        reward->OnDismiss.Add([this](const void*, const AdEventArgs&) {
            // A watched video can raise both the reward and the dismiss event. The dismissal waits
            // 5 frames against 1 for the reward, so when both arrive together the reward reaches
            // NotifyRewardVideoClose first and the caller gets true. Shortening this wait could
            // turn an earned reward into false.
            AfterFrames(5, [this] {
                log::Info("QvAdManager======================RewardAdOnClosed:{}", "EventArgs");
                NotifyRewardVideoClose(false);
            });
        });
    }
}

void AdStrategy::AfterInitialize(std::shared_ptr<IConfigUtilityClient> client) {
    if (!client) return;
    // Hooked before anything is loaded, so that the events of the first load find their handlers.
    HookListeners(*client);
    auto& bus = EventBusEx::Instance();
    bus.AddListener(this, &AdStrategy::OnDialogEvent);
    bus.AddListener(this, &AdStrategy::OnRemoveAllAdEvt);
    bus.AddListener(this, &AdStrategy::UpdateOrientation);
    listening_ = true;
    // Has to be set before SetupBanner and ShowBanner, which return at once without a client.
    configclient_ = std::move(client);
    if (!NoAd()) {
        SetupBanner();
        // The banner is loaded but kept hidden until a screen asks for it.
        ShowBanner(false);
        if (AdManager* manager = qvAdManager.Get()) manager->loadInterstitial();
    }
    // Rewarded videos load even when the skip is set; it holds back only the banner and the
    // interstitial above.
    if (AdManager* manager = qvAdManager.Get()) manager->loadRewardVideo();
    RewardedInterstitialAdManager::Instance().LoadAd();
}

void AdStrategy::Destroy() {
    // The flag pairs the removals with the registrations in AfterInitialize, so a call before it,
    // or a second call, leaves the bus alone. The client and any stored callback are kept.
    if (listening_) {
        auto& bus = EventBusEx::Instance();
        bus.RemoveListener(this, &AdStrategy::OnDialogEvent);
        bus.RemoveListener(this, &AdStrategy::OnRemoveAllAdEvt);
        bus.RemoveListener(this, &AdStrategy::UpdateOrientation);
        listening_ = false;
    }
    RewardedInterstitialAdManager::Instance().Destroy();
}

void AdStrategy::UseDefaultLanAndCountryWhenEmpty() {
    // Fills in only what is still empty, so a value given through SetLan or SetCountryCode stays.
    if (lan_.empty()) lan_ = ServiceRoles::Current().DeviceLanguage();
    if (countryCode_.empty()) countryCode_ = ServiceRoles::Current().CountryCode();
}

bool AdStrategy::IsInterstialAdLoaded() {
    return configclient_ && configclient_->IsInterstitialLoaded(0);
}

void AdStrategy::ShowBannerWithRoutine() {
    Routines::Start(RoutineOwner(), [](AdStrategy* self) -> Task {
        co_await Wait::Seconds(0.5f);
        // The manager is looked up after the wait, because it may have been removed during the
        // half second.
        if (AdManager* manager = self->qvAdManager.Get()) manager->SetBannerVisibility(true);
        log::Info("show banner task =================== ");
    }(this));
}

void AdStrategy::RewardNoAdAWeek() {
    ServiceRoles::Current().SetAWeekNoAd();
}

}  // namespace pk
