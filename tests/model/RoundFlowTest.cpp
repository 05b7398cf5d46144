/*
 * Runs the model through a round: deal, bidding, tricks and the ways a round is cut short. The
 * tests bid or play through the fixture, advance the clock by hand and then look at the step, the
 * seats and the recorded events. A step can change at once while its event waits in the scheduler,
 * so the two are checked apart. Later tests cover the unplayed ranks, overtricks and the two card
 * orders without playing a round.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "model/DealerExtensions.h"

namespace pk {
namespace {

using Step = Game::GameStep;

class RoundFlowTest : public test::FlowFixture {};

TEST_F(RoundFlowTest, TheSeatAfterTheDealerBidsAndEachRoundPassesTheDeal) {
    DealtRound(Player::Player);
    EXPECT_EQ(game->currentDealer, Player::Player);
    // The turn runs down the seat numbers: after the human, seat 3, comes Opponent3, seat 2.
    EXPECT_EQ(game->currentTurn, Player::Opponent3);
    EXPECT_EQ(game->trickBeginner, Player::Opponent3);
    EXPECT_EQ(game->gameStep, Step::Bid);
    for (auto& hand : game->playerCards) EXPECT_EQ(hand.size(), 13u);
    // Called directly, without DealtRound, so the model itself moves the deal on.
    game->NewRound();
    EXPECT_EQ(game->currentDealer, Player::Opponent3);
    EXPECT_EQ(game->trickBeginner, Player::Opponent2);
}

TEST_F(RoundFlowTest, BidsOfEightOrLessDealAgainWithTheSameDealer) {
    DealtRound(Player::Opponent1);
    // The total is 8, one less than the lowest that stands.
    BidAll({2, 2, 2, 2});
    EXPECT_EQ(game->gameStep, Step::Reshuffle);
    EXPECT_TRUE(steps.empty()) << "the event waits half a second";
    // Checks both sides of the half second: nothing at 0.49, the event by 0.51.
    clock.Advance(0.49);
    EXPECT_TRUE(steps.empty());
    clock.Advance(0.02);
    EXPECT_EQ(steps.back(), Step::Reshuffle);
    EXPECT_EQ(game->currentDealer, Player::Opponent1);
    // The last dealer is the same seat as the current one, so the deal did not move on.
    EXPECT_EQ(game->lastDealer, Player::Opponent1);
    EXPECT_EQ(game->trickBeginner, Player::Player);
}

TEST_F(RoundFlowTest, ATotalOfNineEndsAnyRoundButTheLast) {
    DealtRound(Player::Opponent1);
    BidAll({3, 2, 2, 2});
    EXPECT_EQ(game->gameStep, Step::EndRoundBid9);
    // Each seat is given its bid and one trick more: 9 + 4 = 13, all the tricks of a round.
    EXPECT_EQ(game->gainValues, (std::array{4, 3, 3, 3}));
    EXPECT_TRUE(game->AllRanksPlayed());
    // The shared event may not exist yet, so it is asserted before its flag is read.
    ASSERT_TRUE(EatRaycasterEvt::SharedIfMade());
    EXPECT_TRUE(EatRaycasterEvt::SharedIfMade()->eat);
}

TEST_F(RoundFlowTest, ATotalOfNineIsPlayedInTheLastRound) {
    // Two finished rounds make the next one the third and last, so the same bids as above lead to
    // card play.
    for (int r = 0; r < 2; ++r)
        for (Player p : kSeats) ScoreManager::Instance().AddScore(p, SpadeScore(3, 3));
    DealtRound(Player::Opponent1);
    BidAll({3, 2, 2, 2});
    EXPECT_EQ(game->gameStep, Step::PlayCard);
    EXPECT_EQ(game->currentTurn, Player::Player) << "the first bidder leads";
}

TEST_F(RoundFlowTest, PlayPassesTheTurnUntilTheTrickIsFull) {
    DealtRound(Player::Opponent1);
    BidAll({3, 3, 3, 3});
    clock.Advance(1);
    Player seat = game->currentTurn;
    for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat)) {
        // Asked again for each seat, since each card laid can change what the next one may play.
        const CardList legal = GameRuleCommon::CardPlayable(*game, seat);
        ASSERT_FALSE(legal.empty());
        game->TakeFromHand(seat, legal.front());
        game->LandOnTrick(seat, legal.front());
        game->Played(seat);
        EXPECT_EQ(game->gameStep, i < 3 ? Step::PlayCard : Step::TrickFinish);
    }
    // Read before collecting, which clears the trick's best card.
    const Player winner = game->trickBiggest;
    EXPECT_EQ(game->CollectTrick(), winner);
    EXPECT_EQ(game->gainValues[Index(winner)], 1);
    // One history entry per card, each leading to the winner, as the top one shows.
    EXPECT_EQ(game->opHistory.size(), 4u);
    EXPECT_EQ(game->opHistory.top().to.player, Index(winner));
    EXPECT_FALSE(game->trickBiggestCard);
}

TEST_F(RoundFlowTest, AWaitOfAMatchThatIsOverDoesNothing) {
    DealtRound(Player::Opponent1);
    BidAll({3, 3, 3, 3});
    // The step event of the bidding is still waiting here; clearing the match has to make it void,
    // however far the clock then runs.
    game->GameOverClear();
    clock.Advance(5);
    EXPECT_TRUE(steps.empty()) << "the bidding's event must not reach the next match";
    EXPECT_EQ(game->gameStep, Step::Begin);
}

TEST_F(RoundFlowTest, UnplayedRanksGoAndComeBackInOrder) {
    // Unplayed ranks are kept from the ace, written as 1, then the king downwards. A returned 7
    // goes between 9 and 3, a returned ace to the front.
    game->cardsOnHand[0] = {1, 13, 9, 3};
    game->BackToOnHand(Suit::HEARTS, 7);
    EXPECT_EQ(game->cardsOnHand[0], (std::vector<int>{1, 13, 9, 7, 3}));
    game->cardsOnHand[0] = {13, 9};
    game->BackToOnHand(Suit::HEARTS, 1);
    EXPECT_EQ(game->cardsOnHand[0], (std::vector<int>{1, 13, 9}));
    game->ResetCardOfSuitOnHand();
    // The 5 is already there, so giving it back adds nothing; likewise the second discard below
    // finds nothing to remove.
    game->BackToOnHand(Suit::HEARTS, 5);
    EXPECT_EQ(game->cardsOnHand[0].size(), 13u);
    game->DiscardCardOfSuitOnHand(*test::C("h5"));
    game->DiscardCardOfSuitOnHand(*test::C("h5"));
    EXPECT_EQ(game->cardsOnHand[0].size(), 12u);
}

TEST_F(RoundFlowTest, OvertricksOfARound) {
    // Opponent1 made 6 of 4, which is 2 over. Opponent2 fell one short, which counts as 0 and not
    // as -1.
    game->bidValues = {4, 4, 0, 2};
    game->gainValues = {6, 3, 2, 2};
    EXPECT_EQ(game->RoundBag(Player::Opponent1), 2);
    EXPECT_EQ(game->RoundBag(Player::Opponent2), 0);
    EXPECT_EQ(game->RoundBag(Player::Opponent3), 0) << "a zero bid counts no overtricks";
}

TEST(HandOrderTest, ModelAndDisplayOrders) {
    CardList hand;
    for (const char* c : {"sA", "h5", "c9", "d10", "hK", "s3", "c2", "dJ", "hA", "s7", "cK", "d2", "sQ"})
        test::C(c)->MoveTo(&hand);
    auto names = [](const CardList& cards) {
        std::string text;
        for (auto& c : cards) text += test::MatchFixture::Name(*c) + " ";
        return text;
    };
    // Model order is hearts, clubs, diamonds, spades, each rising to the ace. Display order is
    // spades, hearts, clubs, diamonds, each falling from the ace.
    Game::SortCard(hand);
    EXPECT_EQ(names(hand), "h5 hK hA c2 c9 cK d2 d10 dJ s3 s7 sQ sA ");
    // A card's index is its place in the sorted hand, counted from 0, so the last of 13 has 12.
    EXPECT_EQ(hand.back()->OriginIndexInParent(), 12);
    CardList copy = hand;
    Game::SortOnHand(copy);
    EXPECT_EQ(names(copy), "sA sQ s7 s3 hA hK h5 cK c9 c2 dJ d10 d2 ");
    EXPECT_EQ(test::MatchFixture::Name(*hand.front()), "h5") << "sorting a copy leaves the hand";
}

}  // namespace
}  // namespace pk
