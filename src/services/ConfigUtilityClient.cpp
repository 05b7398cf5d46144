/*
 * Drives the platform's ad library through the host bridge. initialize sets up the library and its
 * listeners; a configuration update or a timeout then leads to initialAdManager, which creates the
 * ad objects once on the platform's UI thread, while a routine polls two flags and finally runs
 * the caller's callback. The ad references are written on the UI thread and read elsewhere, so
 * objectsMutex_ guards them. Questions come in two forms, one that answers directly and one ending
 * in Co that delivers to a callback. Before creation has finished, the load and show methods do
 * nothing or answer false.
 */
#include "services/ConfigUtilityClient.h"

#include <nlohmann/json.hpp>

#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/scene/Component.h"
#include "services/PlatformQuery.h"

namespace pk {

using host::Bridge;
using host::ObjectRef;
using host::Value;

namespace {

constexpr const char* kQuery = "a platform query";

// Gives the call to PlatformQuery with kQueryBound as its limit and returns the answer itself,
// while NonBlocking posts the call and returns a task that delivers it.
bool Blocking(PlatformQuery::Call call) {
    return PlatformQuery::Ask(std::move(call), kQuery, ConfigUtilityClient::kQueryBound);
}

Task NonBlocking(PlatformQuery::Call call, IConfigUtilityClient::BoolCallback callback) {
    return PlatformQuery::Deliver(PlatformQuery::Post(std::move(call), kQuery), std::move(callback));
}

}  // namespace

std::string ConfigUtilityClient::maxbanner() {
    return Config::Main().Text("ads.units.maxBanner");
}
std::string ConfigUtilityClient::maxinter() {
    return Config::Main().Text("ads.units.maxInter");
}
std::string ConfigUtilityClient::maxreward() {
    return Config::Main().Text("ads.units.maxReward");
}

// Builds the default configuration as text: under "ad", each of the three kinds holds a "priority"
// object whose "ad" list names the units in order. The ordered JSON type keeps keys in the order
// of insertion.
std::string ConfigUtilityClient::getLocalConfig() {
    using Json = nlohmann::ordered_json;
    const Config& c = Config::Main();
    auto entry = [](const char* type, std::string id) { return Json{{"type", type}, {"id", std::move(id)}}; };
    auto banner = [&](const char* type, std::string id, double bid) {
        Json e = entry(type, std::move(id));
        e["valid"] = 30;
        // A bid of 0 means none: the max banner gets no "bid" key, while the two google banners
        // carry 0.6 and 0.3.
        if (bid > 0) e["bid"] = bid;
        return e;
    };
    auto priority = [](Json list) { return Json{{"type", "priority"}, {"ad", std::move(list)}}; };
    Json ad;
    // Json::array is spelled out because a plain brace list leaves the choice between array and
    // object to the library.
    ad["banner"] = priority(Json::array({banner("max", maxbanner(), 0),
                                         banner("google", c.Text("ads.units.mobileAdsBanner1"), 0.6),
                                         banner("google", c.Text("ads.units.mobileAdsBanner2"), 0.3)}));
    ad["inter"] = priority(Json::array({entry("max", maxinter())}));
    ad["_rewarded"] = priority(
        Json::array({entry("max", maxreward()), entry("google", c.Text("ads.units.mobileAdsReward"))}));
    return Json{{"ad", ad}}.dump();
}

void ConfigUtilityClient::initialize(Component* host, std::function<void()> initializeCallback) {
    hostRef.Reset(host);
    initializeCallback_ = std::move(initializeCallback);
    // Set before the library starts, so from here on SetPreferedBannerSize logs an error.
    isInitialed_ = true;
    Bridge::SetDiagnostics(false);
    initialConfigUtility(Bridge::CurrentActivity());
}

void ConfigUtilityClient::initialConfigUtility(const ObjectRef& activity) {
    ObjectRef library = Bridge::CallStatic("com.utility.ConfigUtility", "getInstance").AsObject();
    // A missing or non-array setting adds no devices, and entries that are not text are skipped.
    if (const auto* devices = Config::Main().Find("ads.testDevices"); devices && devices->is_array())
        for (const auto& id : *devices)
            if (id.is_string())
                Bridge::CallStatic(kAdManagerClass, "addTestDevices", {id.get<std::string>()});
    Bridge::CallStatic(kAdManagerClass, "enableAttributionReport", {true});
    const std::string config = getLocalConfig();
    log::Info("[Ads] default configuration {}", config);
    Bridge::Call(library, "initialize",
                 {activity, Config::Main().Text("ads.publisherDomain"), config, Value()});
    // The listeners have to exist before FinishInitialize can run, because AdStrategy hooks its
    // handlers to them in that callback and passes over null ones. The typed pointers go to the
    // bridge; the others are for subscribers.
    interProxy_ = std::make_shared<InterstitialAdListener>();
    bannerProxy_ = std::make_shared<BannerAdListener>();
    rewardProxy_ = std::make_shared<RewardVideoAdListener>();
    nativeProxy_ = std::make_shared<UniNativeAdListener>();
    interadListener = interProxy_;
    bannerListener = bannerProxy_;
    rewardListener = rewardProxy_;
    nativeListener = nativeProxy_;
    configProxy_ = std::make_shared<ConfigCenterUpdateListener>();
    // One of two ways into initialAdManager, the other being the timeout in the waiting routine.
    // The activity is captured by value, since the update can arrive long after this method has
    // returned.
    configProxy_->OnConfigCenterUpdated.Add([this, activity](const void*, const AdEventArgs&) {
        log::Info("call initial Admanager in callback");
        initialAdManager(activity);
    });
    ObjectRef center = Bridge::Call(library, "getConfigCenter").AsObject();
    Bridge::Call(center, "setOnConfigCenterUpdateListener", {host::ProxyRef(configProxy_)});
    // With an update due, the routine gives it 3 s before it creates the ads anyway; otherwise it
    // does so as soon as game time has moved.
    const bool updateDue = Bridge::Call(library, "checkConfigUD", {activity}).AsBool();
    if (Component* host = hostRef.Get()) {
        Routines::Start(*host, initializeProcessWaiting(this, activity, updateDue ? 3.0f : 0.0f));
    } else {
        // Without a host no routine can wait, so creation is started and the callback runs at
        // once, possibly before the ads exist.
        initialAdManager(activity);
        FinishInitialize();
    }
}

void ConfigUtilityClient::FinishInitialize() {
    // Emptied before the call, so the callback runs at most once per initialize.
    if (auto callback = std::exchange(initializeCallback_, nullptr)) callback();
}

Task ConfigUtilityClient::initializeProcessWaiting(ConfigUtilityClient* self, ObjectRef activity,
                                                   float timeout) {
    bool creationCalled = false;
    float elapsed = 0;
    // Counted from the start of the wait: with a timeout of 3, creation is forced after 3 s and
    // the wait given up after 6 s; with 0, the wait ends after 3 s.
    const float finalLimit = timeout + 3;
    bool ready = self->adCreatingFinished_ && self->maxFinished_;
    while (!ready) {
        co_await Wait::Frames(1);
        elapsed += Time::DeltaTime();
        if (!creationCalled && elapsed > timeout) {
            creationCalled = true;
            log::Info("timeout for wait config update");
            // Has no effect when the configuration update has already started the creation.
            self->initialAdManager(activity);
        }
        if (elapsed > finalLimit) {
            log::Info("final timeout for wait initialAdManager");
            // Ends the wait even if the platform never reports back, so the caller's callback
            // still comes. Setting adCreatingFinished_ also opens the rewarded video methods,
            // which test this flag.
            self->adCreatingFinished_ = true;
            self->maxFinished_ = true;
        }
        ready = self->adCreatingFinished_ && self->maxFinished_;
    }
    self->FinishInitialize();
}

void ConfigUtilityClient::initialAdManager(const ObjectRef& activity) {
    log::Info("Enter initialAdManager");
    // The atomic exchange lets the first caller through and turns later ones away, whichever
    // thread they come from; without it the update and the timeout could both create the ads.
    if (adCreating_.exchange(true)) return;
    Bridge::CallStatic(kAdManagerClass, "setAnalyticsReporter",
                       {Bridge::New("com.utility.analytics.AdAnalyticsReporter")});
    // The chosen size is handed over here, before onCreate and the banner's construction.
    Bridge::CallStatic(kAdManagerClass, "setPreferedBannerSize", {static_cast<int>(preferedBannerSize_)});
    // Built before the work is posted, because CreateOnUiThread reads it on another thread.
    mediationProxy_ = std::make_shared<MediationInitializeListener>();
    mediationProxy_->OnMediationInitialized.Add([this](const void*, const AdEventArgs&) {
        log::Info("max finished");
        maxFinished_ = true;
    });
    Bridge::RunOnUiThread([this, activity] { CreateOnUiThread(activity); });
}

void ConfigUtilityClient::CreateOnUiThread(const ObjectRef& activity) {
    try {
        // Registered before onCreate, so that a mediation set-up that finishes early is still
        // reported.
        Bridge::CallStatic(kAdManagerClass, "setMediationInitListener", {host::ProxyRef(mediationProxy_)});
        Bridge::CallStatic(kAdManagerClass, "onCreate", {activity});
        if (USEINTER) {
            ObjectRef inter = Bridge::CallStatic(kAdManagerClass, "getInterstitialAd", {"inter"}).AsObject();
            // The lock covers just the store, not the platform call above it, so a thread asking
            // for the reference does not wait for the creation.
            std::lock_guard lock(objectsMutex_);
            interad_ = inter;
        }
        if (USEBANNER) {
            ObjectRef banner = Bridge::New("com.utility.plugin.AdViewClient", {"banner", activity, 2});
            std::lock_guard lock(objectsMutex_);
            adview_ = banner;
        }
        if (USENATIVE) {
            ObjectRef native = Bridge::CallStatic(kAdManagerClass, "getUniNativeAd", {"native"}).AsObject();
            std::lock_guard lock(objectsMutex_);
            nativead_ = native;
        }
        Bridge::CallStatic(kAdManagerClass, "onStart", {activity});
        Bridge::CallStatic(kAdManagerClass, "onResume", {activity});
    } catch (const std::exception& e) {
        log::Error("[Ads] ad creation failed: {}", e.what());
        log::Error("[Ads] at the platform's ad creation on its UI thread");
    }
    // Set after a failure as well, or the waiting routine would run on to its final limit. Objects
    // not created stay null, and the methods that need them do nothing or answer false.
    adCreatingFinished_ = true;
}

// Returns its own reference, so callers release the lock before they talk to the platform.
ObjectRef ConfigUtilityClient::Interstitial() const {
    std::lock_guard lock(objectsMutex_);
    return interad_;
}

ObjectRef ConfigUtilityClient::Banner() const {
    std::lock_guard lock(objectsMutex_);
    return adview_;
}

// If the UI thread cannot be reached, the work is dropped with a warning and the caller is not
// told.
void ConfigUtilityClient::PostOnUi(std::function<void()> work) {
    try {
        Bridge::RunOnUiThread(std::move(work));
    } catch (const std::exception& e) {
        log::Warn("[Ads] cannot reach the platform's UI thread: {}", e.what());
    }
}

namespace {
Task AnswerFalseAfterAFrame(IConfigUtilityClient::BoolCallback callback) {
    co_await Wait::Frames(1);
    if (callback) callback(false);
}
// Calls back before the first suspension, unlike AnswerFalseAfterAFrame; the co_await at the end
// makes the function a coroutine.
Task AnswerNow(IConfigUtilityClient::BoolCallback callback, bool answer) {
    if (callback) callback(answer);
    co_await Wait::Frames(0);
}
}  // namespace

// The banner reference is taken here and carried into the UI work; when it is null, the
// orientation is still passed on.
void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    ObjectRef banner = Banner();
    PostOnUi([targetOri, banner] {
        Bridge::CallStatic(kAdManagerClass, "onOritationChange", {targetOri});
        if (banner) Bridge::Call(banner, "setPosition", {2});
    });
}

