/*
 * Sets up the ad client that has no platform behind it: initialisation installs empty listeners
 * and reports completion within the same call, and one shared coroutine gives the delayed answers.
 */
#include "services/DummyConfigUtilityClient.h"

#include "platform/async/Wait.h"
#include "platform/scene/Component.h"

namespace pk {

void DummyConfigUtilityClient::initialize(Component* host, std::function<void()> initializeCallback) {
    hostRef.Reset(host);
    interadListener = std::make_shared<DummyInterstitialAdListener>();
    rewardListener = std::make_shared<DummyRewardVideoAdListener>();
    bannerListener = std::make_shared<DummyBannerAdListener>();
    // The listeners are set first, so they already exist when the callback runs.
    if (initializeCallback) initializeCallback();
}

Task DummyConfigUtilityClient::FalseAfterAFrame(BoolCallback callback) {
    co_await Wait::Frames(1);
    if (callback) callback(false);
}

}  // namespace pk
