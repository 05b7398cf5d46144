/*
 * Tests the working set a seat uses to pick a card: it starts with the whole hand open and is
 * narrowed by selections. Hand deals the cards and opens the set, the Select calls close part of
 * it, and Available lists what is left in model order. Narrowing one suit leaves the others as
 * they were, and Reset or DropCard opens the set again.
 */
#include <gtest/gtest.h>

#include "support/MatchFixture.h"

namespace pk {
namespace {

class PlayerCardsTest : public test::MatchFixture {};

TEST_F(PlayerCardsTest, AnOpenSetAndItsEmptySuits) {
    Hand(Player::Player, {"h4", "h9", "hQ", "hA", "c2", "c3", "c4", "d5", "d6", "d7", "s8", "s9", "sK"});
    EXPECT_EQ(Set(Player::Player).GetAvailableNums(), 13);
    Hand(Player::Player, {"h4"});
    EXPECT_EQ(Set(Player::Player).GetAvailableNums(Suit::CLUBS), 0);
    // Index 1 is clubs. An empty range ends one before it starts, so last - first + 1 gives 0
    // cards.
    EXPECT_EQ(Set(Player::Player).availableRange[1].first, 0);
    EXPECT_EQ(Set(Player::Player).availableRange[1].last, -1);
}

TEST_F(PlayerCardsTest, NarrowingAboveAndBelowACard) {
    struct Case {
        const char* name;
        std::function<void(PlayerCards&)> narrow;
        const char* left;
    };
    // Copies of the cards, which the lambdas below refer to while the cases run.
    const Card kingOfHearts = *test::C("hK");
    const Card queenOfHearts = *test::C("hQ");
    const Card nineOfHearts = *test::C("h9");
    const Card kingOfClubs = *test::C("cK");
    // SelectRankBT keeps cards at least the given number of ranks above the reference, itself
    // included at 0; nothing is two above the king, as the ace is one above. SelectRankLT keeps
    // those below: four under the queen (12) is 8, so h4 stays and h9 goes. Against a card of
    // another suit, spades count as higher than a heart, whatever the distance, and hearts never
    // as higher than a club.
    const Case cases[] = {
        {"above the king", [&](PlayerCards& s) { s.SelectRankBT(Suit::HEARTS, &kingOfHearts, 0); },
         "hA s2 s7"},
        {"two above the king", [&](PlayerCards& s) { s.SelectRankBT(Suit::HEARTS, &kingOfHearts, 2); },
         "s2 s7"},
        {"another suit's king", [&](PlayerCards& s) { s.SelectRankBT(Suit::HEARTS, &kingOfClubs, 0); },
         "s2 s7"},
        {"spades over a heart", [&](PlayerCards& s) { s.SelectRankBT(Suit::SPADES, &kingOfHearts, 5); },
         "h4 h9 hQ hA s2 s7"},
        {"equal rank stays", [&](PlayerCards& s) { s.SelectRankBT(Suit::HEARTS, &nineOfHearts, 0); },
         "h9 hQ hA s2 s7"},
        {"below the queen", [&](PlayerCards& s) { s.SelectRankLT(Suit::HEARTS, queenOfHearts, 0); },
         "h4 h9 s2 s7"},
        {"four below the queen", [&](PlayerCards& s) { s.SelectRankLT(Suit::HEARTS, queenOfHearts, 4); },
         "h4 s2 s7"},
        {"no spade loses to a heart", [&](PlayerCards& s) { s.SelectRankLT(Suit::SPADES, queenOfHearts, 0); },
         "h4 h9 hQ hA"},
    };
    for (auto& c : cases) {
        // Dealt anew for each case, because narrowing adds up on the same set.
        Hand(Player::Player, {"h4", "h9", "hQ", "hA", "s2", "s7"});
        c.narrow(Set(Player::Player));
        EXPECT_EQ(Available(Player::Player), c.left) << c.name;
    }
}

TEST_F(PlayerCardsTest, FirstClassNeedsTheHighestRankStillInPlay) {
    Hand(Player::Player, {"c5", "cK"});
    Set(Player::Player).SelectFirstClass(Suit::CLUBS, false);
    EXPECT_EQ(Available(Player::Player), "") << "the ace of clubs is still out";
    // The suit still counts as available although no card in it is left selected.
    EXPECT_TRUE(Set(Player::Player).IsSuitAvailable(Suit::CLUBS));
    Hand(Player::Player, {"c5", "cK"});
    // Playing the ace takes it out of the unplayed ranks, which makes the king the highest club
    // still in a hand.
    Play(Player::Opponent1, "cA");
    Turn(Player::Player);
    Set(Player::Player).SelectFirstClass(Suit::CLUBS, false);
    EXPECT_EQ(Available(Player::Player), "cK") << "the ace left the hands";
    Set(Player::Player).Reset();
    // With true, the cards lying in the trick count as well, so the ace still stands above the
    // king.
    Set(Player::Player).SelectFirstClass(Suit::CLUBS, true);
    EXPECT_EQ(Available(Player::Player), "") << "but lies in the trick before this seat";
}

TEST_F(PlayerCardsTest, NeighboursOfACard) {
    // Keeps the cards of the reference's suit one rank away from it and closes the other suits.
    // For a two, the ace counts as a neighbour too, so both c3 and cA stay.
    const std::tuple<std::vector<const char*>, const char*, const char*> cases[] = {
        {{"c6", "c8", "cJ"}, "c7", "c6 c8"},
        {{"c8", "c9"}, "c7", "c8"},
        {{"c3", "cA"}, "c2", "c3 cA"},
        {{"h3"}, "c2", ""},
    };
    for (auto& [hand, reference, left] : cases) {
        Hand(Player::Player, hand);
        Set(Player::Player).SelectNeighbourRank(*test::C(reference));
        EXPECT_EQ(Available(Player::Player), left) << reference;
    }
}

TEST_F(PlayerCardsTest, DroppingACardReopensTheSet) {
    Hand(Player::Player, {"s3", "sA", "h2"});
    // Everything is closed first, so the cards seen afterwards were opened by DropCard.
    Set(Player::Player).SetAllSuitAvailable(false);
    Set(Player::Player).DropCard(*test::C("sA"));
    EXPECT_EQ(Available(Player::Player), "h2 s3");
}

// A new round clears the hands before the table clears the working sets; the sets still read
// whole cards in between (the sanitized run catches a set that points at freed ones).
TEST_F(PlayerCardsTest, ASetOutlivesTheHandsThatANewRoundClears) {
    Hand(Player::Player, {"s3", "sA", "h2"});
    game->NewRoundClear();
    EXPECT_TRUE(game->playerCards[Index(Player::Player)].empty());
    EXPECT_EQ(Available(Player::Player), "h2 s3 sA");
    // The ace has rank 1 but counts as the highest of its suit.
    EXPECT_EQ(Set(Player::Player).GetMax(Suit::SPADES)->rank(), 1);
}

TEST_F(PlayerCardsTest, RankDistancesCountTheAceHigh) {
    EXPECT_EQ(PlayerCards::RankDelta(1, 13), 1);
    EXPECT_EQ(PlayerCards::RankDelta(13, 1), 1);
    // The ace is taken as 14 for distances, hence 14 - 2 = 12. IsNeighbour treats it as next to
    // the two as well, although their distance is 12.
    EXPECT_EQ(PlayerCards::RankDelta(2, 1), 12);
    EXPECT_EQ(PlayerCards::RankDelta(5, 9), 4);
    EXPECT_TRUE(PlayerCards::IsNeighbour(1, 13));
    EXPECT_TRUE(PlayerCards::IsNeighbour(1, 2));
    EXPECT_FALSE(PlayerCards::IsNeighbour(5, 7));
}

}  // namespace
}  // namespace pk
