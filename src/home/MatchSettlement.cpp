/*
 * Books a finished match: experience goes to the level manager, while the prize and any level
 * bonus become owed coins whose ids travel in the Booking. Record leaves saving to its caller and
 * Book saves at once. The doubled amounts are owed later from the same Booking, and nothing here
 * pays them out.
 */
#include "home/MatchSettlement.h"

#include "foundation/EconomyProfile.h"
#include "foundation/TimeUtility.h"
#include "home/CountDownUtility.h"
#include "home/PlayerLevelManager.h"
#include "platform/core/Log.h"

namespace pk {

MatchSettlement::Booking MatchSettlement::Record(const MatchReward& reward, bool owePrize) {
    Booking booking;
    booking.reward = reward;
    // Read before OnGameEnd, which can raise the level.
    booking.levelBefore = profile_.PlayerLevel();
    booking.levelsGained = levels_.OnGameEnd(reward.exp);
    if (booking.levelsGained > 0) {
        // One bonus, for the level reached: going from 4 to 6 asks for level 6 only.
        booking.levelBonus = levels_.GetLevelBonus(profile_.PlayerLevel());
        booking.bonusOwed = profile_.OweCoins(booking.levelBonus, "level bonus");
    }
    if (owePrize) booking.prizeOwed = profile_.OweCoins(reward.prize, "match prize");
    ++CountDownUtility::roundCount;
    CountDownUtility::UpdateTime(TimeUtility::Minutes_1.count() * CountDownUtility::kSecond);
    log::Info("rewardCoinCount: {}", reward.prize);
    return booking;
}

MatchSettlement::Booking MatchSettlement::Book(const MatchReward& reward) {
    const Booking booking = Record(reward);
    profile_.Save();
    return booking;
}

OwedId MatchSettlement::OweDoubledPrize(const Booking& booking) {
    const OwedId owed = profile_.OweCoins(booking.reward.prize, "doubled match prize");
    profile_.Save();
    return owed;
}

OwedId MatchSettlement::OweDoubledBonus(const Booking& booking) {
    const OwedId owed = profile_.OweCoins(booking.levelBonus, "doubled level bonus");
    profile_.Save();
    return owed;
}

}  // namespace pk
