/*
 * Keeps the process's service clients in one registry, a shared pointer for each kind of service.
 * Setters and getters go through Write and Read, which take the same mutex, so a client can be
 * installed on one thread and looked up on another.
 */
#include "platform/host/Clients.h"

#include <mutex>

namespace pk::host {

namespace {
struct Registry {
    std::mutex mutex;
    std::shared_ptr<AnalyticsClient> analytics;
    std::shared_ptr<RemoteConfigClient> remoteConfig;
    std::shared_ptr<InstallAttributionClient> attribution;
    std::shared_ptr<MobileAdsClient> mobileAds;
};
// Built on the first call, so it is ready however early a client is set.
Registry& Reg() {
    static Registry registry;
    return registry;
}
// The lock covers the lookup alone. The caller gets a plain pointer that shares no ownership, so
// it is good only while something else, such as the slot, keeps the client.
template <class T>
T* Read(std::shared_ptr<T>& slot) {
    std::lock_guard lock(Reg().mutex);
    return slot.get();
}
template <class T>
void Write(std::shared_ptr<T>& slot, std::shared_ptr<T> value) {
    std::lock_guard lock(Reg().mutex);
    // If the slot held the last reference, the replaced client is destroyed here under the lock,
    // so its destructor must not call back into Clients.
    slot = std::move(value);
}
}  // namespace

const char* AnalyticsClient::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            // Leaves the switch for the return below, which also names values outside the enum.
            break;
    }
    return "UnavailableOther";
}

const char* RemoteConfigClient::StatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::Throttled:
            return "Throttled";
        case FetchStatus::Pending:
            break;
    }
    return "Pending";
}

AnalyticsClient* Clients::Analytics() {
    return Read(Reg().analytics);
}
RemoteConfigClient* Clients::RemoteConfig() {
    return Read(Reg().remoteConfig);
}
InstallAttributionClient* Clients::Attribution() {
    return Read(Reg().attribution);
}
MobileAdsClient* Clients::MobileAds() {
    return Read(Reg().mobileAds);
}
void Clients::SetAnalytics(std::shared_ptr<AnalyticsClient> c) {
    Write(Reg().analytics, std::move(c));
}
void Clients::SetRemoteConfig(std::shared_ptr<RemoteConfigClient> c) {
    Write(Reg().remoteConfig, std::move(c));
}
void Clients::SetAttribution(std::shared_ptr<InstallAttributionClient> c) {
    Write(Reg().attribution, std::move(c));
}
void Clients::SetMobileAds(std::shared_ptr<MobileAdsClient> c) {
    Write(Reg().mobileAds, std::move(c));
}
void Clients::Reset() {
    SetAnalytics(nullptr);
    SetRemoteConfig(nullptr);
    SetAttribution(nullptr);
    SetMobileAds(nullptr);
}

}  // namespace pk::host