// Asks the manager class and so needs no banner object, whereas getCurrentSuggestBannerAdHeight
// asks the banner itself and answers 0 without one.
int ConfigUtilityClient::getSuggestBannerAdHeight() {
    return Bridge::CallStatic(kAdManagerClass, "getSuggestBannerAdHeight").AsInt();
}

// Ignores the placement number. The position is set before the load, and load results come back
// through bannerProxy_. A call before the banner exists is dropped, not remembered.
void ConfigUtilityClient::ShowBanner(int, BannerPosition position) {
    ObjectRef banner = Banner();
    if (!banner) return;
    Bridge::Call(banner, "setPosition", {static_cast<int>(position)});
    Bridge::Call(banner, "load", {host::ProxyRef(bannerProxy_)});
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (ObjectRef banner = Banner()) Bridge::Call(banner, "setVisibility", {show});
}

void ConfigUtilityClient::SetBannerVisibility(bool show, bool autopause) {
    if (ObjectRef banner = Banner()) Bridge::Call(banner, "setVisibility", {show, autopause});
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    preferedBannerSize_ = size;
    // The value is stored in spite of the error, and it still counts if initialAdManager has not
    // yet passed it on.
    if (isInitialed_)
        log::Error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition position) {
    if (ObjectRef banner = Banner()) Bridge::Call(banner, "setPosition", {static_cast<int>(position)});
}

