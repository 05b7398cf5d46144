/*
 * Looks a win count up in a fixed table and hands the matching token to the client.
 */
#include "model/AttributionEvents.h"

#include "model/AttributionClient.h"

namespace pk {

const std::map<int, std::string>& AttributionEvents::WinCountEvent() {
    static const std::map<int, std::string> table{{5, "k7wq2m"},  {10, "p3zt8v"},  {20, "u6mc4r"},
                                                  {50, "y2ls9e"}, {120, "h8dn3w"}, {250, "x4gv7s"},
                                                  {500, "m9rk2f"}};
    return table;
}

void AttributionEvents::SendWinCounts(int winCount) {
    // Only an exact count matches: 10 sends, 11 does not. Without a client the milestone is
    // dropped, not queued.
    auto it = WinCountEvent().find(winCount);
    if (it != WinCountEvent().end() && client_) client_->TrackEvent(it->second);
}

}  // namespace pk
