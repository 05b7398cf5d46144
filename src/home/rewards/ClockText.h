#pragma once
// Times left as the reward buttons and dialogs show them: two-digit hours, minutes and seconds.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace pk {

inline std::string ClockText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace pk