bool ConfigUtilityClient::IsBannerLoaded() {
    ObjectRef banner = Banner();
    if (!banner) return false;
    // The lambda holds its own reference, so the query does not touch the guarded member from
    // whichever thread runs it.
    return Blocking([banner] { return Bridge::Call(banner, "isLoaded"); });
}

Task ConfigUtilityClient::IsBannerLoadedCo(BoolCallback callback) {
    ObjectRef banner = Banner();
    if (!banner) return AnswerFalseAfterAFrame(std::move(callback));
    return NonBlocking([banner] { return Bridge::Call(banner, "isLoaded"); }, std::move(callback));
}

int ConfigUtilityClient::getCurrentSuggestBannerAdHeight() {
    ObjectRef banner = Banner();
    return banner ? Bridge::Call(banner, "getSuggestHeight").AsInt() : 0;
}

void ConfigUtilityClient::LoadInterstitial() {
    ObjectRef inter = Interstitial();
    if (!inter) return;
    // The copy keeps the listener alive until the UI thread gets to the load.
    auto proxy = interProxy_;
    PostOnUi([inter, proxy] { Bridge::Call(inter, "load", {host::ProxyRef(proxy)}); });
}

bool ConfigUtilityClient::IsInterstitialLoaded(int) {
    ObjectRef inter = Interstitial();
    if (!inter) {
        log::Info("initial error");
        return false;
    }
    return Blocking([inter] { return Bridge::Call(inter, "isLoaded"); });
}

