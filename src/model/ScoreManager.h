#pragma once
// The results of the running match: one SpadeScore per seat and round, the match totals, their
// comparison and the ranking. A match total adds the bid scores and one point for every ten
// overtricks, written "points.overtricks" with the sign on the whole part (see WrittenScore).

#include <array>
#include <vector>

#include "model/Card.h"
#include "model/SpadeScore.h"

namespace pk {

struct SpadeGamePreference {
    static constexpr int CurNilBonus = 0;
};

class ScoreManager {
  public:
    static ScoreManager& Instance();

    void AddScore(Player player, const SpadeScore& score) { playerScores[Index(player)].push_back(score); }
    void Clear();
    int CurrentRound() const { return static_cast<int>(playerScores[0].size()); }
    const SpadeScore& CurrentRoundScore(Player player) const { return playerScores[Index(player)].back(); }
    // The index is clamped to the recorded rounds.
    const SpadeScore& GetRoundScore(Player player, int round) const;
    int TotalBags(Player player) const;
    float TotalScore(Player player) const;
    static float NormalScore(int bidScore, int bags);
    // 1 when score1 ranks higher, -1 lower, 0 level (two equal totals of 0 or below answer -1).
    static int NormalScoreCompare(float score1, float score2);
    void SortScore();
    int PlayerRank() const;
    float GetTeamTotalScore(int teamNum) const;

    // The results in the key-value store, one key per seat.
    void SaveRecord() const;
    void LoadRecord();

    std::array<std::vector<SpadeScore>, 4> playerScores;
    // Best first; never reset, so it carries its order from one match to the next.
    std::array<Player, 4> playerSort{Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player};
};

}  // namespace pk
