#pragma once
// Books a finished match: its experience and levels, the prize owed, the level bonus owed when a
// level was gained (one bonus, that of the level reached, however many were gained), and ten
// minutes off the free-coin countdown. The table writes the booking in the save that drops its
// saved match. The prize and the bonus are owed by records of their own: the result dialog pays
// the prize when its coins fly in, the level-up panel the bonus, and a game closed or killed
// before either pays what is left at the next start.

#include <cstdint>

#include "foundation/EconomyProfile.h"
#include "model/MatchReward.h"

namespace pk {

class EconomyProfile;
class PlayerLevelManager;

class MatchSettlement {
  public:
    struct Booking {
        MatchReward reward;
        int levelBefore = 1;
        int levelsGained = 0;
        std::int64_t levelBonus = 0;
        OwedId prizeOwed = 0;  // 0 when the match pays no prize
        OwedId bonusOwed = 0;  // 0 when no level was gained
    };

    MatchSettlement(PlayerLevelManager& levels, EconomyProfile& profile)
        : levels_(levels), profile_(profile) {}

    // The booking as ordinary profile writes, for the caller's own save. `owePrize` is false for a
    // match that pays no prize (the tutorial's).
    Booking Record(const MatchReward& reward, bool owePrize = true);
    // Records and saves.
    Booking Book(const MatchReward& reward);
    // The doubles after a watched video: the prize, or the level bonus, once more. Owed by a record
    // of their own and saved before the payout that shows them; answer that record.
    OwedId OweDoubledPrize(const Booking& booking);
    OwedId OweDoubledBonus(const Booking& booking);

  private:
    PlayerLevelManager& levels_;
    EconomyProfile& profile_;
};

}  // namespace pk