Task ConfigUtilityClient::IsInterstitialLoadedCo(int, BoolCallback callback) {
    ObjectRef inter = Interstitial();
    if (!inter) {
        log::Info("initial error");
        return AnswerNow(std::move(callback), false);
    }
    return NonBlocking([inter] { return Bridge::Call(inter, "isLoaded"); }, std::move(callback));
}

bool ConfigUtilityClient::ShowInterstitial(int placement) {
    // The object serves only as a sign that creation got that far; the show itself goes through
    // the manager class by the name "inter", which must match the one used in CreateOnUiThread.
    if (!Interstitial()) {
        log::Info("initial error");
        return false;
    }
    return Blocking([placement] {
        return Bridge::CallStatic(kAdManagerClass, "showInterAd", {"inter", placement});
    });
}

Task ConfigUtilityClient::ShowInterstitialCo(int placement, BoolCallback callback) {
    if (!Interstitial()) {
        log::Info("initial error");
        return AnswerNow(std::move(callback), false);
    }
    return NonBlocking(
        [placement] {
            return Bridge::CallStatic(kAdManagerClass, "showInterAd", {"inter", placement});
        },
        std::move(callback));
}

void ConfigUtilityClient::LoadRewardVideo() {
    // Rewarded videos have no object of their own here, so the creation flag stands in for the
    // null check used by the other kinds. An early load is dropped, not queued.
    if (!adCreatingFinished_) return;
    auto proxy = rewardProxy_;
    PostOnUi([proxy] { Bridge::CallStatic(kAdManagerClass, "loadRewardAd", {host::ProxyRef(proxy)}); });
}

