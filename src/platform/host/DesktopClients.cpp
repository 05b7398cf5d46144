/*
 * Implements the service clients for a desktop, with no remote service behind them. Analytics and
 * attribution append records to a shared event log, remote configuration reads its flags from the
 * game's config, and rewarded interstitials are house cards. Completions are posted to one client
 * thread, while cards are presented on the main thread, so a show crosses from one to the other
 * and back.
 */
#include "platform/host/DesktopClients.h"

#include "platform/core/Clock.h"
#include "platform/core/Config.h"
#include "platform/core/MainThread.h"

namespace pk::host {

namespace {

// The ordered JSON type keeps insertion order, so kind and time lead each record and the caller's
// fields follow.
nlohmann::ordered_json Record(const char* kind) {
    nlohmann::ordered_json record;
    record["kind"] = kind;
    record["time"] = Clock::FormatIso(Clock::NowTicks());
    return record;
}

// Must be owned by a shared pointer, since Show calls shared_from_this. The queued jobs hold that
// reference, so the ad lives until its last event even if the caller lets go of it.
class HouseRewardedInterstitial : public RewardedInterstitial,
                                  public std::enable_shared_from_this<HouseRewardedInterstitial> {
  public:
    void SetEvents(Events events) override {
        std::lock_guard lock(mutex_);
        events_ = std::move(events);
    }
    void Show(std::function<void()> onReward) override {
        auto self = shared_from_this();
        MainThread::Post([self, onReward = std::move(onReward)] {
            auto* presenter = HouseAdPresenter::Current();
            // This path ends with failedToPresent alone: neither a reward nor closed follows.
            if (!presenter) {
                ClientThread::Get().Post(
                    [self] { self->Fire(&Events::failedToPresent, "nothing can show a card"); });
                return;
            }
            // Posted before the card is presented, so that it is queued ahead of closed even if
            // the card ends at once.
            ClientThread::Get().Post([self] { self->Fire(&Events::impression); });
            presenter->Present(HouseAdKind::RewardedInterstitial, [self, onReward](bool rewarded) {
                ClientThread::Get().Post([self, onReward, rewarded] {
                    // Both run in one job, the reward first, so a closed handler can already tell
                    // whether it was earned.
                    if (rewarded && onReward) onReward();
                    self->Fire(&Events::closed);
                });
            });
        });
    }

  private:
    // Copies the callback under the lock and calls it after release, so a handler may call
    // SetEvents on this ad without deadlock. A callback that was not set is skipped.
    template <class F, class... A>
    void Fire(F Events::*slot, A&&... args) {
        F call;
        {
            std::lock_guard lock(mutex_);
            call = events_.*slot;
        }
        if (call) call(std::forward<A>(args)...);
    }

    std::mutex mutex_;
    Events events_;
};

}  // namespace

UiThread& ClientThread::Get() {
    static UiThread thread("service clients");
    return thread;
}

void DesktopAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ClientThread::Get().Post([this, done = std::move(done)] {
        // Set before done is called, so the callback already finds the client ready.
        ready_.store(true);
        if (done) done(DependencyStatus::Available);
    });
}

void DesktopAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    auto record = Record("analytics");
    record["event"] = name;
    record["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) record["params"][key] = value;
    log_->Append(record);
}

void DesktopRemoteConfig::SetDefaults(std::map<std::string, bool> defaults, std::function<void(bool)> done) {
    {
        std::lock_guard lock(mutex_);
        // Merges into the earlier defaults: a repeated key takes the new value, and keys not named
        // here stay.
        for (auto& [key, value] : defaults) defaults_[key] = value;
    }
    ClientThread::Get().Post([done] {
        if (done) done(true);
    });
}

void DesktopRemoteConfig::Fetch(double, std::function<void(bool)> done) {
    std::map<std::string, bool> values;
    // Only booleans are taken: from a true and b 1, just a is kept. A missing or non-object entry
    // yields an empty set, which still counts as a successful fetch.
    if (const auto* flags = Config::Main().Find("remoteConfig"); flags && flags->is_object())
        for (auto& [key, value] : flags->items())
            if (value.is_boolean()) values[key] = value.get<bool>();
    {
        std::lock_guard lock(mutex_);
        // Replaces the previous fetch as a whole, but Bool does not see the new values until
        // Activate copies them.
        fetched_ = std::move(values);
        status_ = FetchStatus::Success;
        fetchTicks_ = Clock::NowTicks();
    }
    ClientThread::Get().Post([done] {
        if (done) done(true);
    });
}

void DesktopRemoteConfig::Activate(std::function<void(bool)> done) {
    {
        std::lock_guard lock(mutex_);
        active_ = fetched_;
    }
    ClientThread::Get().Post([done] {
        if (done) done(true);
    });
}

RemoteConfigClient::FetchStatus DesktopRemoteConfig::LastFetchStatus() {
    std::lock_guard lock(mutex_);
    return status_;
}

std::int64_t DesktopRemoteConfig::LastFetchTicks() {
    std::lock_guard lock(mutex_);
    return fetchTicks_;
}

bool DesktopRemoteConfig::Bool(const std::string& key) {
    std::lock_guard lock(mutex_);
    // An activated value wins even when it is false: default true with active false reads false. A
    // key found in neither map reads false.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    auto it = defaults_.find(key);
    return it != defaults_.end() && it->second;
}

std::optional<AttributionRecord> DesktopAttribution::Attribution() {
    AttributionRecord record{Config::Main().Text("attribution.network"),
                             Config::Main().Text("attribution.campaign")};
    // The network decides; a campaign configured without one still counts as no attribution.
    if (record.network.empty()) return std::nullopt;
    return record;
}

void DesktopAttribution::TrackEvent(const std::string& token) {
    auto record = Record("attribution");
    record["event"] = token;
    log_->Append(record);
}

void DesktopMobileAds::LoadRewardedInterstitial(const std::string&, Loaded done) {
    // Read before posting, so the job does not need this client to be alive.
    const bool fill = settings_.rewardedInterstitial;
    ClientThread::Get().Post([fill, done = std::move(done)] {
        if (!done) return;
        if (fill)
            done(std::make_shared<HouseRewardedInterstitial>(), "");
        else
            done(nullptr, "No fill: rewarded interstitials are switched off");
    });
}

void InstallDesktopClients(const std::filesystem::path& eventFile, std::uintmax_t maxBytes) {
    // Analytics and attribution write through the same log object, and the kind field tells their
    // records apart.
    auto log = std::make_shared<EventLog>(eventFile, maxBytes);
    Clients::SetAnalytics(std::make_shared<DesktopAnalytics>(log));
    Clients::SetRemoteConfig(std::make_shared<DesktopRemoteConfig>());
    Clients::SetAttribution(std::make_shared<DesktopAttribution>(log));
    Clients::SetMobileAds(std::make_shared<DesktopMobileAds>(HouseAdSettings::FromConfig()));
}

}  // namespace pk::host
