#pragma once
// The platform library's app-open ad: fetch, availability and show, each on the platform's UI
// thread, answered through routines that look once a frame. The game shows no app-open ad and so
// constructs none.

#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/host/HostValue.h"
#include "services/ListenerProxies.h"

namespace pk {

class OpenAds {
  public:
    static constexpr const char* kClassName = "com.utility.ad.appopen.AppOpenAd";
    OpenAds();

    std::shared_ptr<InterstitialAdListener> listener;

    void fetchAd();
    Task showAdIfAvailable(std::function<void(bool)> callback);
    Task isAdAvailable(std::function<void(bool)> callback);

  private:
    host::ObjectRef openAdsClient;
};

}  // namespace pk
