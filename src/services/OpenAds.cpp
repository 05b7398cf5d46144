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

namespace {
Task WaitAndDeliver(std::shared_ptr<OpenAds::Holder> holder, std::function<void(bool)> callback) {
    // The lambda captures a local: this compiler's captured copies of coroutine parameters do not
    // survive the suspension. The frame's `holder` keeps the answer alive.
    const auto* answer = holder.get();
    co_await Wait::Until([answer] { return answer->finished.load(); });
    callback(answer->answer.load());
}
Task Nothing() {
    co_await Wait::Frames(0);
}
}  // namespace

// With an empty callback the routine ends at once; the posted call still runs.
Task OpenAds::Deliver(std::shared_ptr<Holder> holder, std::function<void(bool)> callback) {
    return callback ? WaitAndDeliver(std::move(holder), std::move(callback)) : Nothing();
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
