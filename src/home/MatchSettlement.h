#pragma once
// Books a finished match: its experience and levels, the prize owed, the level bonus owed when a
// level was gained (one bonus, that of the level reached, however many were gained), and ten
// minutes off the free-coin countdown. The table writes the booking in the save that drops its
// saved match; the result dialog pays the record when its coins fly in, and a game closed or
// killed before that pays it at the next start.

#include <cstdint>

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
    };

    MatchSettlement(PlayerLevelManager& levels, EconomyProfile& profile)
        : levels_(levels), profile_(profile) {}

    // The booking as ordinary profile writes, for the caller's own save. `owePrize` is false for a
    // match that pays no prize (the tutorial's).
    Booking Record(const MatchReward& reward, bool owePrize = true);
    // Records and saves.
    Booking Book(const MatchReward& reward);
    // The doubles after a watched video: the prize, or the level bonus, once more. Owed and saved
    // before the payout that shows it.
    void OweDoubledPrize(const Booking& booking);
    void OweDoubledBonus(const Booking& booking);

  private:
    PlayerLevelManager& levels_;
    EconomyProfile& profile_;
};

}  // namespace pk
