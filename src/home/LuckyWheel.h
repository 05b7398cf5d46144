#pragma once
// The lucky wheel's rules: twelve coin segments, each won once a cycle. The draw weighs every
// segment still on the wheel by its prize level's row, taken at the number of segments already
// won and shared evenly among that level's segments left, so that big prizes come late in a cycle.
// After the twelfth collection the wheel refills. A spin is paid by the daily free spin, a ticket
// or a watched video.
//
// Stored: "Pikora.LuckyWheelWeight" (twelve weights, each number text followed by a comma; a text
// of another form reads as a full wheel), "Pikora.Prop.WheelTicket", "Pikora.Prop.DailyFreeWheelTicket"
// and "SpinUserCount". A spin owes its coins in the same save as the won segment and the spent
// ticket; the collection pays them.

#include <array>
#include <cstdint>

#include "foundation/EconomyProfile.h"

namespace pk {

class LuckyWheel {
  public:
    static constexpr int kSegments = 12;
    static constexpr const char* kWeightKey = "Pikora.LuckyWheelWeight";
    static constexpr const char* kTicketKey = "Pikora.Prop.WheelTicket";
    static constexpr const char* kDailyKey = "Pikora.Prop.DailyFreeWheelTicket";
    static constexpr const char* kSpinCountKey = "SpinUserCount";

    enum class ERewardType { Coin = 0 };
    enum class RewardLevel { _1 = 0, _2 = 1, _3 = 2, _4 = 3, _5 = 4 };
    enum class SpinType { None = 0, Free = 1, Ticket = 2, AD = 3 };
    enum class TicketType { Daily = 0, Ticket = 1, AD = 2 };

    using Row = std::array<float, kSegments>;
    struct RewardItem {
        ERewardType rewardType = ERewardType::Coin;
        int rewardValue = 0;
        float rewardWeight = 1;
        int rewardCount = 0;
        const Row* probability = nullptr;
        RewardLevel level = RewardLevel::_5;
    };

    // The chance rows of the five prize levels, by segments already won.
    static const std::array<Row, 5>& ProbabilityRows();

    // The spin on offer: free today, a ticket held, a video loaded, or none.
    static SpinType CheckSpinType(bool rewardedAdLoaded);

    LuckyWheel();
    const std::array<RewardItem, kSegments>& Rewards() const { return rewards_; }
    int Remaining() const;
    // The draw weight of every segment in the present state.
    std::array<float, kSegments> DrawWeights() const;

    // Reads the stored weights; a stored text of another form reads as a full wheel, and a wheel
    // with nothing left is refilled and saved.
    void LoadWheel();
    void SaveWheel();
    void ResetRewards();

    // Draws a segment with the process's random source.
    int CalculateReward() const;
    // A paid spin: draws, marks the segment won, spends the ticket or the daily spin and owes the
    // coins, in one save. Answers the segment; a ticket spin without a ticket answers -1.
    int Spin(TicketType type, EconomyProfile& profile);
    std::int64_t RewardCoinCount() const { return rewardCoinCount_; }
    // Pays the spin's own record of coins owed, counts the spin and refills an empty wheel;
    // answers true on a refill.
    bool Collection(EconomyProfile& profile);

  private:
    std::array<RewardItem, kSegments> rewards_;
    std::int64_t rewardCoinCount_ = 0;
    OwedId rewardOwed_ = 0;
};

}  // namespace pk
