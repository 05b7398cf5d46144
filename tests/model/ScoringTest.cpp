/*
 * Tests scoring from a single round up to the ranking and the prize. A SpadeScore turns tricks
 * made and bid into points and overtricks; ScoreManager adds the rounds, compares totals and sorts
 * the seats; the game and MatchReward read the outcome. The manager is shared, so the ranking
 * fixture clears it and sets a starting order before each test. Prizes are read after SortScore,
 * since they depend on place.
 */
#include <gtest/gtest.h>

#include "model/MatchReward.h"
#include "model/ScoreManager.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

TEST(SpadeScoreTest, RoundResultsAndTheirWrittenForm) {
    struct Case {
        int make, bid;
        const char* text;
        float score;
    };
    // The text holds tricks made, bid, points and overtricks. A bid that is met scores its value,
    // a missed one loses it. In the score of one round the overtricks are written behind the
    // point, so 3 give 4.3 and 12 give 1.12; they are not carried into the points as they are in a
    // match total.
    const Case cases[] = {{7, 4, "7,4,4,3", 4.3f},
                          {3, 5, "3,5,-5,0", -5.0f},
                          {13, 1, "13,1,1,12", 1.12f},
                          {0, 0, "0,0,0,0", 0.0f}};
    for (auto& c : cases) {
        const SpadeScore score(c.make, c.bid);
        EXPECT_EQ(score.Serialize(), c.text);
        EXPECT_FLOAT_EQ(score.RoundScore(), c.score) << c.text;
        auto back = SpadeScore::Deserialize(c.text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Serialize(), c.text);
    }
    // A field that is no number or a missing field gives no result, not a partly filled score.
    EXPECT_FALSE(SpadeScore::Deserialize("1,2,x,4"));
    EXPECT_FALSE(SpadeScore::Deserialize("1,2,3"));
}

TEST(ScoreManagerTest, MatchTotalsKeepTheSignOnTheWholePart) {
    // 12 overtricks are one point and 2 left, so 2 becomes 3.2. With -6 and 14 the point gives -5,
    // and the 4 left are written behind it as -5.4, which is better than -5.0.
    EXPECT_FLOAT_EQ(ScoreManager::NormalScore(2, 12), 3.2f) << "ten overtricks make a point";
    EXPECT_FLOAT_EQ(ScoreManager::NormalScore(-6, 14), -5.4f) << "-5 points and 4 overtricks";
    EXPECT_FLOAT_EQ(ScoreManager::NormalScore(-3, 0), -3.0f);
}

TEST(ScoreManagerTest, ComparisonOfTotals) {
    struct Case {
        float a, b;
        int answer;
    };
    // The answer 1 means that the first total is better. Behind a negative whole part the larger
    // fraction wins, as it stands for more overtricks: -2.4 beats -2.1. Level totals answer 0 at
    // 3.2 but -1 at -2.0 and at 0.0, so -1 does not prove that the first is lower. 4.30 and 4.305
    // count as level.
    const Case cases[] = {{3.2f, 3.2f, 0},  {4.30f, 4.305f, 0}, {-2.4f, -2.1f, 1}, {-2.0f, -2.0f, -1},
                          {0.0f, -1.3f, 1}, {-1.3f, 0.0f, -1},  {5.0f, 3.2f, 1},   {0.0f, 0.0f, -1}};
    for (auto& c : cases)
        EXPECT_EQ(ScoreManager::NormalScoreCompare(c.a, c.b), c.answer) << c.a << " vs " << c.b;
}

class RankingTest : public test::MatchFixture {
  protected:
    void SetUp() override {
        scores.Clear();
        scores.playerSort = {Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player};
    }
    void Round(std::array<std::pair<int, int>, 4> makeBid) {
        // Pairs are tricks made, then bid, in seat order with the human last.
        for (int i = 0; i < 4; ++i) scores.AddScore(Seat(i), SpadeScore(makeBid[i].first, makeBid[i].second));
    }
    ScoreManager& scores = ScoreManager::Instance();
};

TEST_F(RankingTest, LevelTotalsKeepTheOrderAndTheHumanRanksLast) {
    Round({{{3, 3}, {3, 3}, {3, 3}, {3, 3}}});
    scores.SortScore();
    EXPECT_EQ(scores.playerSort,
              (std::array{Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player}));
    EXPECT_EQ(scores.PlayerRank(), 4);
    // The ranking and the win are separate questions: the human stands fourth on level totals and
    // still wins.
    EXPECT_TRUE(game->IsPlayerWin()) << "a level total counts as the human's win";
    EXPECT_EQ(game->SoloWinner(), Player::Opponent1);
}

TEST_F(RankingTest, OnlyAStrictlyHigherTotalSwaps) {
    // The totals are 1, 1, 2 and -1. Opponent3 changes places with Opponent1 at the top, which
    // puts Opponent1 behind Opponent2 although the two are level; the seats between are not
    // shifted down.
    Round({{{1, 1}, {1, 1}, {2, 2}, {0, 1}}});
    scores.SortScore();
    EXPECT_EQ(scores.playerSort,
              (std::array{Player::Opponent3, Player::Opponent2, Player::Opponent1, Player::Player}));
}

