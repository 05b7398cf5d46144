#pragma once
// The fixed durations of the free-coin countdown, the result dialog and the rate prompt. The names
// are kept for their readers; the values are what count (Hours_1 is four hours).

#include <chrono>

namespace pk {

struct TimeUtility {
    static constexpr std::chrono::seconds Hours_1{4 * 3600};
    static constexpr std::chrono::seconds Hours_2{2 * 3600};
    static constexpr std::chrono::seconds Minutes_1{10 * 60};
    static constexpr std::chrono::seconds Scends_1{1};
};

}  // namespace pk
