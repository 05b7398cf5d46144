#pragma once
// What the journeys that follow coins read through the driver, as a player's screen and the store
// show them: the game started on a folder, the records of coins owed, and a counter's balance.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/drive/Driver.h"
#include "foundation/EconomyProfile.h"
#include "platform/ScratchFolder.h"

namespace pk::test {

// The game on `folder` at the journeys' usual moment; fails the test when it cannot start.
inline std::unique_ptr<Driver> StartOn(const ScratchFolder& folder, int seed = 7, bool dev = false) {
    LaunchOptions options;
    options.dataDir = folder.Path().string();
    options.seed = seed;
    options.now = "2026-01-05T10:00:00";
    options.dev = dev;
    std::string error;
    auto driver = Driver::Start(options, error);
    EXPECT_TRUE(driver) << error;
    return driver;
}

// What the store's records of coins owed add up to: 0 when nothing is owed.
inline long long OwedInStore(Driver& driver) {
    const nlohmann::json value = driver.Execute("get coins_owed_records")["value"];
    if (!value.is_string()) return 0;
    long long sum = 0;
    for (const OwedRecord& record : OwedLedger::Parse(value.get<std::string>()).records) sum += record.amount;
    return sum;
}

// The balance that the coin counter of `screen` (a part of its path) shows, -1 when none is shown.
inline long long CounterShown(Driver& driver, const std::string& screen) {
    const nlohmann::json shown = driver.Execute("screen");
    for (const nlohmann::json& text : shown.value("texts", nlohmann::json::array())) {
        const std::string name = text.value("name", "");
        if (name.find(screen) == std::string::npos || !name.ends_with("coinCountView/coinCountTxt")) continue;
        std::string digits;
        for (char c : text.value("text", ""))
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stoll(digits);
    }
    return -1;
}

}  // namespace pk::test
