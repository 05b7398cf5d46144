#pragma once
// The human's lifetime statistics in the key-value store, per match length, and the results of the
// last five matches. Recore is called once per scored round.

#include <deque>
#include <string>

#include "model/Game.h"

namespace pk {

class SpadeStatistic {
  public:
    static SpadeStatistic& Instance();
    // Rebuilds the queue of recent results from the store (at first use, and after a test wipes it).
    void BuildRecentResult();

    void Recore(Game::NorvaneMode mode);

    int RoundCount(Game::NorvaneMode mode) const;
    int GameCount(Game::NorvaneMode mode) const;
    int TotalRoundCount() const;
    int TotalWinCount() const;

    std::string Last5GameResultValue() const;
    std::string GamesWonValue(Game::NorvaneMode mode) const;
    std::string GamesWonValue() const;
    std::string BidMetValue(Game::NorvaneMode mode) const;
    std::string BidMetValue() const;
    std::string RoundCompleteValue() const;
    std::string HightestScoreValue(Game::NorvaneMode mode) const;
    std::string HightestScoreValue() const;
    std::string AverageScoreValue(Game::NorvaneMode mode) const;
    std::string CurWinStreakValue(Game::NorvaneMode mode) const;
    // Rounds in a row in which the human met a bid of at least 1.
    int BidMetStreakValue(Game::NorvaneMode mode) const;

    static std::string Key(const char* format, Game::NorvaneMode mode);
    static const char* ModeName(Game::NorvaneMode mode);

    std::deque<bool> last5GameResult;

  private:
    SpadeStatistic() { BuildRecentResult(); }
    void RecordMatchEnd(Game::NorvaneMode mode);
};

}  // namespace pk
