/*
 * Reads four config words into the switches that say which ad kinds are on, and holds the one
 * presenter pointer that the process shares. A kind whose word is neither "house" nor "none" keeps
 * its default.
 */
#include "platform/host/HouseAds.h"

#include <atomic>

#include "platform/core/Config.h"
#include "platform/core/Log.h"

namespace pk::host {

namespace {
std::atomic<HouseAdPresenter*> presenter{nullptr};

bool ReadKind(const char* key, bool fallback) {
    const std::string value = Config::Main().Text(key, fallback ? "house" : "none");
    if (value == "house") return true;
    // A word such as "House" is logged and leaves the fallback in force, so a typing error turns
    // nothing on or off.
    if (value != "none") log::Warn("[Ads] {} is \"{}\"; it takes \"house\" or \"none\"", key, value);
    return value == "none" ? false : fallback;
}
}  // namespace

bool HouseAdSettings::Enabled(HouseAdKind kind) const {
    switch (kind) {
        case HouseAdKind::RewardedVideo:
            return rewardedVideo;
        case HouseAdKind::RewardedInterstitial:
            return rewardedInterstitial;
        case HouseAdKind::Interstitial:
            return interstitial;
        case HouseAdKind::Banner:
            return banner;
    }
    return false;
}

HouseAdSettings HouseAdSettings::FromConfig() {
    HouseAdSettings s;
    s.rewardedVideo = ReadKind("ads.rewardedVideo", s.rewardedVideo);
    s.rewardedInterstitial = ReadKind("ads.rewardedInterstitial", s.rewardedInterstitial);
    s.interstitial = ReadKind("ads.interstitial", s.interstitial);
    s.banner = ReadKind("ads.banner", s.banner);
    return s;
}

HouseAdPresenter* HouseAdPresenter::Current() {
    return presenter.load(std::memory_order_acquire);
}
void HouseAdPresenter::SetCurrent(HouseAdPresenter* p) {
    // Pairs with the acquire in Current: a thread that sees the pointer also sees what was written
    // to the presenter before. Ownership stays with the caller.
    presenter.store(p, std::memory_order_release);
}

}  // namespace pk::host
