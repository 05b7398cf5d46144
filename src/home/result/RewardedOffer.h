#pragma once
// The one way every reward button of the match-end screens asks for an ad: a rewarded video when
// one is loaded, else the rewarded-interstitial offer, else nothing (the caller tells the player).
// The answer arrives once, on the main loop.

#include <functional>
#include <string>

#include "services/AdStrategy.h"

namespace pk {

class RewardedOffer {
  public:
    using Answer = std::function<void(bool rewarded)>;

    // A video or an offer is ready now.
    static bool Available();
    // Shows what is ready and answers once; false, with no answer, when nothing was ready.
    static bool Show(AdStrategy::RewardVideoType placement, const std::string& offerTitleKey,
                     const std::string& offerMessageKey, Answer answer);
};

}  // namespace pk
