#pragma once
// What a finished match pays the human: a pot of four bets, 65 % of it when he wins (no bot's total
// is higher) and 25 % when he is second, nothing otherwise, rounded half to even in whole numbers;
// experience equal to the bet times the experience multiplier. A win shows place 1 even when a bot
// has the same total and sorts ahead of him.

#include <cstdint>

namespace pk {

class Game;

struct MatchReward {
    static constexpr int kWinPercent = 65;
    static constexpr int kSecondPercent = 25;

    int place = 4;  // as the result shows it, 1 to 4
    bool won = false;
    std::int64_t prize = 0;
    std::int64_t exp = 0;

    // `percent` of `pot`, rounded half to even.
    static std::int64_t Share(std::int64_t pot, int percent);
    static std::int64_t Prize(std::int64_t bet, int place);
    // The finished match in the model and its scores.
    static MatchReward Of(const Game& game);
};

}  // namespace pk
