/*
 * Collects the round results of the four seats and derives totals, ranking and saved text from
 * them. Totals are recomputed from the round lists at each call, while the ranking is a stored
 * order that SortScore updates, so PlayerRank is only as fresh as the last sort. The first seat's
 * list gives the round count, so the four lists should grow together.
 */
#include "model/ScoreManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/PersistenceData.h"
#include "model/TextLists.h"
#include "platform/core/Log.h"

namespace pk {

ScoreManager& ScoreManager::Instance() {
    static ScoreManager manager;
    return manager;
}

void ScoreManager::Clear() {
    for (auto& list : playerScores) list.clear();
}

const SpadeScore& ScoreManager::GetRoundScore(Player player, int round) const {
    static const SpadeScore empty;
    const auto& list = playerScores[Index(player)];
    if (list.empty()) return empty;
    // The shorter of the first seat's list and this one sets the limit: with 3 and 2 rounds,
    // asking for round 5 gives index 1.
    const int last = std::max(0, std::min(CurrentRound(), static_cast<int>(list.size())) - 1);
    return list[std::clamp(round, 0, last)];
}

int ScoreManager::TotalBags(Player player) const {
    int bags = 0;
    for (auto& s : playerScores[Index(player)]) bags += s.RoundBags();
    return bags;
}

float ScoreManager::TotalScore(Player player) const {
    int bidScore = 0;
    for (auto& s : playerScores[Index(player)]) bidScore += s.BidScore();
    return NormalScore(bidScore, TotalBags(player));
}

// A bid score of 40 with 12 overtricks becomes 41 whole points with 2 left over, written 41.2.
float ScoreManager::NormalScore(int bidScore, int bags) {
    const float value = WrittenScore(bidScore + bags / 10, bags % 10);
    log::Debug("[PT/FR ERROR] NormalScore: {}.{}", bidScore + bags / 10, bags % 10);
    return value;
}

int ScoreManager::NormalScoreCompare(float score1, float score2) {
    if (score1 > 0 || score2 > 0) {
        const float d = score1 - score2;
        return d > 0.01f ? 1 : d < -0.01f ? -1 : 0;
    }
    // For totals of 0 or below the overtricks push the number down, so ceil recovers the whole
    // part: -30.4 and -30.1 both give -30, and the smaller number, having more overtricks, ranks
    // higher.
    const int whole1 = static_cast<int>(std::ceil(score1));
    const int whole2 = static_cast<int>(std::ceil(score2));
    if (whole1 != whole2) return whole1 > whole2 ? 1 : -1;
    return score1 < score2 ? 1 : -1;
}

void ScoreManager::SortScore() {
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (NormalScoreCompare(TotalScore(playerSort[j]), TotalScore(playerSort[i])) > 0)
                std::swap(playerSort[i], playerSort[j]);
}

int ScoreManager::PlayerRank() const {
    for (int i = 0; i < 4; ++i)
        if (playerSort[i] == Player::Player) return i + 1;
    return 4;
}

float ScoreManager::GetTeamTotalScore(int teamNum) const {
    const Player seat1 = teamNum == 0 ? Player::Player : Player::Opponent1;
    const Player seat2 = teamNum == 0 ? Player::Opponent2 : Player::Opponent3;
    float total = 0;
    for (int r = 0; r < CurrentRound(); ++r) {
        const SpadeScore& p1 = GetRoundScore(seat1, r);
        const SpadeScore& p2 = GetRoundScore(seat2, r);
        const int bids = p1.Bid() + p2.Bid();
        const int makes = p1.Make() + p2.Make();
        int bidScore = 0;
        int bags = 0;
        // When one partner bid 0, the other's own result stands for the team. Otherwise both are
        // pooled: bids of 3 and 4 give 7.1 with 8 tricks made, and -7 with 6.
        if (p1.Bid() == 0) {
            bidScore = p2.BidScore();
            bags = p2.RoundBags();
        } else if (p2.Bid() == 0) {
            bidScore = p1.BidScore();
            bags = p1.RoundBags();
        } else {
            bidScore = makes < bids ? -bids : bids;
            bags = std::max(0, makes - bids);
        }
        total += static_cast<float>(bidScore) + 0.1f * static_cast<float>(bags);
    }
    return total;
}

void ScoreManager::SaveRecord() const {
    for (int i = 0; i < 4; ++i) {
        std::string text;
        for (auto& s : playerScores[i]) text += s.Serialize() + ";";
        PersistenceData::SetString(fmt::format("Norvane.Score.PlayerScores.{}", i), text);
    }
}

void ScoreManager::LoadRecord() {
    // Appends to the lists, so they must be empty beforehand or rounds appear twice; a piece that
    // does not parse is skipped.
    for (int i = 0; i < 4; ++i) {
        const auto text = PersistenceData::GetString(fmt::format("Norvane.Score.PlayerScores.{}", i), "");
        for (auto& piece : SplitText(text, ';', true))
            if (auto score = SpadeScore::Deserialize(piece)) playerScores[i].push_back(*score);
    }
}

}  // namespace pk
