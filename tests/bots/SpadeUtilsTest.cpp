/*
 * Checks how a hand is turned into a bid, from the worth of a single suit up to the final number.
 * BigNum is called directly for one suit, with the unplayed ranks adjusted where needed, while
 * CallBetterBid is run on whole hands. To see inside it, a test hangs a BidDevTools object on
 * SpadeUtils::devTools and reads the log lines the evaluation writes there. That pointer is static
 * and the objects are local, so each test has to set it back to null before its object goes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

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
    // The first hand has nothing that counts and still bids 1, the lowest bid the evaluation gives
    // in these rows.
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
    // The number after the cards limits how far down from the top a suit is counted: 13 for the
    // spade rows and 3 for the side suits. In the first row the king is out, so ace, queen and
    // jack earn 2, one less than their number. In the second row ace and king earn 2 and the three
    // low hearts are reported as small.
    const Case cases[] = {
        {{"sA", "sQ", "sJ"}, 13, 2, 0},
        {{"hA", "hK", "h5", "h4", "h3"}, 3, 2, 3},
        {{"dK", "dQ"}, 3, 0.5f, 0},
        {{"sK", "sQ", "sJ"}, 13, 2, 0},
        {{"dK", "dQ", "dJ", "d10", "d2"}, 3, 1.5f, 2},
    };
    for (auto& c : cases) {
        Hand(Player::Opponent1, c.cards);
        // The suit is taken from the first card, so every row must hold cards of one suit only.
        const Suit suit = test::C(c.cards.front())->suit();
        float earn = 0, small = 0;
        // earn and small are filled in by reference and start from zero for each row.
        SpadeUtils::BigNum(Set(Player::Opponent1).cards[Index(suit)], suit, c.bigNums, earn, small);
        EXPECT_FLOAT_EQ(earn, c.earn) << c.cards.front();
        EXPECT_FLOAT_EQ(small, c.small) << c.cards.front();
    }
}

TEST_F(SpadeUtilsTest, SureWinnersCountOnlyTheRanksStillUnplayed) {
    struct Case {
        std::vector<const char*> cards;
        std::vector<const char*> played;
        int bigNums;
        float earn, small;
    };
    // King and queen earn 0.5 while the ace is out, as in the test above. Once it is played they
    // earn 1.5 under the limit of 3 and the full 2 under 13. In the last row everything above h5
    // is gone, so h5 and h4 are the top hearts and earn 2.
    const Case cases[] = {
        {{"dK", "dQ"}, {"dA"}, 3, 1.5f, 0},
        {{"dK", "dQ"}, {"dA"}, 13, 2, 0},
        {{"sA", "sQ", "sJ"}, {"sK"}, 13, 3, 0},
        {{"h5", "h4"}, {"hA", "hK", "hQ", "hJ", "h10", "h9", "h8", "h7", "h6"}, 3, 2, 0},
    };
    for (auto& c : cases) {
        // Cards discarded for the row before would still count as played, so the unplayed ranks
        // are restored first.
        game->ResetCardOfSuitOnHand();
        for (const char* gone : c.played) game->DiscardCardOfSuitOnHand(*test::C(gone));
        Hand(Player::Opponent1, c.cards);
        const Suit suit = test::C(c.cards.front())->suit();
        float earn = 0, small = 0;
        SpadeUtils::BigNum(Set(Player::Opponent1).cards[Index(suit)], suit, c.bigNums, earn, small);
        EXPECT_FLOAT_EQ(earn, c.earn) << c.cards.front() << " bigNums " << c.bigNums;
        EXPECT_FLOAT_EQ(small, c.small) << c.cards.front() << " bigNums " << c.bigNums;
    }
}

// Records the evaluation's log without forcing any bid.
class LogOnly : public BidDevTools {
  public:
    // An empty result means no forced bid, so the normal evaluation runs.
    std::optional<int> ForcedBid(Player) const override { return std::nullopt; }
    bool ShowsBidLog() const override { return true; }
    void AddBidStrategyLog(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// Both estimates, and the lines each suit leaves in the log, in the order they must appear: the
// spades first, then the side suits spending the spare spades, diamonds before clubs and hearts.
TEST_F(SpadeUtilsTest, EstimatesAndWhatEachSuitContributes) {
    struct Case {
        const char* name;
        std::vector<const char*> hand;
        // big is the estimate that counts high cards first and eat the one that counts ruffs
        // first. In every row the bid is the larger of the two and at least 1.
        int big, eat, bid;
        std::vector<std::string> inOrder;
        // Only false is checked, and then no ruffing line may appear. The default true demands
        // nothing.
        bool anyRuff = true;
    };
    const std::string me = "[Opponent1]";
    // The numbers are passed as text, since the logged line is compared as a whole and 0.5 must
    // appear just as it is written. In the rows below a last value of -1 belongs to a pass that
    // spends no spades on ruffs.
    const auto suit = [&](const char* s, const char* e, const char* owe, const char* min, const char* rest) {
        return fmt::format("{}花色{}贡献得分：{},罚分：{}，分数下限：{}，剩余可吃分黑桃数：{}", me, s, e, owe,
                           min, rest);
    };
    // The length row traced: nine spares pay 2 for the void, 1.5 for the singleton and 1 for the
    // doubleton, leaving 7, 5.5 and 4.5. The suits earn 4.5 in all, which becomes an estimate of
    // 4. In the row with the lone spade the suits earn 1, 1 and 2.5, less 1 owed for the five
    // hearts, so 3.5 becomes 3.
    const Case cases[] = {
        {"nothing to count",
         {"s2", "h3", "h4", "h5", "h6", "c7", "c8", "c9", "d10", "d2", "d3", "d4", "d5"},
         0,
         0,
         1,
         {}},
        {"low spades ruff the void diamonds",
         {"s2", "s3", "s4", "s5", "s6", "s7", "hK", "hQ", "hJ", "h10", "c9", "c8", "c7"},
         3,
         3,
         3,
         {suit("SPADES", "0", "0", "0", "5"), me + "花色DIAMONDS补偿可被黑桃吃分：2",
          suit("CLUBS", "0", "0", "0", "3"), suit("HEARTS", "1", "0", "0", "3")}},
        {"two spare spades, one spent on the diamond doubleton",
         {"sA", "sK", "s5", "s4", "s3", "hA", "hK", "h2", "c9", "c8", "c4", "d3", "d2"},
         5,
         5,
         5,
         {suit("SPADES", "2", "0", "1.5", "2"), suit("DIAMONDS", "1", "0", "0", "1"),
          suit("CLUBS", "0", "0", "0", "1"), suit("HEARTS", "2", "0", "1.5", "1"),
          me + "计算玩家Opponent1大牌优先得分5，罚分0，最小分3"}},
        {"long spades: the excess comes off above six; the ruffing estimate spends its spares",
         {"sA", "sK", "sQ", "sJ", "s10", "s9", "hA", "hK", "hQ", "hJ", "c2", "c3", "d4"},
         7,
         6,
         7,
         {suit("SPADES", "6", "0", "1.5", "-1"), suit("HEARTS", "2.5", "0.5", "1.5", "-1"),
          me + "计算玩家Opponent1大牌优先得分7，罚分0.5，最小分3", suit("SPADES", "2.5", "0", "1.5", "2"),
          suit("DIAMONDS", "1.5", "0", "0", "0.5"), suit("CLUBS", "0.5", "0", "0", "0"),
          suit("HEARTS", "2.5", "0.5", "1.5", "0"), me + "计算玩家Opponent1吃牌优先得分6，罚分0.5，最小分3"}},
        {"all spades",
         {"sA", "sK", "sQ", "sJ", "s10", "s9", "s8", "s7", "s6", "s5", "s4", "s3", "s2"},
         13,
         8,
         13,
         {}},
        // Ten spades below the queen: once the three higher ones fall, the eight down are winners by
        // length. Counting only three from the top, the ruffing estimate keeps nine spares.
        {"length winners; a void takes two, a singleton one and a half, a doubleton one",
         {"s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10", "sJ", "c2", "h2", "h3"},
         7,
         4,
         7,
         {suit("SPADES", "7", "0", "0", "-1"), suit("HEARTS", "0", "0", "0", "-1"),
          suit("SPADES", "0", "0", "0", "9"), me + "花色DIAMONDS补偿可被黑桃吃分：2",
          suit("CLUBS", "1.5", "0", "0", "5.5"), suit("HEARTS", "1", "0", "0", "4.5")}},
        {"the spares run out: the singleton club is not ruffed",
         {"s2", "s3", "s4", "c5", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9", "h10"},
         2,
         2,
         2,
         {suit("SPADES", "0", "0", "0", "2"), me + "花色DIAMONDS补偿可被黑桃吃分：2",
          suit("CLUBS", "0", "0", "0", "0"), suit("HEARTS", "0", "0", "0", "0")}},
        {"a lone spade leaves no spare: the void is not ruffed; five hearts owe one",
         {"sA", "hA", "hK", "hQ", "h3", "h2", "cA", "c2", "c3", "c4", "c5", "c6", "c7"},
         3,
         3,
         3,
         {suit("SPADES", "1", "0", "1", "-1"), suit("CLUBS", "1", "0", "1", "-1"),
          suit("HEARTS", "2.5", "1", "1.5", "-1"), me + "计算玩家Opponent1大牌优先得分3，罚分1，最小分3.5"},
         false},
        {"no spades ruff nothing; five hearts owe one, the long diamonds nothing; the floor decides",
         {"hA", "hK", "hQ", "hJ", "h10", "c2", "c3", "c4", "d5", "d6", "d7", "d8", "d9"},
         1,
         1,
         1,
         {suit("DIAMONDS", "0", "0", "0", "0"), suit("HEARTS", "2.5", "1", "1.5", "0"),
          me + "计算玩家Opponent1大牌优先得分1，罚分1，最小分1.5"}},
    };
    for (auto& c : cases) {
        // A new log for each row, so that lines from an earlier hand cannot satisfy an
        // expectation.
        LogOnly dev;
        SpadeUtils::devTools = &dev;
        Hand(Player::Opponent1, c.hand);
        const int bid = SpadeUtils::CallBetterBid(Player::Opponent1);
        // Detached before the first assertion, because a fatal one leaves the test at once and the
        // static pointer would outlive dev.
        SpadeUtils::devTools = nullptr;
        EXPECT_EQ(bid, c.bid) << c.name;
        ASSERT_FALSE(dev.lines.empty()) << c.name;
        EXPECT_EQ(dev.lines.back(),
                  fmt::format("{}大牌叫分：{} 吃牌叫分：{} 最终叫分：{}", me, c.big, c.eat, c.bid))
            << c.name;
        auto at = dev.lines.begin();
        for (const std::string& expected : c.inOrder) {
            // Each search goes on from the last match, so lines may lie in between but the
            // expected ones must keep their order.
            at = std::find(at, dev.lines.end(), expected);
            ASSERT_NE(at, dev.lines.end()) << c.name << ": missing or out of order: " << expected;
        }
        const bool ruffed = std::any_of(dev.lines.begin(), dev.lines.end(), [](const std::string& l) {
            return l.find("补偿可被黑桃吃分") != std::string::npos;
        });
        if (!c.anyRuff) {
            EXPECT_FALSE(ruffed) << c.name;
        }
    }
}

// Forces a bid of zero on Opponent2 and leaves the other seats to the evaluation. Zero is a real
// bid here and differs from the empty result.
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
    // The forced bid is returned without any evaluation, so sA is not counted and no line is
    // logged.
    EXPECT_TRUE(dev.lines.empty());
    Hand(Player::Opponent1, {"sA", "hA"});
    // For a seat without a forced bid the same object only listens: the two aces count one trick
    // each.
    EXPECT_EQ(SpadeUtils::CallBetterBid(Player::Opponent1), 2);
    SpadeUtils::devTools = nullptr;
    ASSERT_FALSE(dev.lines.empty());
    EXPECT_EQ(dev.lines.back(), "[Opponent1]大牌叫分：2 吃牌叫分：2 最终叫分：2");
}

}  // namespace
}  // namespace pk
