/*
 * Deals boards and hands from fixed random seeds and checks rules that must hold for every draw
 * rather than exact cards. Card ids run from 1 to 52 in blocks of 13, and ids from 40 up are the
 * spades. The fixture tests first store a round count or fix the dealer where the outcome depends
 * on it, then call the shuffle code; the later tests call the drawing helpers directly on local
 * arrays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/PersistenceData.h"
#include "model/PlayerProgress.h"
#include "model/ShuffleManager.h"
#include "model/ShuffleUtils.h"
#include "platform/core/Random.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

// Maps an id to its rank inside its block of 13, the ace being 1: 13 gives 13 - 0 = 13, 14 gives
// 14 - 13 = 1, and 52 gives 52 - 39 = 13. The id - 1 keeps each king in its own block.
int RankOf(int id) {
    return id - 13 * ((id - 1) / 13);
}

// Every seat's 13 positions (equal p mod 4) hold a spade and a jack, queen or king.
bool EverySeatPasses(const std::array<int, 52>& board) {
    for (int r = 0; r < 4; ++r) {
        bool spade = false, face = false;
        for (int p = r; p < 52; p += 4) spade |= board[p] >= 40, face |= RankOf(board[p]) >= 11;
        if (!spade || !face) return false;
    }
    return true;
}

class Level : public PlayerProgress {
  public:
    int PlayerLevel() const override { return level; }
    int level = 1;
};

class ShuffleTest : public test::MatchFixture {
  protected:
    // The stored round count decides whether the deal is a newcomer's, so a test sets it before it
    // draws.
    void SetRounds(int rounds) { PersistenceData::SetInt("RoundCountKey.Round3", rounds); }
};

TEST_F(ShuffleTest, BoardsAreWholeDecksThatPassTheRebuildTest) {
    Random::Seed(5);
    SetRounds(10);
    for (int dealer = 0; dealer < 4; ++dealer) {
        game->currentDealer = Seat(dealer);
        for (int i = 0; i < 200; ++i) {
            const auto board = ShuffleManager::Instance().Shuffle();
            EXPECT_EQ(std::set<int>(board.begin(), board.end()).size(), 52u);
            EXPECT_TRUE(EverySeatPasses(board));
        }
    }
}

TEST_F(ShuffleTest, TheHumansHandLiesAtHisPositions) {
    Random::Seed(9);
    ShuffleManager& shuffle = ShuffleManager::Instance();
    const std::vector<int> hand{40, 52, 51, 1, 13, 12, 14, 26, 25, 27, 39, 38, 11};
    for (int dealer : {3, 0}) {
        shuffle.PlaceHand(hand, dealer);
        auto board = shuffle.all;
        // PlaceHand fills the manager's array from the dealing end, so position p of the board is
        // all[51 - p]. A copy is reversed here, which leaves the manager's own array as it was.
        std::reverse(board.begin(), board.end());
        // The human's first position follows the dealer: dealer 3 gives (3 + 1) % 4 = 0, the
        // wrap-around case, and dealer 0 gives 1.
        const int a = (dealer + 1) % 4;
        std::set<int> atHuman;
        for (int p = a; p < 52; p += 4) atHuman.insert(board[p]);
        EXPECT_EQ(atHuman, std::set<int>(hand.begin(), hand.end())) << "dealer " << dealer;
    }
}

TEST_F(ShuffleTest, RebuildTestDoesNotCountAnAce) {
    std::array<int, 52> board{};
    // Seat 0's positions get every ace and no jack, queen or king.
    std::vector<int> rest;
    for (int id = 1; id <= 52; ++id) rest.push_back(id);
    const std::vector<int> seat0{1, 14, 27, 40, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::erase_if(rest, [&](int id) { return std::find(seat0.begin(), seat0.end(), id) != seat0.end(); });
    // Every fourth place goes to seat 0 and the other 39 take the rest in ascending order. That
    // puts 11, 12 and 13 at places 1, 2 and 3 and spreads the spades 41 to 52 over the same three
    // seats, so seat 0 alone can call for the reshuffle. It does hold a spade, the ace 40, so the
    // missing face card is the reason.
    for (int k = 0, r = 0; k < 52; ++k) board[k] = k % 4 == 0 ? seat0[k / 4] : rest[r++];
    EXPECT_TRUE(ShuffleManager::IsNeedReshuffle(board));
}

TEST_F(ShuffleTest, DeckProfilesKeepTheirSpadeRangeAndWeights) {
    Random::Seed(3);
    LevelDistributionShuffleStrategy strategy;
    for (auto& list : strategy.allLevelShuffle)
        for (auto& profile : list) {
            // Null for a profile of another type; such a profile still has its hand size and
            // distinct cards checked, but has no spade range to compare with.
            auto* deck = dynamic_cast<DeckDistributionShuffle*>(profile.get());
            for (int i = 0; i < 100; ++i) {
                const auto hand = profile->PlayerShuffle();
                ASSERT_EQ(hand.size(), 13u);
                ASSERT_EQ(std::set<int>(hand.begin(), hand.end()).size(), 13u);
                if (!deck) continue;
                const auto spades = std::count_if(hand.begin(), hand.end(), [](int id) { return id >= 40; });
                EXPECT_GE(spades, deck->spadeMinNum);
                EXPECT_LE(spades, deck->spadeMaxNum);
                if (deck->levelType != ELevelType::_3) continue;
                for (int id : hand) {
                    EXPECT_FALSE(RankOf(id) >= 2 && RankOf(id) <= 5) << "profile _3 has no small cards";
                }
            }
        }
}

TEST_F(ShuffleTest, NewPlayersHandUntilFourRoundsAndThenTheLevelRow) {
    // Levels 4 and 5, and 29 and 30, lie on either side of a change of row. The extra parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(LevelDistributionShuffleStrategy::WeightsForLevel(4), (std::array{5, 65, 5, 25}));
    EXPECT_EQ(LevelDistributionShuffleStrategy::WeightsForLevel(5), (std::array{5, 60, 5, 30}));
    EXPECT_EQ(LevelDistributionShuffleStrategy::WeightsForLevel(29), (std::array{5, 50, 5, 40}));
    EXPECT_EQ(LevelDistributionShuffleStrategy::WeightsForLevel(30), (std::array{5, 40, 5, 50}));
    Random::Seed(1);
    SetRounds(3);
    for (int i = 0; i < 300; ++i) {
        const auto hand = ShuffleManager::Instance().shuffleStrategy.PlayerShuffle();
        const auto spades = std::count_if(hand.begin(), hand.end(), [](int id) { return id >= 40; });
        EXPECT_GE(spades, 5) << "a new player's hand";
        EXPECT_LE(spades, 7);
    }
}

TEST(NewPlayerHandTest, SpadesAndHonoursAsTheDrawSays) {
    Random::Seed(21);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 3000; ++i) {
        std::array<int, 52> all{};
        for (int k = 0; k < 52; ++k) all[k] = k + 1;
        GameRuleCommon::SinglePalyerCards(all);
        // The draw rearranges the deck in place and leaves the hand in the first 13 slots; the
        // other 39 cards must survive, hence the check on the whole deck below.
        const std::set<int> hand(all.begin(), all.begin() + 13);
        ASSERT_EQ(hand.size(), 13u);
        ASSERT_EQ(std::set<int>(all.begin(), all.end()).size(), 52u);
        // s counts the spades and h the honours among them: ace, jack, queen and king, so h is at
        // most 4.
        int s = 0, h = 0;
        for (int id : hand)
            if (id >= 40) ++s, h += RankOf(id) == 1 || RankOf(id) >= 11;
        ASSERT_GE(s, 5);
        ASSERT_LE(s, 7);
        seen.insert({s, h});
    }
    // The honour draw reuses the first value: 5 spades never come with 2 honours, 7 never with 3.
    EXPECT_FALSE(seen.contains({5, 2}));
    EXPECT_FALSE(seen.contains({7, 3}));
    // These pairs must turn up, which shows that the draw does vary and that the two absences
    // above mean something.
    EXPECT_TRUE(seen.contains({6, 2}) && seen.contains({6, 3}) && seen.contains({6, 4}));
}

TEST(ShuffleUtilsTest, WeightedDrawsNeverTouchAZeroWeightGroup) {
    Random::Seed(8);
    std::vector<int> hand;
    CardGroups groups = ShuffleUtils::OtherCardTypeCards();
    const std::array<int, 4> weights{0, 1, 0, 0};
    ShuffleUtils::FillCard(hand, 0, 9, groups, weights);
    for (int id : hand) EXPECT_TRUE(RankOf(id) >= 9 && RankOf(id) <= 11);
    // The loop above would also pass on an empty hand; the used-up group shows that cards were
    // really drawn from it.
    EXPECT_TRUE(groups[1].empty());
}

}  // namespace
}  // namespace pk
