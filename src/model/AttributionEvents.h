#pragma once
// The win milestones reported to the install-attribution client.

#include <map>
#include <string>

namespace pk {

class AttributionClient;

class AttributionEvents {
  public:
    static const std::map<int, std::string>& WinCountEvent();
    static void SetClient(AttributionClient* client) { client_ = client; }
    // Sends the milestone's event when `winCount` is one; nothing otherwise.
    static void SendWinCounts(int winCount);

  private:
    static inline AttributionClient* client_ = nullptr;
};

}  // namespace pk
