/*
 * Drives the draw for the first dealer on a hand-advanced clock: the human picks from a row of
 * four cards, the bots get theirs, and whoever holds the ace of spades (id 40) deals. Results are
 * kept by seat, with the human at index 3.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"

namespace pk {
namespace {

using Step = Game::GameStep;

class DealerDrawTest : public test::FlowFixture {
  protected:
    void OpenDraw() {
        // With no dealer carried over, the new round goes to the draw.
        game->lastDealer.reset();
        game->NewRound();
        clock.Advance(4);
        ASSERT_EQ(game->gameStep, Step::Dealer);
    }
    int RowIndexOf(int id) {
        const auto& row = game->Draw().Row();
        for (int i = 0; i < 4; ++i)
            if (row[i]->Id() == id) return i;
        return -1;
    }
};

TEST_F(DealerDrawTest, TheHumanDrawingTheAceOfSpadesDeals) {
    OpenDraw();
    game->Draw().PickCard(RowIndexOf(40));
    clock.Advance(4);
    EXPECT_EQ(game->currentDealer, Player::Player);
    EXPECT_EQ(game->currentTurn, Player::Opponent3);
    EXPECT_EQ(game->gameStep, Step::Bid);
    EXPECT_EQ(table.deals, 1);
}

TEST_F(DealerDrawTest, ABotHoldingTheAceOfSpadesDeals) {
    OpenDraw();
    game->Draw().PickCard(RowIndexOf(1));
    clock.Advance(0.1);
    // The human's seat stands for "not found", since the loop looks only at the bots.
    Player holder = Player::Player;
    for (int i = 0; i < 3; ++i)
        if (game->dealerSelectResult[i]->Id() == 40) holder = Seat(i);
    ASSERT_NE(holder, Player::Player);
    clock.Advance(4);
    EXPECT_EQ(game->currentDealer, holder);
}

TEST_F(DealerDrawTest, TheTimeOutTakesTheFirstOfTheRowAndASecondPickChangesNothing) {
    OpenDraw();
    const CardPtr first = game->Draw().Row()[0];
    game->Draw().OnPickTimeout();
    EXPECT_EQ(game->dealerSelectResult[3], first);
    game->Draw().PickCard(2);
    EXPECT_EQ(game->dealerSelectResult[3], first);
}

// Whole seconds gone come off five: 1.2 seconds leave 4, and 4.5 leave 1.
TEST_F(DealerDrawTest, CountdownReadsFiveDownToOne) {
    EXPECT_EQ(DealerDraw::Countdown(0), 5);
    EXPECT_EQ(DealerDraw::Countdown(0.5), 5);
    EXPECT_EQ(DealerDraw::Countdown(1.2), 4);
    EXPECT_EQ(DealerDraw::Countdown(4.5), 1);
}

TEST_F(DealerDrawTest, ADrawOfAMatchThatIsOverStops) {
    game->lastDealer.reset();
    game->NewRound();
    // Stops partway through the opening; the ten seconds after it would let any step still pending
    // run.
    clock.Advance(0.7);
    game->GameOverClear();
    clock.Advance(10);
    EXPECT_EQ(game->gameStep, Step::Begin);
    EXPECT_EQ(table.deals, 0);
}

}  // namespace
}  // namespace pk
