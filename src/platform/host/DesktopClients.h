#pragma once
// The desktop's outside services. Nothing leaves the machine: analytics and attribution events are
// written, in their wire form, to a size-bounded JSON-lines file in the data folder; the
// attribution record and the remote flags come from the settings; rewarded interstitials are
// house cards.

#include <memory>

#include "platform/host/Clients.h"
#include "platform/host/EventLog.h"
#include "platform/host/HouseAds.h"
#include "platform/host/UiThread.h"

namespace pk::host {

// The worker thread on which the desktop clients complete their work.
class ClientThread {
  public:
    static UiThread& Get();
};

class DesktopAnalytics : public AnalyticsClient {
  public:
    explicit DesktopAnalytics(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    std::uintptr_t DefaultApp() override { return ready_.load() ? 1 : 0; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

  private:
    std::shared_ptr<EventLog> log_;
    std::atomic<bool> ready_{false};
};

// Flags under "remoteConfig." in the settings; the fetch always succeeds.
class DesktopRemoteConfig : public RemoteConfigClient {
  public:
    void SetDefaults(std::map<std::string, bool> defaults, std::function<void(bool)> done) override;
    void Fetch(double cacheAgeSeconds, std::function<void(bool)> done) override;
    void Activate(std::function<void(bool)> done) override;
    FetchStatus LastFetchStatus() override;
    std::int64_t LastFetchTicks() override;
    bool Bool(const std::string& key) override;

  private:
    std::mutex mutex_;
    std::map<std::string, bool> defaults_, fetched_, active_;
    FetchStatus status_ = FetchStatus::Pending;
    std::int64_t fetchTicks_ = 0;
};

// The record under "attribution.network" and "attribution.campaign"; none when the network is
// empty. Tracked events go to the event file.
class DesktopAttribution : public InstallAttributionClient {
  public:
    explicit DesktopAttribution(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
    std::optional<AttributionRecord> Attribution() override;
    void TrackEvent(const std::string& token) override;

  private:
    std::shared_ptr<EventLog> log_;
};

// Rewarded interstitials as house cards, when the settings switch them on.
class DesktopMobileAds : public MobileAdsClient {
  public:
    explicit DesktopMobileAds(HouseAdSettings settings) : settings_(settings) {}
    void LoadRewardedInterstitial(const std::string& unitId, Loaded done) override;

  private:
    HouseAdSettings settings_;
};

// Sets the four desktop clients, writing events to `eventFile`.
void InstallDesktopClients(const std::filesystem::path& eventFile, std::uintmax_t maxBytes);

}  // namespace pk::host
