/*
 * Picks the day on offer from the stored date and cycle position, then moves that offer through a
 * small state machine until it is taken. Open has to run first, since Collect and BeginDouble act
 * only in the Offered state that it sets. The plain collect and the double through an ad both end
 * in Take, which writes the store.
 */
#include "home/DailyReward.h"

#include <utility>

#include "foundation/EconomyProfile.h"
#include "foundation/PersistenceData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

// Whole days from the stored date to today; negative for a date ahead of the clock.
std::int64_t DaysSince(std::int64_t last) {
    const std::int64_t diff = Clock::TodayTicks() - Clock::MidnightOf(last);
    std::int64_t days = diff / Clock::kTicksPerDay;
    // Division truncates towards zero, so a difference of minus half a day would give 0 and pass
    // for today; the step down makes it -1.
    if (diff < 0 && diff % Clock::kTicksPerDay != 0) --days;
    return days;
}

}  // namespace

int DailyReward::Reward(int day, int ratio) {
    // Also catches -1, the index when nothing is offered. Day 2 at ratio 2 gives 2 x (150 + 200 +
    // 100) = 900.
    if (day < 0 || day >= static_cast<int>(bagCoinNums.size())) return 0;
    return ratio * (bagCoinNums[static_cast<std::size_t>(day)] + 100 * day + 100);
}

bool DailyReward::CollectedToday() {
    const std::int64_t last = PersistenceData::GetLong(kLastDateKey, -1);
    return last != -1 && DaysSince(last) == 0;
}

void DailyReward::Open() {
    collectDayIndex_ = -1;
    const std::int64_t last = PersistenceData::GetLong(kLastDateKey, -1);
    const int acc = PersistenceData::GetInt(kAccumulateKey, 0);
    if (last == -1) {
        collectDayIndex_ = 0;
        count_ = 1;
    } else {
        const std::int64_t days = DaysSince(last);
        count_ = acc >= 0 && acc <= 6 ? acc : 0;
        // With 3 stored, index 3 is offered and count_ becomes 4, so tiles 0 to 2 show as
        // collected and 4 to 6 as uncollected. At 0 days or fewer neither branch runs and the
        // index stays -1.
        if (days == 1) {
            collectDayIndex_ = count_;
            count_ += 1;
        } else if (days >= 2) {
            collectDayIndex_ = 0;
            count_ = 1;
        }
    }
    state_ = collectDayIndex_ >= 0 ? State::Offered : State::NothingToday;
}

DailyReward::TileState DailyReward::Tile(int day) const {
    if (day == collectDayIndex_) return TileState::Collecting;
    // When the dialog reopens on the day that day 7 was collected, count_ is 0; without this test
    // all seven tiles would show as uncollected.
    if (count_ != 0 && day >= count_) return TileState::Uncollected;
    return TileState::Collected;
}

std::int64_t DailyReward::Collect(int ratio) {
    if (state_ != State::Offered) return 0;
    return Take(ratio);
}

bool DailyReward::BeginDouble() {
    if (state_ != State::Offered) return false;
    state_ = State::AdPending;
    return true;
}

std::int64_t DailyReward::EndDouble(bool rewarded) {
    // Take leaves AdPending, so a repeated answer from the ad yields 0.
    if (state_ != State::AdPending) return 0;
    return Take(rewarded ? 2 : 1);
}

std::int64_t DailyReward::Pay() {
    return profile_.PayOwedCoins(std::exchange(owed_, 0));
}

std::int64_t DailyReward::Take(int ratio) {
    state_ = State::Collected;
    const std::int64_t amount = Reward(collectDayIndex_, ratio);
    PersistenceData::SetInt(kCountKey, PersistenceData::GetInt(kCountKey, 0) + 1);
    PersistenceData::SetLong(kLastDateKey, Clock::TodayTicks());
    PersistenceData::SetInt(kAccumulateKey, collectDayIndex_ + 1 == 7 ? 0 : collectDayIndex_ + 1);
    owed_ = profile_.OweCoins(amount, "daily reward");
    profile_.Save();
    log::Info("[Daily] day {} collected, {} coins owed", collectDayIndex_ + 1, amount);
    return amount;
}

}  // namespace pk
