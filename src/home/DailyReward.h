#pragma once
// The seven-day sign-in. Once a calendar day the player collects the coins of the day he has
// reached in the cycle; the day after a collect offers the next day, a missed day starts again at
// day 1, and day 7 is followed by day 1. Stored: "Norvane.LastDailySignInDate" (local midnight of
// the last collect, long ticks, -1 = never), "Norvane.SignInAccumulate" (the day to offer next,
// 0..6) and "DailySignInCount" (lifetime collects). A stored text that is not a number reads as
// its default.
//
// One offer is collected once: a collect, or a double whose ad is pending, takes it, and every
// later tap is ignored. The coins are owed in the same save as the day's record.

#include <array>
#include <cstdint>

#include "foundation/EconomyProfile.h"

namespace pk {

class DailyReward {
  public:
    static constexpr const char* kLastDateKey = "Norvane.LastDailySignInDate";
    static constexpr const char* kAccumulateKey = "Norvane.SignInAccumulate";
    static constexpr const char* kCountKey = "DailySignInCount";
    static constexpr std::array<int, 7> bagCoinNums{50, 100, 150, 200, 300, 400, 500};

    enum class State { NothingToday, Offered, AdPending, Collected };
    enum class TileState { Collecting, Collected, Uncollected };

    // ratio x (bagCoinNums[day] + 100 day + 100): 150, 300, 450, 600, 800, 1000, 1200.
    static int Reward(int day, int ratio = 1);
    // The home button's test: today's reward was collected (exactly 0 whole days since).
    static bool CollectedToday();

    explicit DailyReward(EconomyProfile& profile) : profile_(profile) {}

    // Chooses today's day from the store, as the dialog does when it opens.
    void Open();
    State CurrentState() const { return state_; }
    // Today's day 0..6, or -1 when nothing can be collected.
    int collectDayIndex() const { return collectDayIndex_; }
    TileState Tile(int day) const;

    // Collects today's reward once; answers the coins owed (0 when there is nothing to take).
    std::int64_t Collect(int ratio = 1);
    // The double button: the offer waits for its ad. False when there is nothing to take.
    bool BeginDouble();
    // The ad's answer: twice the reward when it was watched, once otherwise.
    std::int64_t EndDouble(bool rewarded);
    // Pays the coins that the collection owed (its own record, nothing else); answers them.
    std::int64_t Pay();

  private:
    std::int64_t Take(int ratio);

    EconomyProfile& profile_;
    State state_ = State::NothingToday;
    int collectDayIndex_ = -1;
    int count_ = 0;
    OwedId owed_ = 0;
};

}  // namespace pk
