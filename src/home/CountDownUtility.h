#pragma once
// The free-coin countdown. A countdown of four hours ("hourly" by its old name) starts when the
// coins are collected; every finished match takes ten minutes off it; the coins are ready once now
// is past start + length. Start and length are tick counts (100 ns) in decimal text under
// "HourlyReward_Key" and "TimeInterval_Key", written straight to the store; a text that is empty or
// not a number reads as now and four hours. Collecting owes the level income and restarts the
// countdown in one save, so the coins can be collected only once.

#include <cstdint>

#include "foundation/EconomyProfile.h"

namespace pk {

class CountDownUtility {
  public:
    static constexpr const char* hourlyReward_Key = "HourlyReward_Key";
    static constexpr const char* timeInterval_Key = "TimeInterval_Key";
    static constexpr std::int64_t kSecond = 10'000'000;

    // Matches finished since the free-coin dialog last showed their cut; memory only.
    static inline int roundCount = 0;

    // A new installation finds the coins ready at once: the countdown ran out a second ago.
    static void Init();
    static void Read();
    static void Save();

    static std::int64_t StartTicks() { return start_; }
    static std::int64_t LengthTicks() { return length_; }
    static bool TimeUP();
    // length - (now - start) + 1 s, in ticks.
    static std::int64_t GetTimeSpanLeft();
    // The time left as the views show it: above four hours the clock went back, and the countdown
    // starts again from now.
    static std::int64_t TimeLeftForView();
    // Takes `ticks` off the running countdown and writes it (durable at the next flush).
    static void UpdateTime(std::int64_t ticks);
    // A new countdown from now; resets the match count.
    static void AfterRewardCoin();

    // Owes `income x multiplier` by a record of its own and restarts the countdown, in one save;
    // answers the record, which the caller pays with the profile's PayOwedCoins. Refused (answers
    // 0) while the countdown runs.
    static OwedId Collect(EconomyProfile& profile, std::int64_t income, int multiplier);

  private:
    static std::int64_t ReadTicks(const char* key, std::int64_t fallback);
    static inline std::int64_t start_ = 0;
    static inline std::int64_t length_ = 0;
};

}  // namespace pk
