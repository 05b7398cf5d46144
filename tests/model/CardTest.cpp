/*
 * Pins down how cards are numbered, compared, moved between lists and written to text, and how the
 * four seats relate. Cards are built straight from an id or from a short text such as "hK". Only
 * the check for the human's hand needs a game, which MatchFixture supplies; the other tests work
 * on loose cards and local lists.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "model/Card.h"
#include "model/CardTransform.h"
#include "model/DealerExtensions.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

using test::C;

// An id is thirteen times the suit's place plus the rank, with hearts at 0, clubs at 1 and spades
// at 3: 3 * 13 + 1 = 40 for the ace of spades, and 51 - 39 = 12 for the queen. Ids 13 and 14 lie
// on either side of a suit boundary.
TEST(CardTest, IdsMapToSuitAndRank) {
    EXPECT_EQ(Card::ToId(Suit::SPADES, 1), 40);
    auto aceOfSpades = Card::Make(40);
    EXPECT_EQ(aceOfSpades->suit(), Suit::SPADES);
    EXPECT_EQ(aceOfSpades->rank(), 1);
    EXPECT_EQ(Card::Make(13)->suit(), Suit::HEARTS);
    EXPECT_EQ(Card::Make(13)->rank(), 13);
    EXPECT_EQ(Card::Make(14)->suit(), Suit::CLUBS);
    EXPECT_EQ(Card::Make(14)->rank(), 1);
    EXPECT_EQ(Card::Make(51)->ToString(), "s12");
}

TEST(CardTest, BiggerThanFollowDecidesWhoHoldsTheTrick) {
    struct Case {
        const char* best;
        const char* next;
        bool bestStays;
    };
    // The ace tops the king although its rank number is 1. A club cannot take a trick held by a
    // heart, but the lowest spade can, and it then holds against the ace of hearts.
    const Case cases[] = {
        {"hK", "hA", false}, {"hK", "hQ", true},  {"hK", "cA", true}, {"hK", "s2", false},
        {"s2", "hA", true},  {"s2", "s3", false}, {"sA", "sK", true}, {"sA", "hA", true},
    };
    for (auto& c : cases)
        EXPECT_EQ(C(c.best)->BiggerThanFollow(*C(c.next)), c.bestStays) << c.best << " then " << c.next;
}

TEST(CardTest, CardsWithOneIdAreEqualAndHashAlike) {
    auto a = Card::Make(27);
    auto b = Card::Make(27);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(std::hash<Card>{}(*a), std::hash<Card>{}(*b));
    std::unordered_set<int> ids{a->Id()};
    EXPECT_TRUE(ids.contains(b->Id()));
    EXPECT_FALSE(*a == *Card::Make(28));
}

// The h3 enters at index 1 and must report 0 once the h2 has left, so the index follows the list
// as it is now.
TEST(CardTest, MoveToLeavesTheOldListAndKeepsIndices) {
    CardList hand, waste;
    auto a = C("h2"), b = C("h3");
    a->MoveTo(&hand);
    b->MoveTo(&hand);
    a->MoveTo(&waste);
    EXPECT_EQ(hand.size(), 1u);
    EXPECT_EQ(waste.size(), 1u);
    EXPECT_EQ(b->IndexInParent(), 0);
    b->SetOriginIndexInParent(5);
    EXPECT_EQ(b->OriginIndexInParent(), 0) << "clamped to the last index of its list";
}

class CardInMatchTest : public test::MatchFixture {};

// The answer depends on the list that holds the card at the moment; a card in no list belongs to
// nobody.
TEST_F(CardInMatchTest, OnlyACardInTheHumansHandIsThePlayers) {
    auto mine = C("sA"), theirs = C("sK"), loose = C("sQ");
    mine->MoveTo(&game->playerCards[Index(Player::Player)]);
    theirs->MoveTo(&game->playerCards[Index(Player::Opponent3)]);
    EXPECT_TRUE(mine->IsPlayerCard());
    EXPECT_FALSE(theirs->IsPlayerCard());
    EXPECT_FALSE(loose->IsPlayerCard());
    mine->MoveTo(&game->waste);
    EXPECT_FALSE(mine->IsPlayerCard()) << "played";
}

// Up is the seat that Pre gives and Down the one that Next gives.
TEST(SeatTest, ArithmeticWalksTheTable) {
    EXPECT_EQ(DealerExtensions::Next(Player::Opponent1), Player::Player);
    EXPECT_EQ(DealerExtensions::Pre(Player::Player), Player::Opponent1);
    EXPECT_EQ(DealerExtensions::OtherPlayer(Player::Opponent2, OtherPlayerType::Partner), Player::Player);
    EXPECT_EQ(DealerExtensions::OtherPlayer(Player::Player, OtherPlayerType::Up), Player::Opponent1);
    EXPECT_EQ(DealerExtensions::OtherPlayer(Player::Opponent1, OtherPlayerType::Down), Player::Player);
    EXPECT_TRUE(DealerExtensions::IsEnemy(Player::Opponent3, Player::Opponent3));
    EXPECT_FALSE(DealerExtensions::IsEnemy(Player::Opponent1, Player::Opponent3));
    EXPECT_EQ(DealerExtensions::Team(Player::Player), 0);
    EXPECT_EQ(DealerExtensions::Team(Player::Opponent1), 1);
}

TEST(CardTransformTest, RecordsRoundTripAndRejectMalformedText) {
    CardTransform record;
    auto queen = Card::Make(51);
    record.From(*queen, Player::Opponent3);
    record.To(Player::Opponent1);
    record.beginPlayer = 3;
    // The fields are card id, from seat, to seat, beginning seat and the spade flag; Opponent3 is
    // written as 2 and Opponent1 as 0.
    EXPECT_EQ(record.ToFileStr(), "51,2,0,3,False");
    auto back = CardTransform::Parse(record.ToFileStr());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 51);
    EXPECT_EQ(back->from.player, 2);
    EXPECT_EQ(back->to.player, 0);
    EXPECT_EQ(back->beginPlayer, 3);
    EXPECT_FALSE(back->spadeBroken);
    EXPECT_TRUE(CardTransform::Parse("51,2,0,3,true")->spadeBroken);
    // In turn: a field missing, an id that is no number, a flag that is no boolean, and no text.
    for (const char* bad : {"51,2,0,3", "x,2,0,3,False", "51,2,0,3,maybe", ""})
        EXPECT_FALSE(CardTransform::Parse(bad)) << bad;
}

}  // namespace
}  // namespace pk
