/*
 * Reads the platform clock as seconds, fraction included, and formats its ticks as text.
 */
#include "services/WallClock.h"

#include "platform/core/Clock.h"

namespace pk {

double WallClock::NowSeconds() {
    return static_cast<double>(Clock::NowTicks()) / Clock::kTicksPerSecond;
}

std::string WallClock::Format(std::int64_t ticks) {
    return Clock::FormatUsDateTime(ticks);
}

}  // namespace pk
