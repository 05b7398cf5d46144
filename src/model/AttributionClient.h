#pragma once
// The install-attribution client, as the win milestones use it.

#include <string>

namespace pk {

class AttributionClient {
  public:
    virtual ~AttributionClient() = default;
    virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace pk
