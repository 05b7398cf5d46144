/*
 * Turns a finished match into place, prize and experience, using whole-number arithmetic for the
 * prize.
 */
#include "model/MatchReward.h"

#include "model/Game.h"
#include "model/ScoreManager.h"

namespace pk {

std::int64_t MatchReward::Share(std::int64_t pot, int percent) {
    const std::int64_t scaled = pot * percent;
    std::int64_t whole = scaled / 100;
    const std::int64_t rest = scaled % 100;
    // Parity matters only at an exact half: 25 % of 30 is 7.5 and becomes 8, while 65 % of 10 is
    // 6.5 and stays 6.
    if (rest > 50 || (rest == 50 && whole % 2 != 0)) ++whole;
    return whole;
}

std::int64_t MatchReward::Prize(std::int64_t bet, int place) {
    const std::int64_t pot = 4 * bet;
    if (place == 1) return Share(pot, kWinPercent);
    if (place == 2) return Share(pot, kSecondPercent);
    return 0;
}

MatchReward MatchReward::Of(const Game& game) {
    MatchReward reward;
    reward.won = game.IsPlayerWin();
    // Without a win the place is read from the order SortScore last left, so sorting must come
    // first.
    reward.place = reward.won ? 1 : ScoreManager::Instance().PlayerRank();
    reward.prize = Prize(game.bet, reward.place);
    reward.exp = game.GetGameOverExp();
    return reward;
}

}  // namespace pk
