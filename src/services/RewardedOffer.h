#pragma once
// The one way a reward button asks for an ad: the rewarded video when one is loaded, else the offer
// of a held rewarded interstitial, else a short notice that no video is ready. The answer reaches
// the caller exactly once, on the main loop, and only while its owner lives: also when the offer is
// cancelled, removed before the ad ends, or the ad ends without calling back.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Weak.h"
#include "services/AdStrategy.h"

namespace pk {

class RewardedOffer {
  public:
    using Answer = std::function<void(bool rewarded)>;
    static constexpr float kNoticeSeconds = 2;
    static constexpr const char* kMoreCoinsTitle = "rewarded_interstitial_ad_dialog_title_more_coins";

    struct Ask {
        AdStrategy::RewardVideoType placement = AdStrategy::RewardVideoType::none;
        // The offer's localised texts.
        std::string title, message;
        // A held rewarded interstitial may stand in for the video.
        bool offer = true;
        // The offer in the undo boost's own template.
        bool undoOffer = false;
        // Called instead of nothing when the player turns the offer down or leaves its ad early.
        std::function<void()> onOfferRefused;
    };

    // A video, or an offer where `offer`, can be shown now.
    static bool Available(bool offer = true);
    // Shows what is ready; false, with the notice shown and no answer, when nothing was.
    static bool Show(const Lifetime& owner, Ask ask, Answer answer);
};

}  // namespace pk
