/*
 * Stands in for a device's ad library by defining its classes and static methods on the desktop
 * host. Loads only set flags in a shared AdState and report to the listener; a show takes the
 * loaded flag, presents a house card on the main thread and, once it closes, reports back and
 * loads the next ad. Listener calls are posted to the host's callback thread through Raise. The
 * objects handed out hold the state weakly, so they turn inert once the library is gone.
 */
#include "platform/host/DesktopAdLibrary.h"

#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Proxy.h"

namespace pk::host {

// State shared by the definitions made on the host. The library alone owns it for long: the
// objects stored in it carry lambdas that refer back to it, and a strong capture there would form
// a cycle that is never freed.
struct AdState {
    std::mutex mutex;
    HouseAdSettings kinds;
    // Borrowed from the host and set once in the constructor, so Raise reads it without the mutex.
    UiThread* callbacks = nullptr;
    ProxyRef mediation, rewardListener, interListener, bannerListener, configCenterListener;
    bool created = false;
    bool destroyed = false;
    bool rewardLoaded = false;
    bool interLoaded = false;
    bool bannerLoaded = false;
    bool showing = false;
    ObjectRef rewardAd, interAd, bannerView;
    std::string publisherDomain, defaultConfig;
};

namespace {

const std::string kAdManager = "com.utility.ad.AdManager";

// Queues a listener call and returns without waiting for it. The job holds its own reference to
// the proxy and its own copy of the arguments, so a listener replaced meanwhile still gets this
// call. With no listener, or with the state gone, the call is dropped.
void Raise(const std::weak_ptr<AdState>& weak, ProxyRef proxy, std::string method, Args args) {
    auto state = weak.lock();
    if (!state || !proxy) return;
    state->callbacks->Post(
        [proxy, method = std::move(method), args = std::move(args)] { proxy->Invoke(method, args); });
}

// Loads of a house kind always fill; a kind switched off never does.
void Load(const std::weak_ptr<AdState>& weak, HouseAdKind kind, ProxyRef listener, bool AdState::*loaded,
          ObjectRef ad) {
    auto state = weak.lock();
    if (!state) return;
    bool fill = false;
    {
        std::lock_guard lock(state->mutex);
        // All three conditions must hold: a load before onCreate reports onFailure even for a kind
        // that is switched on, and so does one after onDestroy. The flag is written either way, so
        // a failed load also clears an earlier fill.
        fill = state->created && !state->destroyed && state->kinds.Enabled(kind);
        (*state).*loaded = fill;
    }
    Raise(weak, std::move(listener), fill ? "onSuccess" : "onFailure", {ad});
}

// Ends a show, whether the card was seen through, dismissed or never put up. Listener and ad are
// copied under the lock and used after it, as Load takes the same mutex and would deadlock
// otherwise.
void Closed(const std::weak_ptr<AdState>& weak, HouseAdKind kind, bool rewarded) {
    auto state = weak.lock();
    if (!state) return;
    ProxyRef listener;
    ObjectRef ad;
    {
        std::lock_guard lock(state->mutex);
        // Cleared before any callback is queued, so a listener reacting to onDismiss is not
        // refused because of the card that just closed.
        state->showing = false;
        const bool isReward = kind == HouseAdKind::RewardedVideo;
        listener = isReward ? state->rewardListener : state->interListener;
        ad = isReward ? state->rewardAd : state->interAd;
    }
    // The order of posting matters to the listener: the reward first, then the dismissal, then the
    // outcome of the next load.
    if (rewarded) Raise(weak, listener, "onFinishWithReward", {ad});
    Raise(weak, listener, "onDismiss", {ad});
    // Like a device's library, the next ad is fetched as soon as one has closed.
    Load(weak, kind, listener,
         kind == HouseAdKind::RewardedVideo ? &AdState::rewardLoaded : &AdState::interLoaded, ad);
}

// Starts a card; answers whether the show has started.
bool Show(const std::shared_ptr<AdState>& state, HouseAdKind kind) {
    // Looked up before the lock is taken, so no presenter code runs under the mutex.
    HouseAdPresenter* presenter = HouseAdPresenter::Current();
    const bool isReward = kind == HouseAdKind::RewardedVideo;
    ProxyRef listener;
    ObjectRef ad;
    {
        std::lock_guard lock(state->mutex);
        // A reference to the flag itself, so that clearing it below uses up the loaded ad.
        bool& loaded = isReward ? state->rewardLoaded : state->interLoaded;
        // One showing flag serves both kinds: while a rewarded card is up, a loaded interstitial
        // is refused too, and it keeps its loaded flag for a later try.
        if (!presenter || !loaded || state->showing || state->destroyed) return false;
        loaded = false;
        state->showing = true;
        listener = isReward ? state->rewardListener : state->interListener;
        ad = isReward ? state->rewardAd : state->interAd;
    }
    std::weak_ptr<AdState> weak = state;
    // The caller may be on another thread, while the card is presented on the main one. True
    // therefore means that the show was accepted, not that the card is already visible.
    MainThread::Post([weak, kind] {
        auto* current = HouseAdPresenter::Current();
        // The presenter can go away between the check above and this job. Closing without a reward
        // resets showing; otherwise every later show would be refused.
        if (!current) return Closed(weak, kind, false);
        current->Present(kind, [weak, kind](bool rewarded) { Closed(weak, kind, rewarded); });
    });
    Raise(weak, listener, "onShow", {ad, "house", isReward ? "rewarded" : "inter"});
    return true;
}

std::shared_ptr<MethodObject> Make(const std::string& className) {
    return std::make_shared<MethodObject>(className);
}

}  // namespace

// The ad settings are copied here, so a later change to the host's settings does not reach this
// library. The state must be filled in before the definitions below take weak references to it.
DesktopAdLibrary::DesktopAdLibrary(DesktopHost& host) : state_(std::make_shared<AdState>()) {
    state_->kinds = host.Settings().ads;
    state_->callbacks = &host.Callbacks();
    // Made up front because rewarded ads are loaded through a static call with no object of their
    // own; the interstitial and banner objects are made when the game asks for them.
    state_->rewardAd = Make("com.utility.ad.rewarded.HouseRewardedAd");
    DefineLibrary(host);
    DefineAdManager(host);
    DefineBanner(host);
    DefineAppOpen(host);
}

// Dropping state_ expires the weak references held by the definitions, which then answer with
// empty values or false. A call already under way keeps the state alive until it returns.
DesktopAdLibrary::~DesktopAdLibrary() = default;

void DesktopAdLibrary::DefineLibrary(DesktopHost& host) {
    std::weak_ptr<AdState> weak = state_;
    auto center = Make("com.utility.config.ConfigCenter");
    center->Def("setOnConfigCenterUpdateListener", [weak](const Args& args) {
        if (auto s = weak.lock()) s->configCenterListener = Arg(args, 0).AsProxy();
        return Value();
    });
    auto library = Make("com.utility.ConfigUtility");
    library->Def("initialize", [weak](const Args& args) {
        auto s = weak.lock();
        if (!s) return Value();
        s->publisherDomain = Arg(args, 1).AsText();
        s->defaultConfig = Arg(args, 2).AsText();
        return Value();
    });
    library->Def("getConfigCenter", [center](const Args&) { return Value(ObjectRef(center)); });
    // The configuration is the one in the game's settings; no update ever comes from elsewhere.
    library->Def("checkConfigUD", [](const Args&) { return Value(false); });
    // Every call hands out the same object, unlike the reporter below, which is made anew for each
    // construction.
    host.DefineStatic("com.utility.ConfigUtility", "getInstance",
                      [library](const Args&) { return Value(ObjectRef(library)); });
    host.DefineNew("com.utility.analytics.AdAnalyticsReporter",
                   [](const Args&) { return ObjectRef(Make("com.utility.analytics.AdAnalyticsReporter")); });
}

void DesktopAdLibrary::DefineAdManager(DesktopHost& host) {
    std::weak_ptr<AdState> weak = state_;
    // Accepted without effect. Of the lifecycle calls, only onCreate and onDestroy change the
    // state.
    auto nothing = [](const Args&) { return Value(); };
    for (const char* name :
         {"addTestDevices", "enableAttributionReport", "setAnalyticsReporter", "setPreferedBannerSize",
          "onOritationChange", "onStart", "onResume", "onPause", "onStop"})
        host.DefineStatic(kAdManager, name, nothing);
    host.DefineStatic(kAdManager, "setMediationInitListener", [weak](const Args& args) {
        if (auto s = weak.lock()) s->mediation = Arg(args, 0).AsProxy();
        return Value();
    });
    host.DefineStatic(kAdManager, "onCreate", [weak](const Args&) {
        auto s = weak.lock();
        if (!s) return Value();
        {
            std::lock_guard lock(s->mutex);
            // Opens the gate that Load checks, so it has to be set before the listener hears that
            // mediation is ready and starts loading.
            s->created = true;
        }
        // Nothing to mediate between: the house is ready at once.
        Raise(weak, s->mediation, "onMediationInitialized", {});
        return Value();
    });
    host.DefineStatic(kAdManager, "onDestroy", [weak](const Args&) {
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex);
            // Nothing clears this again: later loads report failure and later shows are refused,
            // even after another onCreate.
            s->destroyed = true;
            s->rewardLoaded = s->interLoaded = s->bannerLoaded = false;
        }
        return Value();
    });
    host.DefineStatic(kAdManager, "getInterstitialAd", [weak](const Args&) -> Value {
        auto s = weak.lock();
        if (!s) return Value();
        // Each call makes a new object, but listener and loaded flag live in the shared state.
        // With two objects, a load on one makes isLoaded true on both, and the listener given last
        // receives the show events.
        auto inter = Make("com.utility.ad.interstitial.HouseInterstitialAd");
        inter->Def("load", [weak](const Args& args) {
            auto st = weak.lock();
            if (!st) return Value();
            {
                std::lock_guard lock(st->mutex);
                st->interListener = Arg(args, 0).AsProxy();
            }
            Load(weak, HouseAdKind::Interstitial, Arg(args, 0).AsProxy(), &AdState::interLoaded, st->interAd);
            return Value();
        });
        inter->Def("isLoaded", [weak](const Args&) {
            auto st = weak.lock();
            if (!st) return Value(false);
            std::lock_guard lock(st->mutex);
            return Value(st->interLoaded);
        });
        s->interAd = inter;
        return ObjectRef(inter);
    });
    host.DefineStatic(kAdManager, "showInterAd", [weak](const Args&) {
        auto s = weak.lock();
        // The null test comes first, so a call after the library is gone answers false without
        // reaching Show.
        return Value(s && Show(s, HouseAdKind::Interstitial));
    });
    host.DefineStatic(kAdManager, "loadRewardAd", [weak](const Args& args) {
        auto s = weak.lock();
        if (!s) return Value();
        {
            std::lock_guard lock(s->mutex);
            // Kept beyond this load, because onShow, the reward, the dismissal and the automatic
            // reload are all reported to the same listener.
            s->rewardListener = Arg(args, 0).AsProxy();
        }
        Load(weak, HouseAdKind::RewardedVideo, Arg(args, 0).AsProxy(), &AdState::rewardLoaded, s->rewardAd);
        return Value();
    });
    host.DefineStatic(kAdManager, "isRewardAdLoaded", [weak](const Args&) {
        auto s = weak.lock();
        if (!s) return Value(false);
        std::lock_guard lock(s->mutex);
        return Value(s->rewardLoaded);
    });
    host.DefineStatic(kAdManager, "showReward", [weak](const Args&) {
        auto s = weak.lock();
        return Value(s && Show(s, HouseAdKind::RewardedVideo));
    });
    host.DefineStatic(kAdManager, "getSuggestBannerAdHeight", [](const Args&) {
        auto* presenter = HouseAdPresenter::Current();
        // Without a presenter no banner can appear, so no height is reserved.
        return Value(presenter ? presenter->BannerHeightPixels() : 0);
    });
}