TEST_F(RankingTest, WinnerAndPrize) {
    // Totals 3.2, 5.0, 5.0 and 4.1.
    Round({{{5, 2}, {5, 5}, {5, 5}, {5, 4}}});
    scores.AddScore(Player::Opponent1, SpadeScore(1, 1));
    scores.AddScore(Player::Opponent2, SpadeScore(0, 0));
    scores.AddScore(Player::Opponent3, SpadeScore(0, 0));
    scores.AddScore(Player::Player, SpadeScore(0, 0));
    // Opponent2 and Opponent3 both reach 5.0, and the earlier seat is named.
    EXPECT_EQ(game->SoloWinner(), Player::Opponent2);
    EXPECT_FALSE(game->IsPlayerWin());
    game->bet = 500;
    scores.SortScore();
    // The human's 4.1 is behind both of them, and third place pays nothing.
    EXPECT_EQ(scores.PlayerRank(), 3);
    EXPECT_EQ(MatchReward::Of(*game).prize, 0);
}

TEST_F(RankingTest, PrizeIsRoundedToTheNearestCoin) {
    Round({{{1, 1}, {1, 1}, {1, 1}, {5, 5}}});
    scores.SortScore();
    ASSERT_TRUE(game->IsPlayerWin());
    game->bet = 100;
    EXPECT_EQ(MatchReward::Of(*game).prize, 260);
    game->bet = 1;  // 4 x 0.65 = 2.6
    EXPECT_EQ(MatchReward::Of(*game).prize, 3);
    game->bet = 3;  // 7.8
    EXPECT_EQ(MatchReward::Of(*game).prize, 8);
    game->bet = 10;  // 26
    EXPECT_EQ(MatchReward::Of(*game).prize, 26);
    // Starts a second match, in which the human is second with 3 points behind 5 and gets the 25%
    // share.
    scores.Clear();
    Round({{{5, 5}, {1, 1}, {1, 1}, {3, 3}}});
    scores.SortScore();
    ASSERT_EQ(scores.playerSort[1], Player::Player);
    game->bet = 2;  // 8 x 0.25 = 2 exactly
    EXPECT_EQ(MatchReward::Of(*game).prize, 2);
    game->bet = 10;  // 40 x 0.25 = 10
    EXPECT_EQ(MatchReward::Of(*game).prize, 10);
    game->bet = 500;
    EXPECT_EQ(MatchReward::Of(*game).prize, 500);
}

TEST_F(RankingTest, RoundIndexIsClampedAndRoundsCountSeatZero) {
    // Opponent1 makes 1, 2 and 3 tricks in turn, so the number read back tells which round was
    // returned.
    Round({{{1, 1}, {2, 2}, {3, 3}, {4, 4}}});
    Round({{{2, 1}, {2, 2}, {3, 3}, {4, 4}}});
    Round({{{3, 1}, {2, 2}, {3, 3}, {4, 4}}});
    EXPECT_EQ(scores.CurrentRound(), 3);
    // An index past the end gives the last round, a negative one the first.
    EXPECT_EQ(scores.GetRoundScore(Player::Opponent1, 7).Make(), 3);
    EXPECT_EQ(scores.GetRoundScore(Player::Opponent1, -1).Make(), 1);
}

TEST_F(RankingTest, ResultsRoundTripThroughTheStore) {
    Round({{{7, 4}, {2, 3}, {5, 5}, {0, 1}}});
    Round({{{4, 4}, {3, 3}, {3, 5}, {2, 1}}});
    scores.SaveRecord();
    // One entry per round, each closed by a semicolon, under a key that ends in the seat number.
    EXPECT_EQ(KeyValueStore::Main().GetText("Norvane.Score.PlayerScores.0"), "7,4,4,3;4,4,4,0;");
    const float before = scores.TotalScore(Player::Opponent3);
    // Empties the manager but not the store, so what is found afterwards was loaded.
    scores.Clear();
    scores.LoadRecord();
    EXPECT_EQ(scores.CurrentRound(), 2);
    EXPECT_FLOAT_EQ(scores.TotalScore(Player::Opponent3), before);
}

// Partners' bids and tricks are added before scoring, so one can make up for the other: Opponent3
// takes 1 of 2, but Opponent1's 3 of 2 bring the pair to 4 of 4.
TEST_F(RankingTest, TeamTotalsAddAPartnershipsRounds) {
    Round({{{3, 2}, {4, 3}, {1, 2}, {2, 2}}});
    // Team 0: seats 3 and 1, bids 5, tricks 6 -> 5 + 0.1.
    EXPECT_FLOAT_EQ(scores.GetTeamTotalScore(0), 5.1f);
    // Team 1: seats 0 and 2, bids 4, tricks 4 -> 4.
    EXPECT_FLOAT_EQ(scores.GetTeamTotalScore(1), 4.0f);
}

}  // namespace
}  // namespace pk
