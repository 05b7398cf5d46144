#pragma once
// The rewarded ad behind a reward button: the video when one is loaded, else the offer of a held
// rewarded interstitial, else a short notice that no video is ready. The answer reaches the caller
// once, on the main loop, with whether the reward was earned.

#include <functional>
#include <string>

#include "services/AdStrategy.h"

namespace pk {

class RewardAds {
  public:
    static constexpr float kNoticeSeconds = 2;
    static constexpr const char* kTitleKey = "rewarded_interstitial_ad_dialog_title_more_coins";

    // A rewarded video or a rewarded interstitial can be shown now.
    static bool AnyLoaded();
    // Shows the ad for `placement`; the interstitial's offer reads `messageKey`. Answers false, with
    // the notice shown and `done` never called, when no ad can be shown.
    static bool Show(AdStrategy::RewardVideoType placement, const std::string& message,
                     std::function<void(bool rewarded)> done);
};

}  // namespace pk