void DesktopAdLibrary::DefineBanner(DesktopHost& host) {
    std::weak_ptr<AdState> weak = state_;
    host.DefineNew("com.utility.plugin.AdViewClient", [weak](const Args&) {
        auto banner = Make("com.utility.plugin.AdViewClient");
        banner->Def("setPosition", [](const Args&) { return Value(); });
        banner->Def("load", [weak](const Args& args) {
            auto s = weak.lock();
            if (s)
                Load(weak, HouseAdKind::Banner, Arg(args, 0).AsProxy(), &AdState::bannerLoaded,
                     s->bannerView);
            return Value();
        });
        // The loaded flag is read at the time of the call, not when the posted job runs. Asking
        // for true before the banner has loaded posts a hide, and a load that fills later does not
        // show it; the game has to call again.
        auto visibility = [weak](const Args& args) {
            auto s = weak.lock();
            if (!s) return Value();
            bool loaded = false;
            {
                std::lock_guard lock(s->mutex);
                loaded = s->bannerLoaded;
            }
            const bool show = Arg(args, 0).AsBool() && loaded;
            MainThread::Post([show] {
                if (auto* presenter = HouseAdPresenter::Current()) presenter->SetBannerVisible(show);
            });
            return Value();
        };
        banner->Def("setVisibility", visibility);
        banner->Def("isLoaded", [weak](const Args&) {
            auto s = weak.lock();
            if (!s) return Value(false);
            std::lock_guard lock(s->mutex);
            return Value(s->bannerLoaded);
        });
        banner->Def("getSuggestHeight", [](const Args&) {
            auto* presenter = HouseAdPresenter::Current();
            return Value(presenter ? presenter->BannerHeightPixels() : 0);
        });
        // Clears the flag before posting the hide, so a setVisibility(true) made after this hides
        // as well until a new load fills.
        banner->Def("destroy", [weak](const Args&) {
            if (auto s = weak.lock()) {
                std::lock_guard lock(s->mutex);
                s->bannerLoaded = false;
            }
            MainThread::Post([] {
                if (auto* presenter = HouseAdPresenter::Current()) presenter->SetBannerVisible(false);
            });
            return Value();
        });
        if (auto s = weak.lock()) s->bannerView = banner;
        return ObjectRef(banner);
    });
}

// The house has no app-open cards: a fetch finds nothing, and nothing is ever shown.
void DesktopAdLibrary::DefineAppOpen(DesktopHost& host) {
    std::weak_ptr<AdState> weak = state_;
    host.DefineNew("com.utility.ad.appopen.AppOpenAd", [weak](const Args& args) {
        auto ad = Make("com.utility.ad.appopen.AppOpenAd");
        // The listener is the third constructor argument. With fewer arguments it is null, and
        // Raise then drops the failure report.
        ProxyRef listener = args.size() > 2 ? args[2].AsProxy() : nullptr;
        ad->Def("fetchAd", [weak, listener](const Args&) {
            // The failure still goes through the callback thread, so the listener is not called
            // from inside fetchAd.
            Raise(weak, listener, "onFailure", {Value()});
            return Value();
        });
        ad->Def("isAdAvailable", [](const Args&) { return Value(false); });
        ad->Def("showAdIfAvailable", [](const Args&) { return Value(false); });
        return ObjectRef(ad);
    });
}

}  // namespace pk::host
