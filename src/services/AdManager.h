#pragma once
// The component that owns the ad and configuration client for the whole run. It sits on the boot
// scene's root object beside the application context: it creates the client before its first
// frame, hands it to the ad policy once ready, forwards the policy's requests, runs down the
// policy's availability countdown and releases the client when it is removed.

#include <functional>
#include <memory>

#include "platform/scene/Component.h"

namespace pk {

class IConfigUtilityClient;

class AdManager : public Component {
  public:
    using ClientFactory = std::function<std::shared_ptr<IConfigUtilityClient>()>;
    // The platform client unless a test or an offline build sets another.
    static void SetClientFactory(ClientFactory factory);

    void showBanner();
    void loadInterstitial();
    void loadRewardVideo();
    void SetBannerVisibility(bool show);
    bool isInterstitialAdReady();
    bool showInterstitialAd();
    bool isRewardAdReady();
    bool showRewardAd();

    IConfigUtilityClient* Client() const { return configclient.get(); }

  protected:
    void OnBegin() override;
    void OnFrame() override;
    void OnRemove() override;

  private:
    std::shared_ptr<IConfigUtilityClient> configclient;
};

// Kept for the analytics of win counts; it reports nothing.
class AttributionLogManager {
  public:
    static void LogWinCount(int) {}
};

class AnalyticsLogManager : public Component {
  public:
    static inline AnalyticsLogManager* Instance = nullptr;
};

}  // namespace pk
