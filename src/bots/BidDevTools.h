#pragma once
// What the bid evaluation asks of the developer panels, when a developer placed them.

#include <optional>
#include <string>

#include "model/Card.h"

namespace pk {

class BidDevTools {
  public:
    virtual ~BidDevTools() = default;
    // The bid the test-game launcher forces for the seat, when a test game runs and sets one.
    virtual std::optional<int> ForcedBid(Player player) const = 0;
    // Whether the bot overlay shows the evaluation's log.
    virtual bool ShowsBidLog() const = 0;
    virtual void AddBidStrategyLog(const std::string& line) = 0;
};

}  // namespace pk
