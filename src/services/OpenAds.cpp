/*
 * Wraps a platform app-open ad object and forwards three calls to it on the UI thread. Fetching is
 * sent without a reply, while show and availability go through PlatformQuery, which turns the
 * result into a bool for the callback. Each posted call holds its own reference to the client, so
 * it does not depend on this object still existing.
 */
#include "services/OpenAds.h"

#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "services/PlatformQuery.h"

namespace pk {

using host::Bridge;

namespace {
constexpr const char* kQuery = "app-open call";
}  // namespace

OpenAds::OpenAds() : listener(std::make_shared<InterstitialAdListener>()) {
    host::ObjectRef activity = Bridge::CurrentActivity();
    openAdsClient = Bridge::New(
        kClassName, {activity, Config::Main().Text("ads.units.appOpen"), host::ProxyRef(listener)});
}

void OpenAds::fetchAd() {
    host::ObjectRef client = openAdsClient;
    Bridge::RunOnUiThread([client] { Bridge::Call(client, "fetchAd"); });
}

Task OpenAds::showAdIfAvailable(std::function<void(bool)> callback) {
    host::ObjectRef client = openAdsClient;
    host::ObjectRef activity = Bridge::CurrentActivity();
    // Post runs here, as an argument, so the show request goes out even when the callback is empty
    // or the returned task is dropped.
    return PlatformQuery::Deliver(
        PlatformQuery::Post(
            [client, activity] { return Bridge::Call(client, "showAdIfAvailable", {activity}); }, kQuery),
        std::move(callback));
}

Task OpenAds::isAdAvailable(std::function<void(bool)> callback) {
    host::ObjectRef client = openAdsClient;
    return PlatformQuery::Deliver(
        PlatformQuery::Post([client] { return Bridge::Call(client, "isAdAvailable"); }, kQuery),
        std::move(callback));
}

}  // namespace pk
