/*
 * Checks the tasks that narrow a seat's set of available cards. A test deals a hand, puts cards in
 * the trick if the filter needs them, runs one task and compares the cards still available with
 * the expected list. Narrowing lasts from one Run to the next, so a test that runs several filters
 * deals the hand again or calls Reset in between. Some filters fail when nothing fits, while
 * preferences give way and keep the whole set.
 */
#include <gtest/gtest.h>

#include "TaskFixture.h"

namespace pk {
namespace {

using bt::Status;

class FilterTasksTest : public test::TaskFixture {};

TEST_F(FilterTasksTest, LegalSuitKeepsTheCardsTheRulesAllow) {
    Hand(Player::Player, {"h4", "hJ", "c2", "s3"});
    Play(Player::Opponent1, "h10");
    Turn(Player::Player);
    EXPECT_EQ(Run(R"({"task": "LegalSuit"})"), Status::Success);
    // A heart was led, so c2 and s3 go, and h4 goes too because a seat that can beat h10 has to.
    EXPECT_EQ(Available(Player::Player), "hJ");
}

TEST_F(FilterTasksTest, TrickFiltersWhileLeadingAndFollowing) {
    Hand(Player::Player, {"h5", "hK", "s2"});
    Lead(Player::Player);
    EXPECT_EQ(Run(R"({"task": "LessThanTrick"})"), Status::Failure) << "nothing lies in the trick";
    // Brings back the cards that the failed filter took out, or the next task would start from a
    // narrowed set.
    Set(Player::Player).Reset();
    EXPECT_EQ(Run(R"({"task": "BiggerThanTrick"})"), Status::Success);
    EXPECT_EQ(Available(Player::Player), "h5 hK s2") << "no change while leading";

    Hand(Player::Player, {"h5", "hK", "s2"});
    Play(Player::Opponent1, "h10");
    Turn(Player::Player);
    // h5 cannot beat h10, while s2 can as a trump. It stays although Player also holds hearts,
    // since following suit is the business of LegalSuit and not of this filter.
    EXPECT_EQ(Run(R"({"task": "BiggerThanTrick", "biggerNum": 0})"), Status::Success);
    EXPECT_EQ(Available(Player::Player), "hK s2");
}

TEST_F(FilterTasksTest, NothingBeatsASpadeAboveTheOnlyTrump) {
    Hand(Player::Player, {"h5", "hK", "s2"});
    Play(Player::Opponent1, "s10");
    Turn(Player::Player);
    EXPECT_EQ(Run(R"({"task": "BiggerThanTrick"})"), Status::Failure);
    EXPECT_EQ(Available(Player::Player), "") << "a failed filter leaves the set narrowed";
}

TEST_F(FilterTasksTest, PreferringARank) {
    Hand(Player::Player, {"h4", "h10", "hA"});
    // The bound is inclusive, so h10 passes a rank of 10, and the ace counts as high.
    EXPECT_EQ(Run(R"({"task": "PrefGreatThanRank", "rank": 10})"), Status::Success);
    EXPECT_EQ(Available(Player::Player), "h10 hA");
    Hand(Player::Player, {"h4", "h9"});
    // No card reaches 10, so the preference is dropped instead of leaving the seat with nothing.
    Run(R"({"task": "PrefGreatThanRank", "rank": 10})");
    EXPECT_EQ(Available(Player::Player), "h4 h9");
    Hand(Player::Player, {"h4", "h9"});
    Run(R"({"task": "PrefGreatThanRank"})");
    EXPECT_EQ(Available(Player::Player), "h4 h9") << "the default rank 0 leaves the set";
}

TEST_F(FilterTasksTest, ShortestSuitWithSpadesSameBeforeOrAfter) {
    // The lone spade is the shortest suit when spades are compared on equal terms or first. With
    // After the side suits are looked at before it, and hearts and clubs tie at two cards, so both
    // stay.
    const std::pair<const char*, const char*> cases[] = {
        {"Same", "s3"}, {"After", "h2 h3 c2 c3"}, {"Before", "s3"}};
    for (auto& [order, left] : cases) {
        Hand(Player::Player, {"h2", "h3", "c2", "c3", "s3"});
        Run(std::string(R"({"task": "MinSuitNum", "spadeOrder": ")") + order + "\"}");
        EXPECT_EQ(Available(Player::Player), left) << order;
    }
}

TEST_F(FilterTasksTest, NotOppoNoneSuitAvoidsKnownVoids) {
    Hand(Player::Player, {"h2", "c3"});
    game->playersNoneSuits[Index(Player::Opponent1)][Index(Suit::HEARTS)] = true;
    game->playersNoneSuits[Index(Player::Opponent3)][Index(Suit::HEARTS)] = true;
    Turn(Player::Player);
    Run(R"({"task": "NotOppoNoneSuit"})");
    EXPECT_EQ(Available(Player::Player), "c3");
    // The heart voids marked above still stand, so h2 remains an unsafe lead here.
    Hand(Player::Player, {"h2", "s3"});
    Run(R"({"task": "NotOppoNoneSuit"})");
    EXPECT_EQ(Available(Player::Player), "h2") << "no safe suit: hearts stay, spades go";
}

TEST_F(FilterTasksTest, SuitShareTakesTheFirstOfEqualShares) {
    Hand(Player::Player, {"h2", "h3", "h4", "c2", "c3", "c4"});
    // Both suits now have eight unplayed cards and Player holds three of each, so the shares tie
    // at 3/8 and hearts win as the earlier suit.
    game->cardsOnHand[Index(Suit::HEARTS)].resize(8);
    game->cardsOnHand[Index(Suit::CLUBS)].resize(8);
    Run(R"({"task": "MaxSuitNumRate"})");
    EXPECT_EQ(Available(Player::Player), "h2 h3 h4");
}

TEST_F(FilterTasksTest, TeamFiltersJudgeTheDecidingSeat) {
    Hand(Player::Player, {"h2"});
    Hand(Player::Opponent2, {"c3"});
    Turn(Player::Player);
    // Here a failure leaves both hands as they were, unlike the filter above that fails with an
    // empty set.
    EXPECT_EQ(Run(R"({"task": "TeamEachMinSuit"})"), Status::Failure) << "two suits";
    EXPECT_EQ(Available(Player::Player), "h2");
    EXPECT_EQ(Available(Player::Opponent2), "c3");
    // Opponent2 still holds only c3, which is no top card, so Player's hA alone does not satisfy
    // Both.
    Hand(Player::Player, {"hA", "c3"});
    EXPECT_EQ(Run(R"({"task": "TeamFirstClassSuit", "needType": "Both"})"), Status::Failure);
}

TEST_F(FilterTasksTest, LonelySuitCardKeepsSingletons) {
    Hand(Player::Player, {"h2", "c3", "c4", "dK"});
    EXPECT_EQ(Run(R"({"task": "LonelySuitCard"})"), Status::Success);
    EXPECT_EQ(Available(Player::Player), "h2 dK");
}

TEST_F(FilterTasksTest, HighestAndLowest) {
    Hand(Player::Player, {"h5", "hK", "cK", "c2"});
    Run(R"({"task": "MaxRankCard"})");
    // The rank is compared across suits, so both kings stay.
    EXPECT_EQ(Available(Player::Player), "hK cK");
    // s2 has the lowest rank, but spades are passed over while a side suit is available, and the
    // fives tie. Only a hand of nothing but spades, as below, gives up its lowest spade.
    Hand(Player::Player, {"h5", "hA", "c5", "s2"});
    Run(R"({"task": "MinRankCard"})");
    EXPECT_EQ(Available(Player::Player), "h5 c5");
    Hand(Player::Player, {"s3", "s7"});
    Run(R"({"task": "MinRankCard"})");
    EXPECT_EQ(Available(Player::Player), "s3");
}

}  // namespace
}  // namespace pk
