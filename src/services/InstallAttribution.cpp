/*
 * Works out where an install came from and reports it. One routine waits for the analytics
 * reporter, starts the classification as a second routine and polls a shared flag until that ends.
 * The classification sets the remote defaults, reads the attribution record, then fetches and
 * activates the remote flags, which may overrule the record. The result is compared with the value
 * saved by the previous run, and the events are sent before the new value is stored.
 */
#include "services/InstallAttribution.h"

#include <algorithm>
#include <atomic>

#include "foundation/PersistenceData.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/host/Clients.h"
#include "services/AnalyticsReporter.h"
#include "services/WallClock.h"

namespace pk {

namespace {

// The answer of a client call, written on the client's thread and read on the main thread.
struct Answer {
    // The callback writes ok before done, so a reader that sees done set also sees the final ok.
    // The callback holds a shared pointer, so a late answer still has somewhere to write.
    std::atomic<bool> done{false};
    std::atomic<bool> ok{false};
    static std::function<void(bool)> Callback(std::shared_ptr<Answer> self) {
        return [self](bool success) {
            self->ok = success;
            self->done = true;
        };
    }
};

WaitAwaiter AwaitAnswer(std::shared_ptr<Answer> answer) {
    return Wait::Until([answer] { return answer->done.load(); });
}

// Raises the flag when the owning routine's frame is destroyed, whether it returned or threw.
// Without this a failed classification would leave the polling loop in Attribute waiting forever.
struct SetOnExit {
    std::shared_ptr<bool> flag;
    ~SetOnExit() {
        if (flag) *flag = true;
    }
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

const std::vector<std::string>& AttributionStatus::offerwallPlatform() {
    static const std::vector<std::string> names = {"tapjoy", "mistplay", "playio", "taurusx", "tyrads"};
    return names;
}

// The names in the list are lower case and the whole name has to match: "Tapjoy" counts,
// "tapjoy_x" does not.
bool AttributionStatus::isOfferWallUser() const {
    const auto& names = offerwallPlatform();
    return std::find(names.begin(), names.end(), Lower(platform)) != names.end();
}

// The campaign test is case sensitive and needs the leading space: "Summer IAP" matches,
// "SummerIAP" does not.
bool AttributionStatus::isIAPUser() const {
    auto* remote = host::Clients::RemoteConfig();
    return (remote && remote->Bool("fromIAPAD")) || campaignName.find(" IAP") != std::string::npos;
}

// Not exclusive with isIAPUser: a campaign named "Summer IAP" makes both true.
bool AttributionStatus::isIAAUser() const {
    auto* remote = host::Clients::RemoteConfig();
    return (remote && remote->Bool("fromIAAAD")) || !campaignName.empty();
}

void AttributionStatus::printStatus() const {
    auto tf = [](bool b) { return b ? "True" : "False"; };
    log::Info("platform : {}, iaa: {}, iap: {}, offerwall: {}", platform, tf(isIAAUser()), tf(isIAPUser()),
              tf(isOfferWallUser()));
}

Task AttributionStatus::intitializeAsync(std::shared_ptr<bool> done) {
    SetOnExit finish{std::move(done)};
    // Without a remote configuration client the attribution record is not read either, so platform
    // keeps its initial "Organic".
    if (auto* remote = host::Clients::RemoteConfig()) {
        auto defaults = std::make_shared<Answer>();
        remote->SetDefaults({{"fromIAPAD", false}, {"fromIAAAD", false}}, Answer::Callback(defaults));
        co_await AwaitAnswer(defaults);
        co_await UpdateAttributioDataAsync(nullptr);
    } else {
        log::Warn("[Attribution] no remote configuration client");
    }
}

Task AttributionStatus::UpdateAttributioDataAsync(std::function<void()> callback) {
    updateCallback = std::move(callback);
    if (auto* client = host::Clients::Attribution()) {
        auto record = client->Attribution();
        // An organic or absent record leaves platform and campaignName as they were.
        if (record && record->network != organicName) {
            platform = record->network;
            campaignName = record->campaign;
        }
    }
    // Runs after the record is read, because an active remote flag has to replace the platform
    // taken from it.
    co_await UpdateRemoteConfigDataAsync();
}

Task AttributionStatus::UpdateRemoteConfigDataAsync() {
    if (auto* remote = host::Clients::RemoteConfig()) {
        log::Info("Fetching data...");
        auto fetch = std::make_shared<Answer>();
        remote->Fetch(0, Answer::Callback(fetch));
        co_await AwaitAnswer(fetch);
        const bool completed = fetch->ok.load();
        co_await FetchComplete(completed);
    }
}

// Reached from UpdateRemoteConfigDataAsync once the fetch has answered. A fetch that did not
// complete or did not succeed is logged and leaves the record's platform in force; updateCallback
// then stays set and is not called.
Task AttributionStatus::FetchComplete(bool fetchCompleted) {
    auto* remote = host::Clients::RemoteConfig();
    const auto status =
        fetchCompleted ? remote->LastFetchStatus() : host::RemoteConfigClient::FetchStatus::Pending;
    if (!fetchCompleted) {
        log::Error("Retrieval hasn't finished.");
    } else if (status != host::RemoteConfigClient::FetchStatus::Success) {
        log::Error("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus",
                   host::RemoteConfigClient::StatusName(status));
    } else {
        auto activate = std::make_shared<Answer>();
        remote->Activate(Answer::Callback(activate));
        co_await AwaitAnswer(activate);
        // Either flag wins over the record: with "tapjoy" recorded and fromIAPAD true, platform
        // becomes "Google Ads" and isOfferWallUser turns false.
        if (remote->Bool("fromIAPAD") || remote->Bool("fromIAAAD")) platform = googleadsName;
        log::Info("Remote data loaded and ready for use. Last fetch time {}.",
                  WallClock::Format(remote->LastFetchTicks()));
        // The exchange empties the member before the call, so the callback runs once and may
        // itself set a new one.
        if (auto call = std::exchange(updateCallback, nullptr)) call();
    }
}

void AttributeToTool::onGetAndPrintAttribute() {
    Routines::Start(*this, Attribute());
}

Task AttributeToTool::Attribute() {
    co_await Wait::Until([] {
        auto* reporter = AnalyticsReporter::Instance();
        return reporter && reporter->HasInit();
    });
    auto status = std::make_shared<AttributionStatus>();
    auto done = std::make_shared<bool>(false);
    // The classification runs as a routine of its own, so that a failure in it ends only it.
    Routines::Start(*AnalyticsReporter::Instance(), status->intitializeAsync(done));
    long frames = 0;
    // The flag tells that the classification ended, not that it succeeded; after a failure the
    // values gathered so far are reported.
    while (!*done) {
        co_await Wait::Frames(1);
        if (++frames % 1000 == 0) log::Info("wait attribution");
    }
    status->printStatus();
    const int offerwall = status->isOfferWallUser() ? 1 : 0;
    const bool hadFirst = PersistenceData::HasKey(FirstAttributeValue);
    if (!hadFirst) AnalyticsReporter::Send("offerwall_attribution", {"para_1", offerwall ? "yes" : "no"});
    if (PersistenceData::HasKey(CurrentAttributeValue)) {
        // The units digit is the present answer and the tens digit the saved one. Saved 0 and now
        // 1 gives 1, saved 1 and now 0 gives 10; 0 and 11 mean no change and send nothing.
        const int code = offerwall + (PersistenceData::GetInt(CurrentAttributeValue, -1) == 1 ? 10 : 0);
        if (code == 1) AnalyticsReporter::Send("offerwall_attribution_changed", {"para_1", "no2yes"});
        if (code == 10) AnalyticsReporter::Send("offerwall_attribution_changed", {"para_1", "yes2no"});
    }
    AnalyticsReporter::Send("attribution_platform", {"para_1", status->platform});
    // The first value is written once and kept, while the current value is overwritten on each run
    // to serve the next comparison.
    if (!hadFirst) PersistenceData::SetInt(FirstAttributeValue, offerwall);
    PersistenceData::SetInt(CurrentAttributeValue, offerwall);
}

}  // namespace pk
