// The launcher's text forms: numbers, hands, the board that brings each hand to its seat through
// the model's own deal, and the deals it refuses.
#include "devtools/TestDeal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/MatchFixture.h"

namespace pk {
namespace {

// Keeps the order in which the cards are written, which matters where a parsed hand is compared
// entry by entry.
std::vector<int> Ids(std::initializer_list<const char*> cards) {
    std::vector<int> ids;
    for (const char* card : cards) ids.push_back(test::CardIdOf(card));
    return ids;
}

// Four hands of a whole deck: hand i holds the ranks i+1, i+5, i+9 of each suit, and hand 0 the kings too.
std::array<std::vector<int>, 4> WholeDeck() {
    std::array<std::vector<int>, 4> hands;
    // Ranks 1 to 12 go round the four hands, and the king of suit i goes to hand i, so each hand
    // gets 4 times 3 cards plus one king, 13 in all. Cards are added suit by suit: hand 1 begins
    // with h2, h6, h10.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            hands[rank == 13 ? suit : (rank - 1) % 4].push_back(Card::ToId(SuitAt(suit), rank));
    return hands;
}

// Blanks around the number are dropped, so " 12 " gives 12, but a text of blanks alone has no
// value. Numbers beyond the range of int are refused, not cut off.
TEST(TestDeal, ReadsWholeNumbersOnly) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"7", 7},
        {" 12 ", 12},
        {"+3", 3},
        {"-1", -1},
        {"0", 0},
        {"", {}},
        {" ", {}},
        {"-", {}},
        {"1.5", {}},
        {"x", {}},
        {"3a", {}},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TestDeal::ParseWholeNumber(text), value) << '"' << text << '"';
}

// Semicolons part the suits in the order hearts, clubs, diamonds, spades, and commas part the
// ranks. Empty entries and missing suits are skipped, so an empty text is a valid hand of no
// cards. The count of 13 is checked by TestDeal::Refusal, not here.
TEST(TestDeal, ReadsAHandSuitBySuit) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {";;;1,13", Ids({"sA", "sK"})},
        {"8,3,2;12,10,5,2;13,6,4;8,3,2",
         Ids({"h8", "h3", "h2", "cQ", "c10", "c5", "c2", "dK", "d6", "d4", "s8", "s3", "s2"})},
        {"1,,2;;; ", Ids({"hA", "h2"})},
        {"", {}},
        {";;", {}},
        {" 11 ; 12", Ids({"hJ", "cQ"})},
    };
    for (const Case& c : cases) {
        std::vector<int> ids;
        EXPECT_EQ(TestDeal::ParseHand(c.text, ids), "") << c.text;
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

// The cards read before the bad entry stay in ids: "1,2;x,3" leaves hA and h2 and does not get to
// the 3. The reason has no seat and no full stop; the launcher's status adds both.
TEST(TestDeal, StopsAtTheFirstEntryThatIsNoRank) {
    struct Case {
        const char* text;
        std::vector<int> readSoFar;
        const char* why;
    };
    const Case cases[] = {
        {"1,2;x,3", Ids({"hA", "h2"}), "'x' is not a rank"},
        {"14", {}, "rank 14 is not between 1 and 13"},
        {"5;0", Ids({"h5"}), "rank 0 is not between 1 and 13"},
        {";;;1;2", Ids({"sA"}), "more than four suits"},
    };
    for (const Case& c : cases) {
        std::vector<int> ids;
        EXPECT_EQ(TestDeal::ParseHand(c.text, ids), c.why) << c.text;
        EXPECT_EQ(ids, c.readSoFar) << c.text;
    }
}

class TestDealBoard : public test::MatchFixture {
  protected:
    // The model lays the board into its stock and deals it as every round is dealt.
    void Deal(const std::array<int, 52>& board, Player dealer) {
        // The tests deal once for every dealer on the same game, so the cards of the previous
        // round have to go first.
        for (auto& hand : game->playerCards) hand.clear();
        game->stock.clear();
        // The dealer is set before the deal and must be the one the board was made for, since the
        // board's order depends on who deals.
        game->currentDealer = dealer;
        game->NewRound(board);
        game->DealStockToHands();
    }
    std::vector<int> HandOf(Player seat) const {
        std::vector<int> ids;
        for (const CardPtr& card : game->playerCards[Index(seat)]) ids.push_back(card->Id());
        // Cards arrive in the order of the deal, so hands are compared sorted, as sets.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(TestDealBoard, BringsEveryHandToItsSeatWhateverTheDealer) {
    const auto hands = WholeDeck();
    for (Player dealer : kSeats) {
        Deal(TestDeal::Board(hands, dealer), dealer);
        for (Player seat : kSeats) {
            std::vector<int> expected = hands[Index(seat)];
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(HandOf(seat), expected) << "dealer " << Index(dealer) << ", seat " << Index(seat);
        }
    }
}

// The typed hand has 3, 4, 3 and 3 cards, 13 in all. The other three hands stay empty, and only
// Opponent1's seat is compared.
TEST_F(TestDealBoard, TheFirstFieldIsTheFirstOpponentsHand) {
    std::array<std::vector<int>, 4> hands;
    ASSERT_EQ(TestDeal::ParseHand("8,3,2;12,10,5,2;13,6,4;8,3,2", hands[0]), "");
    std::vector<int> expected = hands[0];
    std::sort(expected.begin(), expected.end());
    for (Player dealer : kSeats) {
        Deal(TestDeal::Board(hands, dealer), dealer);
        EXPECT_EQ(HandOf(Player::Opponent1), expected) << "dealer " << Index(dealer);
    }
}

// Each refused deal differs from the whole deck in one point, so the expected reason can come from
// one check alone.
TEST(TestDeal, RefusesAnythingButFourHandsOfThirteenDistinctCards) {
    const auto whole = WholeDeck();
    EXPECT_EQ(TestDeal::Refusal(whole), "");

    auto shortHand = whole;
    shortHand[2].pop_back();
    auto empty = whole;
    empty[3].clear();
    auto twiceInOne = whole;
    // Overwrites h2 with h6 and keeps the hand at 13 cards, so the count passes and the duplicate
    // is what gets reported.
    twiceInOne[1][0] = twiceInOne[1][1];
    auto inTwoHands = whole;
    inTwoHands[3][0] = inTwoHands[0][0];
    auto outsideDeck = whole;
    outsideDeck[0][4] = 53;
    const std::pair<std::array<std::vector<int>, 4>, std::string> cases[] = {
        {shortHand, "Opponent3 holds 12 cards; each hand needs 13."},
        {empty, "Player holds 0 cards; each hand needs 13."},
        {twiceInOne, "Opponent2: h6 is there twice."},
        {inTwoHands, "Opponent1 and Player both hold h1."},
        {outsideDeck, "Opponent1: 53 is no card of the deck."},
    };
    for (const auto& [hands, why] : cases) EXPECT_EQ(TestDeal::Refusal(hands), why);
}

}  // namespace
}  // namespace pk
