#pragma once
// A deterministic scheduler on a virtual clock, for whole matches without a window (tests, the
// arena). Work runs in the order of its due time, then of its scheduling.

#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "model/MatchScheduler.h"

namespace pk {

class ManualScheduler : public MatchScheduler {
  public:
    void After(double seconds, WaitClock clock, MatchToken token, std::function<void()> work) override;

    // Runs every due piece of work up to `seconds` from now, advancing the clock.
    void Advance(double seconds);
    // Runs until nothing is pending or `maxSteps` pieces ran; answers how many ran.
    int RunUntilIdle(int maxSteps = 1'000'000);
    // Scaled waits stand still while paused.
    void SetPaused(bool paused) { paused_ = paused; }

    double Now() const { return now_; }
    std::size_t Pending() const { return queue_.size() + parked_.size(); }

  private:
    struct Entry {
        double due;
        std::uint64_t order;
        MatchToken token;
        std::function<void()> work;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    struct Parked {
        double seconds;
        Entry entry;
    };
    bool RunNext(double limit);
    void Unpark();

    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
    std::vector<Parked> parked_;  // scaled waits made while paused
    double now_ = 0;
    std::uint64_t order_ = 0;
    bool paused_ = false;
};

}  // namespace pk
