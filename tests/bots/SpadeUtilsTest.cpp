#include <gtest/gtest.h>

#include "bots/BidDevTools.h"
#include "bots/SpadeUtils.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

class SpadeUtilsTest : public test::MatchFixture {};

TEST_F(SpadeUtilsTest, BidsOfKnownHands) {
    struct Case {
        std::vector<const char*> hand;
        int bid;
    };
    const Case cases[] = {
        {{"s2", "h3", "h4", "h5", "h6", "c7", "c8", "c9", "d10", "d2", "d3", "d4", "d5"}, 1},
        {{"s2", "s3", "s4", "s5", "s6", "s7", "hK", "hQ", "hJ", "h10", "c9", "c8", "c7"}, 3},
        {{"sA", "sK", "s5", "s4", "s3", "hA", "hK", "h2", "c9", "c8", "c4", "d3", "d2"}, 5},
        {{"sA", "sK", "sQ", "sJ", "s10", "s9", "hA", "hK", "hQ", "hJ", "c2", "c3", "d4"}, 7},
        {{"sA", "sK", "sQ", "sJ", "s10", "s9", "s8", "s7", "s6", "s5", "s4", "s3", "s2"}, 13},
        {{"hA", "hK", "hQ", "hJ", "h10", "c2", "c3", "c4", "d5", "d6", "d7", "d8", "d9"}, 1},
        {{"dK", "dQ", "dJ", "d10", "d2", "h2", "h3", "h4", "c2", "c3", "c4", "c5", "c6"}, 1},
    };
    for (auto& c : cases) {
        Hand(Player::Opponent1, c.hand);
        EXPECT_EQ(SpadeUtils::CallBetterBid(Player::Opponent1), c.bid) << c.hand.front();
    }
}

TEST_F(SpadeUtilsTest, SureWinnersOfOneSuit) {
    struct Case {
        std::vector<const char*> cards;
        int bigNums;
        float earn, small;
    };
    const Case cases[] = {
        {{"sA", "sQ", "sJ"}, 13, 2, 0},
        {{"hA", "hK", "h5", "h4", "h3"}, 3, 2, 3},
        {{"dK", "dQ"}, 3, 0.5f, 0},
        {{"sK", "sQ", "sJ"}, 13, 2, 0},
        {{"dK", "dQ", "dJ", "d10", "d2"}, 3, 1.5f, 2},
    };
    for (auto& c : cases) {
        Hand(Player::Opponent1, c.cards);
        const Suit suit = test::C(c.cards.front())->suit();
        float earn = 0, small = 0;
        SpadeUtils::BigNum(Set(Player::Opponent1).cards[Index(suit)], suit, c.bigNums, earn, small);
        EXPECT_FLOAT_EQ(earn, c.earn) << c.cards.front();
        EXPECT_FLOAT_EQ(small, c.small) << c.cards.front();
    }
}

class Forcing : public BidDevTools {
  public:
    std::optional<int> ForcedBid(Player p) const override {
        return p == Player::Opponent2 ? std::optional(0) : std::nullopt;
    }
    bool ShowsBidLog() const override { return true; }
    void AddBidStrategyLog(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

TEST_F(SpadeUtilsTest, DeveloperBidsAndTheEvaluationLog) {
    Forcing dev;
    SpadeUtils::devTools = &dev;
    Hand(Player::Opponent2, {"sA"});
    EXPECT_EQ(SpadeUtils::CallBetterBid(Player::Opponent2), 0);
    EXPECT_TRUE(dev.lines.empty());
    Hand(Player::Opponent1, {"sA", "hA"});
    EXPECT_EQ(SpadeUtils::CallBetterBid(Player::Opponent1), 2);
    SpadeUtils::devTools = nullptr;
    ASSERT_FALSE(dev.lines.empty());
    EXPECT_EQ(dev.lines.back(), "[Opponent1]大牌叫分：2 吃牌叫分：2 最终叫分：2");
}

}  // namespace
}  // namespace pk
