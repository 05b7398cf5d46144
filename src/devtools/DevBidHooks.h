#pragma once
// The bid evaluation's side of the developer panels: it writes its estimates to the bots' overlay
// while one exists and takes the bids that the test-match launcher forces.

#include "bots/BidDevTools.h"

namespace pk {

class DevBidHooks : public BidDevTools {
  public:
    std::optional<int> ForcedBid(Player player) const override;
    bool ShowsBidLog() const override;
    void AddBidStrategyLog(const std::string& line) override;
};

}  // namespace pk
