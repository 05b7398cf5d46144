/*
 * Connects the ad library's Java callbacks to the game's events. Each constructor names the Java
 * interface it answers for and binds callback names to handlers, built mostly by two helpers: one
 * raises an event with the shared empty arguments, the other copies the source and id of a show
 * into a fresh object. Handlers refer to events inside the proxy itself.
 */
#include "services/ListenerProxies.h"

#include "platform/core/Log.h"

namespace pk {

using host::Args;
using host::Value;

namespace {

// A callback that logs its line (when it has one) and raises the event with the empty arguments.
host::Proxy::Handler Plain(const void* sender, AdEvent& event, const char* line = nullptr) {
    // The event is captured by reference and so must outlive the handler. The sender is the
    // address of the concrete listener, not of its interface base, so a receiver has to cast it
    // back to that same type.
    return [sender, &event, line](const Args&) {
        if (line) log::Info("{}", line);
        event.Raise(sender, AdEventArgs::Empty());
        return Value();
    };
}

// "onShow"(ad, source, id): a new argument object for every show, made only when someone listens.
host::Proxy::Handler Show(const void* sender, AdEvent& event) {
    return [sender, &event](const Args& args) {
        if (event.Empty()) return Value();
        AdLoadedEventArgs shown;
        // Index 0 is the ad and is not read. A short list or a null entry leaves that field at its
        // default: (ad, "net", null) sets the source alone.
        if (args.size() > 1 && !args[1].IsNull()) shown.SetSource(args[1].AsText());
        if (args.size() > 2 && !args[2].IsNull()) shown.SetId(args[2].AsText());
        event.Raise(sender, shown);
        return Value();
    };
}

}  // namespace

BannerAdListener::BannerAdListener() : Proxy("com.utility.ad.view.AdViewListener") {
    On("onSuccess", Plain(this, OnSuccess, "banner ad loaded"));
    On("onFailure", Plain(this, OnFailure));
    On("onClick", Plain(this, OnClick));
}

InterstitialAdListener::InterstitialAdListener()
    : Proxy("com.utility.ad.interstitial.InterstitialAdListener") {
    On("onSuccess", Plain(this, OnSuccess, "inter ad loaded"));
    On("onFailure", Plain(this, OnFailure, "inter ad failed to load"));
    On("onShow", Show(this, OnShow));
    On("onClick", Plain(this, OnClick));
    On("onDismiss", Plain(this, OnDismiss));
}

RewardVideoAdListener::RewardVideoAdListener() : Proxy("com.utility.ad.rewarded.RewardedAdListener") {
    On("onSuccess", Plain(this, OnSuccess, "reward ad loaded"));
    On("onFailure", Plain(this, OnFailure, "reward ad failed to load"));
    On("onShow", Show(this, OnShow));
    // The reward has an event of its own; the dismissal carries empty arguments and says nothing
    // about whether a reward was earned.
    On("onFinishWithReward", Plain(this, OnFinishWithReward));
    On("onClick", Plain(this, OnClick));
    On("onDismiss", Plain(this, OnDismiss));
}

UniNativeAdListener::UniNativeAdListener() : Proxy("com.utility.ad.nativead.UniNativeAdListener") {
    On("onSuccess", Plain(this, OnSuccess));
    // Unlike the other listeners' failures this one passes on the library's message, taken from
    // index 1; a missing or null message still raises the event.
    On("onFailure", [this](const Args& args) {
        if (OnFailure.Empty()) return Value();
        AdErrorEventArgs error;
        if (args.size() > 1 && !args[1].IsNull()) error.SetErrorMsg(args[1].AsText());
        OnFailure.Raise(this, error);
        return Value();
    });
    On("onClick", Plain(this, OnClick));
    On("onShow", Plain(this, OnShow));
    On("onMediaDownloaded", Plain(this, OnMediaDownloaded));
}

// The dollar sign is Java's binary name for a nested type: the interface is declared inside
// ConfigCenter.
ConfigCenterUpdateListener::ConfigCenterUpdateListener()
    : Proxy("com.utility.config.ConfigCenter$OnConfigCenterUpdateListener") {
    On("onConfigCenterUpdated", Plain(this, OnConfigCenterUpdated, "config center update successful"));
}

MediationInitializeListener::MediationInitializeListener()
    : Proxy("com.utility.ad.MediationInitializeListener") {
    On("onMediationInitialized", Plain(this, OnMediationInitialized, "Mediation Initialized"));
}

}  // namespace pk
