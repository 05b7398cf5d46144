/*
 * Looks up the panels on every call, so either may be absent: no launcher means no forced bid, and
 * no overlay means the line is dropped.
 */
#include "devtools/DevBidHooks.h"

#include "devtools/SpadeTestUI.h"
#include "devtools/TestGame.h"

namespace pk {

std::optional<int> DevBidHooks::ForcedBid(Player player) const {
    const TestGame* launcher = TestGame::Instance();
    if (!launcher || !launcher->IsTestGame()) return std::nullopt;
    const int bid = launcher->Bids()[Index(player)];
    // -1 leaves the seat's bid free, while 0 is a forced bid.
    if (bid == -1) return std::nullopt;
    return bid;
}

bool DevBidHooks::ShowsBidLog() const {
    return SpadeTestUI::Instance() != nullptr;
}

void DevBidHooks::AddBidStrategyLog(const std::string& line) {
    if (SpadeTestUI* overlay = SpadeTestUI::Instance()) overlay->AddBidStrategyLog(line);
}

}  // namespace pk
