#pragma once
// How the game was started: from the command line of pikora, or by the driver.

#include <cstdint>
#include <optional>
#include <string>

namespace pk {

struct LaunchOptions {
    std::string dataDir;     // empty: the default data folder
    std::string configPath;  // overrides of assets/config.json
    std::string locale;      // empty: from the environment
    std::string now;         // wall clock start, "2026-01-05T10:00:00"; empty: the real clock
    std::optional<std::uint64_t> seed;
    int width = 0;  // 0: from the config
    int height = 0;
    bool dev = false;
    bool headless = false;  // the driver: virtual clock, no window or sound
};

}  // namespace pk
