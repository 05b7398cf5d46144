/*
 * Plays scored rounds through the score and statistics singletons and reads the results back from
 * the persistent store, by key or as display text. A test calls Round or Match, which add the four
 * scores and then record them, so the counts, averages and streaks follow from the scores alone.
 * The singletons outlive a test, so the fixture resets them before each one and detaches its
 * recorder afterwards. Several tests write extreme values into the store first, to pin down how
 * counting goes on from them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "foundation/PersistenceData.h"
#include "model/AttributionClient.h"
#include "model/AttributionEvents.h"
#include "model/MatchInfoManager.h"
#include "model/ScoreManager.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Locale.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

using Mode = Game::NorvaneMode;
using PD = PersistenceData;

// Keeps the tokens in the order they were sent, so a test can compare the whole list and notice a
// repeated one.
class Recorder : public AttributionClient {
  public:
    void TrackEvent(const std::string& token) override { tokens.push_back(token); }
    std::vector<std::string> tokens;
};

class StatisticsTest : public test::MatchFixture {
  protected:
    // The texts below are those of a device that writes a decimal point.
    StatisticsTest() {
        Locale::SetCurrent("en_US");
        ScoreManager::Instance().Clear();
        // The recent results are also held in memory, so they are built again from the store;
        // otherwise those of the test before would carry over.
        SpadeStatistic::Instance().BuildRecentResult();
        AttributionEvents::SetClient(&recorder);
        MatchInfoManager::Instance().NewGame();
    }
    ~StatisticsTest() override {
        // The client is held by pointer, and the recorder is destroyed right after this body, so
        // it has to be detached here.
        AttributionEvents::SetClient(nullptr);
        Locale::UseEnvironment();
    }

    // One scored round: the human's tricks and bid, the bots level at 1 of 1 (or above him).
    void Round(Mode mode, int make, int bid, bool humanWins = true) {
        // The bots' scores decide who leads: 0 of 1 puts them below a human who makes his bid,
        // while 9 of 9 puts them above his 3 of 3. All four scores must be in before Recore, which
        // works from them.
        auto& scores = ScoreManager::Instance();
        for (Player p : {Player::Opponent1, Player::Opponent2, Player::Opponent3})
            scores.AddScore(p, humanWins ? SpadeScore(0, 1) : SpadeScore(9, 9));
        scores.AddScore(Player::Player, SpadeScore(make, bid));
        game->norvaneMode = mode;
        SpadeStatistic::Instance().Recore(mode);
    }
    void Match(Mode mode, bool won) {
        ScoreManager::Instance().Clear();
        // The mode's number is the length of the match in rounds, so the last pass is the one that
        // ends it and moves the match counts. The scores are cleared first, so that no earlier
        // match adds to the totals.
        for (int r = 0; r < static_cast<int>(mode); ++r) Round(mode, 3, 3, won);
    }
    // A missing key reads as 0, so an expected 0 also covers a key that was never written.
    int Key(const char* key) { return PD::GetInt(key, 0); }

    Recorder recorder;
};

TEST_F(StatisticsTest, TheFirstRoundSetsCountAverageAndHighest) {
    Round(Mode::Round3, 7, 4);
    EXPECT_EQ(Key("RoundCountKey.Round3"), 1);
    // 7 tricks on a bid of 4 score the bid plus a tenth for each of the 3 extra tricks: 4 + 0.3 =
    // 4.3. As the first round it is both the average and the highest.
    EXPECT_FLOAT_EQ(PD::GetFloat("AvgScoreKey.Round3", 0), 4.3f);
    EXPECT_FLOAT_EQ(PD::GetFloat("MaxScoreKey.Round3", 0), 4.3f);
    EXPECT_EQ(Key("BidCount.Round3"), 1);
    EXPECT_EQ(Key("BidMet.Round3"), 1);
    EXPECT_EQ(Key("BidMetStreakKey.Round3"), 1);
    EXPECT_EQ(Key("GameCount.Round3"), 0) << "a round that does not end the match";
    EXPECT_FALSE(PD::HasKey("Last5GameResult"));
}

TEST_F(StatisticsTest, AMissedBidAndAZeroBid) {
    Round(Mode::Round3, 2, 3);
    EXPECT_EQ(Key("BidCount.Round3"), 1);
    EXPECT_EQ(Key("BidMet.Round3"), 0);
    EXPECT_EQ(Key("BidMetStreakKey.Round3"), 0);
    EXPECT_EQ(PD::GetFloat("MaxScoreKey.Round3", 0), 0) << "the highest score never goes below 0";
    EXPECT_EQ(SpadeStatistic::Instance().HightestScoreValue(Mode::Round3), "0.0");
    // A bid of zero has its own pair of counts, so BidCount stays at the 1 left by the missed bid.
    Round(Mode::Round3, 0, 0);
    EXPECT_EQ(Key("NilCount.Round3"), 1);
    EXPECT_EQ(Key("NilSuccess.Round3"), 1);
    EXPECT_EQ(Key("BidCount.Round3"), 1);
}

TEST_F(StatisticsTest, TeamKeysMoveOnlyInMatchesOfFive) {
    Round(Mode::Round3, 3, 3);
    EXPECT_EQ(Key("TeamBidCountKey.Round3"), 0);
    Round(Mode::Round5, 3, 3);
    EXPECT_EQ(Key("TeamBidCountKey.Round5"), 1);
    EXPECT_EQ(Key("TeamBidMetKey.Round5"), 0) << "the seat opposite took 0 of 1";
}

TEST_F(StatisticsTest, MatchesWinsStreaksAndTheirTexts) {
    EXPECT_EQ(SpadeStatistic::Instance().GamesWonValue(Mode::Round3), "-");
    Match(Mode::Round3, true);
    Match(Mode::Round3, false);
    Match(Mode::Round3, true);
    EXPECT_EQ(Key("GameCount.Round3"), 3);
    // Two wins in three matches are 2 / 3 = 66.67%. The loss in the middle ends the first run, so
    // the current and the longest run are both 1.
    EXPECT_EQ(SpadeStatistic::Instance().GamesWonValue(Mode::Round3), "2(66.67%)");
    EXPECT_EQ(Key("WinStreakKey.Round3"), 1);
    EXPECT_EQ(Key("MaxWinStreakKey.Round3"), 1);
    EXPECT_EQ(PD::GetString("Last5GameResult", ""), " W L W");
    EXPECT_EQ(MatchInfoManager::Instance().GetPlayerWinCount(), 2) << "a finished match counts in the tally";
    EXPECT_EQ(MatchInfoManager::Instance().GetOpponentWinCount(), 1);
}

// A damaged stored run: below zero it is no run, at the top it stays there; either way the win
// counts in the longest run.
TEST_F(StatisticsTest, AWinAfterADamagedStoredRunKeepsTheRunsSound) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // From -5 the run restarts at 0 and the win makes it 1; from the top one more would overflow a
    // signed int, so it stays. The longest run is set to 0 each time, so its value comes from this
    // win.
    for (const auto& [stored, run] : {std::pair{-5, 1}, std::pair{kTop, kTop}}) {
        SCOPED_TRACE(stored);
        PD::SetInt("WinStreakKey.Round3", stored);
        PD::SetInt("MaxWinStreakKey.Round3", 0);
        Match(Mode::Round3, true);
        EXPECT_EQ(Key("WinStreakKey.Round3"), run);
        EXPECT_EQ(Key("MaxWinStreakKey.Round3"), run);
    }
}

// Counts that a damaged store left at the top stay there through a won match of made bids.
TEST_F(StatisticsTest, CountsStoredAtTheTopDoNotWrap) {
    constexpr int kTop = std::numeric_limits<int>::max();
    const char* const keys[] = {"GameCount.Round3", "GameWin.Round3", "BidCount.Round3", "BidMet.Round3",
                                "BidMetStreakKey.Round3"};
    for (const char* key : keys) PD::SetInt(key, kTop);
    // Three made bids and one win try to raise each of the five keys at least once.
    Match(Mode::Round3, true);
    for (const char* key : keys) EXPECT_EQ(Key(key), kTop) << key;
}

// The rounds played weigh the average and pick the newcomer's deals: a count left at the top by a
// damaged store stays there, sums over both lengths with it, and a negative one weighs nothing.
TEST_F(StatisticsTest, RoundCountsStoredAtTheEdgesKeepTheAverageAndTheTotals) {
    constexpr int kTop = std::numeric_limits<int>::max();
    for (const char* key :
         {"RoundCountKey.Round3", "RoundCountKey.Round5", "GameWin.Round5", "GameCount.Round5"})
        PD::SetInt(key, kTop);
    PD::SetFloat("AvgScoreKey.Round3", 3.5f);
    Match(Mode::Round3, true);
    const SpadeStatistic& statistic = SpadeStatistic::Instance();
    EXPECT_EQ(Key("RoundCountKey.Round3"), kTop);
    // Against a weight of about two thousand million rounds, three rounds of 3.0 cannot visibly
    // move an average of 3.5.
    EXPECT_NEAR(PD::GetFloat("AvgScoreKey.Round3", 0), 3.5f, 1e-3f);
    EXPECT_EQ(statistic.TotalRoundCount(), kTop);
    EXPECT_EQ(statistic.TotalWinCount(), kTop);
    EXPECT_EQ(statistic.RoundCompleteValue(), std::to_string(kTop));
    // The top value is 2147483647, so the text starts with 2; a wrapped sum would start with a
    // minus sign.
    EXPECT_EQ(statistic.GamesWonValue().front(), '2') << statistic.GamesWonValue();

    // The count goes from -1 to 0, and the old average of about 3.5 gets no weight, so the new one
    // is this round's 4.0.
    PD::SetInt("RoundCountKey.Round3", -1);
    Round(Mode::Round3, 4, 4);
    EXPECT_EQ(Key("RoundCountKey.Round3"), 0);
    EXPECT_FLOAT_EQ(PD::GetFloat("AvgScoreKey.Round3", 0), 4.0f);
}

TEST_F(StatisticsTest, TheLastFiveResultsKeepFive) {
    for (int i = 0; i < 6; ++i) Match(Mode::Round3, i % 2 == 0);
    // Six matches give W L W L W L; the oldest drops out at the front and the newest stands last.
    EXPECT_EQ(PD::GetString("Last5GameResult", ""), " L W L W L");
    PD::SetString("Last5GameResult", " W L");
    SpadeStatistic::Instance().BuildRecentResult();
    EXPECT_EQ(SpadeStatistic::Instance().last5GameResult, (std::deque<bool>{true, false}));
    Match(Mode::Round3, true);
    EXPECT_EQ(PD::GetString("Last5GameResult", ""), " W L W");
}

TEST_F(StatisticsTest, WinMilestonesAreSentOnceAtTheirCount) {
    for (int i = 0; i < 6; ++i) Match(Mode::Round3, true);
    // The wins pass through the counts 1 to 6, yet one token is expected: a milestone is sent when
    // its count is reached and not again at the wins after it.
    EXPECT_EQ(recorder.tokens, (std::vector<std::string>{"k7wq2m"}));
    recorder.tokens.clear();
    AttributionEvents::SendWinCounts(501);
    AttributionEvents::SendWinCounts(4);
    EXPECT_TRUE(recorder.tokens.empty());
}

}  // namespace
}  // namespace pk
