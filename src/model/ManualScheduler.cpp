/*
 * Keeps waits in a queue by due time and moves a virtual clock to each as it comes up; RunNext
 * runs one piece, and the public runners loop over it.
 */
#include "model/ManualScheduler.h"

namespace pk {

void ManualScheduler::After(double seconds, WaitClock clock, MatchToken token, std::function<void()> work) {
    Entry entry{now_ + seconds, ++order_, std::move(token), std::move(work)};
    if (paused_ && clock == WaitClock::Scaled)
        parked_.push_back({seconds, std::move(entry)});
    else
        queue_.push(std::move(entry));
}

void ManualScheduler::Unpark() {
    if (paused_) return;
    // A parked wait starts in full here: 2 seconds, released when the clock shows 9, fall due at
    // 11.
    for (auto& p : parked_) {
        p.entry.due = now_ + p.seconds;
        queue_.push(std::move(p.entry));
    }
    parked_.clear();
}

bool ManualScheduler::RunNext(double limit) {
    Unpark();
    while (!queue_.empty()) {
        if (queue_.top().due > limit) return false;
        Entry entry = queue_.top();
        queue_.pop();
        if (entry.due > now_) now_ = entry.due;
        // A cancelled entry still moves the clock but is not counted as run.
        if (entry.token.IsCancelled()) continue;
        entry.work();
        return true;
    }
    return false;
}

void ManualScheduler::Advance(double seconds) {
    const double limit = now_ + seconds;
    while (RunNext(limit)) {
    }
    now_ = limit;
}

int ManualScheduler::RunUntilIdle(int maxSteps) {
    int steps = 0;
    while (steps < maxSteps && RunNext(1e300)) ++steps;
    return steps;
}

}  // namespace pk
