#pragma once
// The game started on a data folder as a new process starts it: the ad policy has shown no
// interstitial yet and no table opening waits from another run, so every start meets the same ads
// at the same moments. Seed 7, on the fifth of January 2026.

#include <memory>
#include <string>

#include "app/drive/Driver.h"
#include "home/TableUnlocks.h"
#include "platform/scene/Component.h"
#include "services/AdStrategy.h"
#include "services/RewardedInterstitialAdManager.h"

namespace pk::test {

// The ad layer as a new process has it: the run before stopped the rewarded-interstitial holder
// for good when its ad manager went.
inline void FreshAdLayer() {
    AdStrategy::Instance().ResetForTests();
    RewardedInterstitialAdManager::Instance().ResetForTests();
}

inline std::unique_ptr<Driver> StartFresh(const std::string& dataDir, std::string& error) {
    FreshAdLayer();
    TableUnlocks::unplayedUnlockAnim.clear();
    TableUnlocks::shouldShowUnlockAnime = false;
    LaunchOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    options.now = "2026-01-05T10:00:00";
    return Driver::Start(options, error);
}

}  // namespace pk::test