bool ConfigUtilityClient::IsRewardLoaded() {
    if (!adCreatingFinished_) return false;
    return Blocking([] { return Bridge::CallStatic(kAdManagerClass, "isRewardAdLoaded"); });
}

Task ConfigUtilityClient::IsRewardLoadedCo(BoolCallback callback) {
    if (!adCreatingFinished_) return AnswerNow(std::move(callback), false);
    return NonBlocking([] { return Bridge::CallStatic(kAdManagerClass, "isRewardAdLoaded"); },
                       std::move(callback));
}

bool ConfigUtilityClient::ShowRewardAd() {
    if (!adCreatingFinished_) return false;
    return Blocking([] { return Bridge::CallStatic(kAdManagerClass, "showReward"); });
}

Task ConfigUtilityClient::ShowRewardAdCo(BoolCallback callback) {
    if (!adCreatingFinished_) return AnswerNow(std::move(callback), false);
    return NonBlocking([] { return Bridge::CallStatic(kAdManagerClass, "showReward"); }, std::move(callback));
}

void ConfigUtilityClient::LoadNativeAd() {
    // The native methods keep the lock during the platform call, so other users of the ad
    // references wait until it returns.
    std::lock_guard lock(objectsMutex_);
    if (nativead_) Bridge::Call(nativead_, "load", {host::ProxyRef(nativeProxy_)});
}

bool ConfigUtilityClient::IsNativeAdLoaded() {
    std::lock_guard lock(objectsMutex_);
    return nativead_ && Bridge::Call(nativead_, "isLoaded").AsBool();
}

ObjectRef ConfigUtilityClient::GetValidNativeAd() {
    std::lock_guard lock(objectsMutex_);
    return nativead_ ? Bridge::Call(nativead_, "getFirstValidAd").AsObject() : nullptr;
}

void ConfigUtilityClient::ReloadNativeAd(const Value& nativeAd) {
    // A value that is not an object is ignored. The reference is taken out before posting, so the
    // UI work does not depend on the caller's value.
    if (!nativeAd.IsObject()) return;
    ObjectRef ad = nativeAd.AsObject();
    PostOnUi([ad] { Bridge::Call(ad, "reload"); });
}

// Destroys the banner first and then takes the manager class through the closing steps, the
// counterpart of onCreate, onStart and onResume at creation.
void ConfigUtilityClient::CleanUp() {
    if (ObjectRef banner = Banner()) Bridge::Call(banner, "destroy");
    ObjectRef activity = Bridge::CurrentActivity();
    // The three steps share one query so that they stay in order; the value returned at the end
    // only satisfies the query, which expects an answer.
    Blocking([activity] {
        for (const char* step : {"onPause", "onStop", "onDestroy"})
            Bridge::CallStatic(kAdManagerClass, step, {activity});
        return Value(true);
    });
}

}  // namespace pk
