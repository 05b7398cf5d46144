/*
 * Keeps counters, streaks, best and average scores in the key-value store under one key per
 * statistic and match length, and formats them for display. Recore books a scored round and, when
 * it was the last of the match, passes on to RecordMatchEnd before saving once for both. The
 * totals over both match lengths are summed on reading and not stored. The recent results live
 * twice, in the queue and as a stored text, and the queue is read from the store when the instance
 * is created.
 */
#include "model/SpadeStatistic.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "foundation/PersistenceData.h"
#include "model/AttributionEvents.h"
#include "model/MatchInfoManager.h"
#include "model/ScoreManager.h"
#include "model/TextLists.h"
#include "platform/core/Culture.h"

namespace pk {
namespace {

using Mode = Game::NorvaneMode;
constexpr Mode kModes[] = {Mode::Round3, Mode::Round5};

int Get(const char* format, Mode mode) {
    return PersistenceData::GetInt(SpadeStatistic::Key(format, mode), 0);
}
// A count that a damaged store left at the top stays there rather than wrapping round.
int Sum(long long a, long long b) {
    // The sum is formed in long long, so adding 1 to the largest int is clamped back to it instead
    // of overflowing.
    return static_cast<int>(
        std::clamp<long long>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
void Add(const char* format, Mode mode, int n = 1) {
    PersistenceData::SetInt(SpadeStatistic::Key(format, mode), Sum(Get(format, mode), n));
}
void Set(const char* format, Mode mode, int value) {
    PersistenceData::SetInt(SpadeStatistic::Key(format, mode), value);
}

std::string Number(float value, int decimals) {
    return Culture::Device().FormatFixed(value, decimals);
}

// Gives count and percentage, so 3 of 8 becomes 3(37.50%) where the device writes a decimal point.
// The dash for an empty whole also avoids a division by zero.
std::string Share(int part, int whole) {
    if (whole == 0) return "-";
    return fmt::format("{}({}%)", part,
                       Number(100.0f * static_cast<float>(part) / static_cast<float>(whole), 2));
}

}  // namespace

SpadeStatistic& SpadeStatistic::Instance() {
    static SpadeStatistic statistic;
    return statistic;
}

const char* SpadeStatistic::ModeName(Mode mode) {
    return mode == Mode::Round5 ? "Round5" : "Round3";
}

// The format is a run-time argument, so fmt cannot check it while compiling; it needs one
// placeholder, which takes the mode name: "BidMet.{}" becomes "BidMet.Round5".
std::string SpadeStatistic::Key(const char* format, Mode mode) {
    return fmt::format(fmt::runtime(format), ModeName(mode));
}

void SpadeStatistic::BuildRecentResult() {
    last5GameResult.clear();
    const auto pieces = SplitText(PersistenceData::GetString("Last5GameResult", ""), ' ', true);
    // Empty pieces are dropped because the stored text begins with a space. Of 7 results the loop
    // starts at index 2 and keeps the newest five; a piece other than "W" counts as a loss.
    const std::size_t from = pieces.size() > 5 ? pieces.size() - 5 : 0;
    for (std::size_t i = from; i < pieces.size(); ++i) last5GameResult.push_back(pieces[i] == "W");
}

// Reads the current round from ScoreManager, so it has to run after the round is scored and before
// the manager moves on. A second call for the same round would count it twice.
void SpadeStatistic::Recore(Mode mode) {
    const ScoreManager& scores = ScoreManager::Instance();
    const SpadeScore& r = scores.CurrentRoundScore(Player::Player);
    // The rounds before this one weigh the average; a damaged negative count weighs nothing.
    const int rounds = std::max(0, Get("RoundCountKey.{}", mode));
    Add("RoundCountKey.{}", mode);
    if (r.Bid() >= 1) {
        Add("BidCount.{}", mode);
        if (r.Make() < r.Bid()) {
            Set("BidMetStreakKey.{}", mode, 0);
        } else {
            Add("BidMet.{}", mode);
            Add("BidMetStreakKey.{}", mode);
        }
    } else {
        // A bid of 0 is counted apart and leaves the bid streak as it was, neither extending nor
        // breaking it.
        Add("NilCount.{}", mode);
        if (r.Make() == 0) Add("NilSuccess.{}", mode);
    }
    Set("MaxRoundCountKey.{}", mode, std::max(Get("MaxRoundCountKey.{}", mode), scores.CurrentRound()));
    const float s = r.RoundScore();
    const std::string maxKey = Key("MaxScoreKey.{}", mode);
    // A missing key reads as 0, so a negative first score is not stored as the best.
    if (s > PersistenceData::GetFloat(maxKey, 0)) PersistenceData::SetFloat(maxKey, s);
    const std::string avgKey = Key("AvgScoreKey.{}", mode);
    const float average = PersistenceData::GetFloat(avgKey, 0);
    const float weight = static_cast<float>(rounds);
    // Running mean without the old scores: an average of 4.0 over 3 earlier rounds and a new score
    // of 2.0 give (2 + 4 * 3) / 4 = 3.5. This is why the round count was read before it was
    // raised.
    PersistenceData::SetFloat(avgKey, (s + average * weight) / (weight + 1));
    if (r.Make() == 13) Add("ShutoutCountKey.{}", mode);
    if (mode == Mode::Round5) {
        const SpadeScore& p = scores.CurrentRoundScore(Player::Opponent2);
        // The partner's bid and tricks are added to the human's, so bids of 3 and 0 with 2 and 1
        // tricks count as met although the human missed alone. Two zero bids are left out.
        if (r.Bid() + p.Bid() >= 1) {
            Add("TeamBidCountKey.{}", mode);
            if (r.Make() + p.Make() >= r.Bid() + p.Bid()) Add("TeamBidMetKey.{}", mode);
        }
    }
    // The mode's numeric value is the number of the match's last round.
    if (scores.CurrentRound() == static_cast<int>(mode)) RecordMatchEnd(mode);
    PersistenceData::Save();
}

void SpadeStatistic::RecordMatchEnd(Mode mode) {
    const bool won = Game::Instance() && Game::Instance()->IsPlayerWin();
    Add("GameCount.{}", mode);
    if (won) {
        // The win is added first, so the total sent next includes it.
        Add("GameWin.{}", mode);
        AttributionEvents::SendWinCounts(TotalWinCount());
    }
    // A damaged store's run counts from none when negative and stops short of overflowing.
    const int run = std::clamp(Get("WinStreakKey.{}", mode), 0, std::numeric_limits<int>::max() - 1);
    const int streak = won ? run + 1 : 0;
    Set("WinStreakKey.{}", mode, streak);
    // The stored maximum only grows; a lost match resets the current streak to 0 and leaves the
    // maximum alone.
    Set("MaxWinStreakKey.{}", mode, std::max(Get("MaxWinStreakKey.{}", mode), streak));
    MatchInfoManager::Instance().OnGameEnd(won);
    last5GameResult.push_back(won);
    while (last5GameResult.size() > 5) last5GameResult.pop_front();
    std::string text;
    // Written oldest first with a space before each letter, as in " W L W", which
    // BuildRecentResult reads back.
    for (bool w : last5GameResult) text += w ? " W" : " L";
    PersistenceData::SetString("Last5GameResult", text);
}

int SpadeStatistic::RoundCount(Mode mode) const {
    return Get("RoundCountKey.{}", mode);
}
int SpadeStatistic::GameCount(Mode mode) const {
    return Get("GameCount.{}", mode);
}
int SpadeStatistic::TotalRoundCount() const {
    return Sum(RoundCount(Mode::Round3), RoundCount(Mode::Round5));
}
int SpadeStatistic::TotalWinCount() const {
    return Sum(Get("GameWin.{}", Mode::Round3), Get("GameWin.{}", Mode::Round5));
}

// The dash stands until a first match end has written the key; after that the stored text is
// returned as it is.
std::string SpadeStatistic::Last5GameResultValue() const {
    return PersistenceData::HasKey("Last5GameResult") ? PersistenceData::GetString("Last5GameResult", "")
                                                      : "-";
}

std::string SpadeStatistic::GamesWonValue(Mode mode) const {
    return Share(Get("GameWin.{}", mode), Get("GameCount.{}", mode));
}

std::string SpadeStatistic::GamesWonValue() const {
    int won = 0, played = 0;
    // Wins and matches are summed before dividing, so 1 of 2 and 3 of 8 give 4 of 10, or 40%, and
    // not the mean of two percentages.
    for (Mode m : kModes) won = Sum(won, Get("GameWin.{}", m)), played = Sum(played, Get("GameCount.{}", m));
    return Share(won, played);
}

std::string SpadeStatistic::BidMetValue(Mode mode) const {
    return Share(Get("BidMet.{}", mode), Get("BidCount.{}", mode));
}

std::string SpadeStatistic::BidMetValue() const {
    int met = 0, counted = 0;
    for (Mode m : kModes) met = Sum(met, Get("BidMet.{}", m)), counted = Sum(counted, Get("BidCount.{}", m));
    return Share(met, counted);
}

std::string SpadeStatistic::RoundCompleteValue() const {
    return fmt::format("{}", TotalRoundCount());
}

std::string SpadeStatistic::HightestScoreValue(Mode mode) const {
    return Number(PersistenceData::GetFloat(Key("MaxScoreKey.{}", mode), 0), 1);
}

std::string SpadeStatistic::HightestScoreValue() const {
    const float best = std::max(PersistenceData::GetFloat(Key("MaxScoreKey.{}", Mode::Round3), 0),
                                PersistenceData::GetFloat(Key("MaxScoreKey.{}", Mode::Round5), 0));
    return Number(best, 1);
}

std::string SpadeStatistic::AverageScoreValue(Mode mode) const {
    return Number(PersistenceData::GetFloat(Key("AvgScoreKey.{}", mode), 0), 2);
}

std::string SpadeStatistic::CurWinStreakValue(Mode mode) const {
    return fmt::format("{}", Get("WinStreakKey.{}", mode));
}

int SpadeStatistic::BidMetStreakValue(Mode mode) const {
    return Get("BidMetStreakKey.{}", mode);
}

}  // namespace pk
