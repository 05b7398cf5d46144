/*
 * Checks what a finished match pays. The first test takes the share calculation alone; the fixture
 * then puts scores into the shared ScoreManager, ranks them and asks MatchReward for win, place,
 * prize and experience. The prize comes from a pot of four stakes, 65% for the winner and 25% for
 * second place, while experience depends on the stake and the context's multiplier.
 */
#include "model/MatchReward.h"

#include <gtest/gtest.h>

#include "foundation/GameContext.h"
#include "model/ScoreManager.h"
#include "platform/scene/World.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

TEST(MatchRewardTest, SharesRoundHalfToEven) {
    struct Case {
        std::int64_t pot;
        int percent;
        std::int64_t share;
    };
    // Exact halves go to the even neighbour: 6.5 gives 6 and 19.5 gives 20, 12.5 gives 12 and 17.5
    // gives 18. Other fractions go to the nearest whole, as 2.6 to 3.
    for (const Case& c : {Case{10, 65, 6}, Case{30, 65, 20}, Case{50, 25, 12}, Case{70, 25, 18},
                          Case{4, 65, 3}, Case{12, 65, 8}, Case{400, 65, 260}, Case{4'000'000, 65, 2'600'000},
                          Case{4'000'000, 25, 1'000'000}})
        EXPECT_EQ(MatchReward::Share(c.pot, c.percent), c.share) << c.pot << " x " << c.percent << "%";
    EXPECT_EQ(MatchReward::Prize(100, 1), 260);
    EXPECT_EQ(MatchReward::Prize(100, 2), 100);
    EXPECT_EQ(MatchReward::Prize(100, 3), 0);
    EXPECT_EQ(MatchReward::Prize(100, 4), 0);
}

class MatchRewardOfGameTest : public test::MatchFixture {
  protected:
    MatchRewardOfGameTest() {
        ScoreManager::Instance().Clear();
        // Ranking starts from this order and swaps only for a higher total, so it decides how
        // level seats are placed.
        ScoreManager::Instance().playerSort = {Player::Opponent1, Player::Opponent2, Player::Opponent3,
                                               Player::Player};
        game->bet = 500;
    }
    ~MatchRewardOfGameTest() override { ScoreManager::Instance().Clear(); }
    void Round(int human, int o1, int o2, int o3) {
        auto& scores = ScoreManager::Instance();
        // Each seat makes just what it bids, so the arguments are the points of the round, with no
        // overtricks. Note that the human comes first here, though that is seat 3.
        scores.AddScore(Player::Player, SpadeScore(human, human));
        scores.AddScore(Player::Opponent1, SpadeScore(o1, o1));
        scores.AddScore(Player::Opponent2, SpadeScore(o2, o2));
        scores.AddScore(Player::Opponent3, SpadeScore(o3, o3));
        scores.SortScore();
    }
};

// Level with a bot on top is a win: place 1 and the winner's share, though the ranking sorts the
// bot first.
TEST_F(MatchRewardOfGameTest, AWinOnLevelTotalsShowsPlaceOne) {
    Round(4, 4, 2, 3);
    // Opponent1 also has 4 and stands earlier in the order. The reward still pays first place: 4 x
    // 500 x 65% = 1300.
    ASSERT_EQ(ScoreManager::Instance().PlayerRank(), 2);
    const MatchReward reward = MatchReward::Of(*game);
    EXPECT_TRUE(reward.won);
    EXPECT_EQ(reward.place, 1);
    EXPECT_EQ(reward.prize, 1300);
    EXPECT_EQ(reward.exp, 500);
}

TEST_F(MatchRewardOfGameTest, SecondPlacePaysAQuarterOfThePot) {
    Round(3, 5, 2, 1);
    const MatchReward reward = MatchReward::Of(*game);
    EXPECT_FALSE(reward.won);
    EXPECT_EQ(reward.place, 2);
    EXPECT_EQ(reward.prize, 500);
    // The totals are now 3 for the human against 5, 5 and 4.
    Round(0, 0, 3, 3);
    EXPECT_EQ(MatchReward::Of(*game).prize, 0) << "fourth of four";
}

// The developer panel sets the multiplier on the application context; the match pays by it.
TEST_F(MatchRewardOfGameTest, ExperienceIsTheBetTimesTheContextsMultiplier) {
    Round(4, 3, 2, 1);
    EXPECT_EQ(MatchReward::Of(*game).exp, 500) << "no context";
    World::Instance().Clear();
    Node& root = World::Instance().CreateScene("Boot").AddRoot("Boot");
    // The node is inactive while the context is added, so that its setup function can be replaced
    // by an empty one before the node is switched on.
    root.SetActive(false);
    GameContext& context = root.AddComponent<GameContext>();
    context.gameSetup = [](GameContext&) {};
    root.SetActive(true);
    ASSERT_EQ(GameContext::Instance(), &context);
    EXPECT_EQ(MatchReward::Of(*game).exp, 500);
    context.SetBetRatio(3);
    EXPECT_EQ(MatchReward::Of(*game).exp, 1500);
    EXPECT_EQ(game->GetGameOverExp(), 1500);
    // A multiplier of 0 pays the plain stake, not nothing.
    context.SetBetRatio(0);
    EXPECT_EQ(game->GetGameOverExp(), 500);
    // Removes the context, which would otherwise stay in the shared world and set the multiplier
    // for later tests.
    World::Instance().Clear();
}

}  // namespace
}  // namespace pk
