#pragma once
// The local wall clock in seconds, for the ad pacing (kept apart from the routine headers, whose
// clock names would clash).

#include <cstdint>
#include <string>

namespace pk {

struct WallClock {
    static double NowSeconds();
    // A tick count as the en-US date and time.
    static std::string Format(std::int64_t ticks);
};

}  // namespace pk
