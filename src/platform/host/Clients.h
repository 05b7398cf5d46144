#pragma once
// The outside services that the game reaches through client libraries rather than through the
// bridge: analytics, remote configuration, install attribution and the mobile-ads service that
// serves rewarded interstitials. Their completions arrive on threads of the client, never on the
// main thread. The app sets the clients at start-up; a missing client reads as null.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pk::host {

using Parameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsClient {
  public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
    static const char* StatusName(DependencyStatus status);

    virtual ~AnalyticsClient() = default;
    // Completes on a worker thread of the client.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // The handle of the default app; 0 before the check succeeded.
    virtual std::uintptr_t DefaultApp() = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

class RemoteConfigClient {
  public:
    enum class FetchStatus { Success, Failure, Throttled, Pending };
    static const char* StatusName(FetchStatus status);

    virtual ~RemoteConfigClient() = default;
    // Each completes on a worker thread; `done(false)` is a failed task.
    virtual void SetDefaults(std::map<std::string, bool> defaults, std::function<void(bool)> done) = 0;
    virtual void Fetch(double cacheAgeSeconds, std::function<void(bool completed)> done) = 0;
    virtual void Activate(std::function<void(bool)> done) = 0;
    virtual FetchStatus LastFetchStatus() = 0;
    virtual std::int64_t LastFetchTicks() = 0;
    virtual bool Bool(const std::string& key) = 0;
};

struct AttributionRecord {
    std::string network;
    std::string campaign;
};

class InstallAttributionClient {
  public:
    virtual ~InstallAttributionClient() = default;
    virtual std::optional<AttributionRecord> Attribution() = 0;
    virtual void TrackEvent(const std::string& token) = 0;
};

// One rewarded interstitial, held until it is shown. Its events come on client threads.
class RewardedInterstitial {
  public:
    struct Events {
        std::function<void(const std::string& error)> failedToPresent;
        std::function<void()> impression;
        std::function<void()> closed;
        std::function<void()> paid;
    };
    virtual ~RewardedInterstitial() = default;
    // Set before Show.
    virtual void SetEvents(Events events) = 0;
    virtual void Show(std::function<void()> onReward) = 0;
};

class MobileAdsClient {
  public:
    using Loaded = std::function<void(std::shared_ptr<RewardedInterstitial> ad, const std::string& error)>;
    virtual ~MobileAdsClient() = default;
    // The request options are empty: nothing more is asked of an ad.
    virtual void LoadRewardedInterstitial(const std::string& unitId, Loaded done) = 0;
};

class Clients {
  public:
    static AnalyticsClient* Analytics();
    static RemoteConfigClient* RemoteConfig();
    static InstallAttributionClient* Attribution();
    static MobileAdsClient* MobileAds();

    static void SetAnalytics(std::shared_ptr<AnalyticsClient> client);
    static void SetRemoteConfig(std::shared_ptr<RemoteConfigClient> client);
    static void SetAttribution(std::shared_ptr<InstallAttributionClient> client);
    static void SetMobileAds(std::shared_ptr<MobileAdsClient> client);
    static void Reset();
};

}  // namespace pk::host
