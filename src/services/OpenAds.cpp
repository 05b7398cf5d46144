#include "services/OpenAds.h"

#include <atomic>

#include "platform/async/Wait.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"

namespace pk {

using host::Bridge;

struct OpenAds::Holder {
    std::atomic<bool> answer{false};
    std::atomic<bool> finished{false};
};

OpenAds::OpenAds() : listener(std::make_shared<InterstitialAdListener>()) {
    host::ObjectRef activity = Bridge::CurrentActivity();
    openAdsClient = Bridge::New(
        kClassName, {activity, Config::Main().Text("ads.units.appOpen"), host::ProxyRef(listener)});
}

void OpenAds::fetchAd() {
    host::ObjectRef client = openAdsClient;
    Bridge::RunOnUiThread([client] { Bridge::Call(client, "fetchAd"); });
}

std::shared_ptr<OpenAds::Holder> OpenAds::Post(std::function<host::Value()> call) {
    auto holder = std::make_shared<Holder>();
    Bridge::RunOnUiThread([holder, call = std::move(call)] {
        try {
            holder->answer = call().AsBool();
        } catch (const std::exception& e) {
            log::Warn("[Ads] app-open call failed: {}", e.what());
        }
        holder->finished = true;
    });
    return holder;
}

Task OpenAds::Deliver(std::shared_ptr<Holder> holder, std::function<void(bool)> callback) {
    if (!callback) co_return;
    co_await Wait::Until([holder] { return holder->finished.load(); });
    callback(holder->answer.load());
}

Task OpenAds::showAdIfAvailable(std::function<void(bool)> callback) {
    host::ObjectRef client = openAdsClient;
    host::ObjectRef activity = Bridge::CurrentActivity();
    return Deliver(Post([client, activity] { return Bridge::Call(client, "showAdIfAvailable", {activity}); }),
                   std::move(callback));
}

Task OpenAds::isAdAvailable(std::function<void(bool)> callback) {
    host::ObjectRef client = openAdsClient;
    return Deliver(Post([client] { return Bridge::Call(client, "isAdAvailable"); }), std::move(callback));
}

}  // namespace pk
