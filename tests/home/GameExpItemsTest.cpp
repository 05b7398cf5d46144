/*
 * Plays rounds into the score manager and checks which experience items the human earns, by name
 * and score. HumanRound adds a round for all seats, and Active recalculates the items and joins
 * the earned ones into one string. The items and the scores live in singletons, so results carry
 * over from one call to the next.
 */
#include "home/GameExpItems.h"

#include <gtest/gtest.h>

#include "foundation/PersistenceData.h"
#include "model/ScoreManager.h"
#include "model/SpadeStatistic.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

class GameExpItemsTest : public test::MatchFixture {
  protected:
    GameExpItemsTest() {
        // Scores are cleared before and after each test because the manager outlives the fixture.
        ScoreManager::Instance().Clear();
        game->norvaneMode = Game::NorvaneMode::Round3;
    }
    ~GameExpItemsTest() override { ScoreManager::Instance().Clear(); }
    void HumanRound(int make, int bid) {
        // The other seats bid 3 and make 3 each time; only the human's figures vary.
        for (Player p : kSeats)
            ScoreManager::Instance().AddScore(
                p, SpadeScore(p == Player::Player ? make : 3, p == Player::Player ? bid : 3));
    }
    std::string Active() {
        GameExpItems::Instance().Calculate(*game);
        std::string names;
        for (IExpCalculator* item : GameExpItems::Instance().ActiveItem())
            names += (names.empty() ? "" : "; ") + item->ItemName() + " " + std::to_string(item->ItemScore());
        return names;
    }
};

TEST_F(GameExpItemsTest, EachRoundIsJudgedOnTheHumansNewestScore) {
    HumanRound(4, 4);
    EXPECT_EQ(Active(), "Round Complete 10; bid met without bags 10");
    HumanRound(6, 4);
    EXPECT_EQ(Active(), "Round Complete 10; bid met 5");
    // The third round ends a Round3 game, so Game Complete takes the place of Round Complete.
    HumanRound(0, 0);
    EXPECT_EQ(Active(), "Game Complete 15; successful nil 5");
}

TEST_F(GameExpItemsTest, AMissedItemKeepsItsLastNameAndScore) {
    HumanRound(5, 5);
    Active();
    HumanRound(2, 5);
    EXPECT_EQ(Active(), "Round Complete 10");
    // The name and score are still those of the 5 for 5 round, so ItemReach must be asked before
    // they are used.
    EXPECT_FALSE(BidMetExp::Instance().ItemReach());
    EXPECT_EQ(BidMetExp::Instance().ItemName(), "bid met without bags");
    EXPECT_EQ(BidMetExp::Instance().ItemScore(), 10);
    HumanRound(3, 0);
    EXPECT_EQ(Active(), "Game Complete 15") << "a broken nil meets neither the bid nor the nil";
}

TEST_F(GameExpItemsTest, ABidStreakOfTwoCounts) {
    PersistenceData::SetInt(SpadeStatistic::Key("BidMetStreakKey.{}", Game::NorvaneMode::Round3), 2);
    PersistenceData::SetInt(SpadeStatistic::Key("BidMetStreakKey.{}", Game::NorvaneMode::Round5), 1);
    // Making 1 of 2 misses the bid, so the streak item stands alone. Streaks are stored per mode,
    // and the 1 kept for Round5 is too short to count.
    HumanRound(1, 2);
    EXPECT_EQ(Active(), "Round Complete 10; bid met streak 2 5");
    game->norvaneMode = Game::NorvaneMode::Round5;
    EXPECT_EQ(Active(), "Round Complete 10");
}

}  // namespace
}  // namespace pk
