#include "table_scene/MatchWait.h"

#include "platform/core/Time.h"

namespace pk {
namespace {

// Absorbs the rounding of single-precision frame steps added up to a deadline.
constexpr double kTimeSlack = 1e-6;

}  // namespace

WaitAwaiter MatchWait(double seconds, WaitClock clock, MatchToken token) {
    if (clock == WaitClock::Scaled) {
        const double due = Time::GameTime() + seconds - kTimeSlack;
        return Wait::Until([due, token] { return token.IsCancelled() || Time::GameTime() >= due; });
    }
    const double due = Time::RealTime() + seconds - kTimeSlack;
    return Wait::Until(
        [due, token] { return token.IsCancelled() || (!Time::Held() && Time::RealTime() >= due); });
}

}  // namespace pk
