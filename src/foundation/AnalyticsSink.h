#pragma once
// Where the game's analytics events go: a name with name/value pairs, in order. The reporter of the
// device services registers itself here; until one does, events go nowhere.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pk {

using AnalyticsValue = std::variant<std::int64_t, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void SendEvent(const std::string& name, const AnalyticsParams& params) = 0;

    static void Set(AnalyticsSink* sink) { current_ = sink; }
    static AnalyticsSink* Current() { return current_; }
    static void Send(const std::string& name, const AnalyticsParams& params = {}) {
        if (current_) current_->SendEvent(name, params);
    }

  private:
    static inline AnalyticsSink* current_ = nullptr;
};

}  // namespace pk
