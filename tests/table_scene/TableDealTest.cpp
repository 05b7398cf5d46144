// The deal at the real table: the pile goes round from the seat after the dealer, every seat holds
// thirteen cards in model order, the views end at their seats, and a resumed match deals nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "foundation/EventBusEx.h"
#include "foundation/Events.h"
#include "table_scene/RealTable.h"
#include "table_scene/TableDeal.h"
#include "table_views/GameCard.h"
#include "table_views/GameLayoutResolve.h"

namespace pk::test {
namespace {

class TableDealTest : public RealTable {
  protected:
    static void ExpectNear(const Vec3& at, const Vec3& want, const std::string& what) {
        EXPECT_NEAR(at.x, want.x, 0.5f) << what;
        EXPECT_NEAR(at.y, want.y, 0.5f) << what;
    }
    // The human's hand face up in its fan, in display order; the bots' cards vanished at their
    // seats.
    static void ExpectViewsAtTheirSeats() {
        Game& game = TheGame();
        const GameLayoutResolve& layout = *Table().layoutResolve;
        CardList shown = game.playerCards[Index(Player::Player)];
        Game::SortOnHand(shown);
        const int n = static_cast<int>(shown.size());
        for (int i = 0; i < n; ++i) {
            GameCard* view = Table().GetGameCard(*shown[i]);
            ASSERT_TRUE(view);
            const std::string name = shown[i]->ToString();
            EXPECT_EQ(view->card->Id(), shown[i]->Id()) << name;
            EXPECT_TRUE(shown[i]->faceUp) << name;
            EXPECT_TRUE(view->GetNode().ActiveInHierarchy()) << name;
            EXPECT_EQ(view->GetNode().Parent(), Table().playerCardPanel.Get()) << name;
            ExpectNear(view->GetNode().LocalPosition(), layout.GetPlayerCardPos(i, n, false), name);
        }
        for (Player seat : {Player::Opponent1, Player::Opponent2, Player::Opponent3})
            for (const CardPtr& card : game.playerCards[Index(seat)]) {
                GameCard* view = Table().GetGameCard(*card);
                ASSERT_TRUE(view);
                EXPECT_FALSE(view->GetNode().ActiveInHierarchy()) << card->ToString();
                ExpectNear(view->GetNode().LocalPosition(), layout.GetOpponentCardPos(0, 13, seat),
                           card->ToString() + " at seat " + std::to_string(Index(seat)));
            }
    }
};

struct StepLog {
    std::vector<Game::GameStep> steps;
    void OnStep(const GameStepChangeEvt&) { steps.push_back(Game::Instance()->gameStep); }
};

TEST_F(TableDealTest, ThePileGoesRoundFromTheSeatAfterTheDealer) {
    // Dealt by the first bot, then by the human himself, who takes the last card.
    const SeededDeal deals[] = {{5, Player::Opponent1}, {8, Player::Player}};
    for (const auto& [seed, dealer] : deals) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Play("match 3 seed " + std::to_string(seed) + " stop-at bid");
        Game& game = TheGame();
        ASSERT_EQ(game.gameStep, Step::Bid);
        ASSERT_EQ(game.currentDealer, dealer);
        // The k-th card off the top of the pile (the board's end) goes to seat k + dealer.
        std::array<std::vector<int>, 4> dealt;
        for (int k = 1; k <= 52; ++k)
            dealt[(k + Index(game.currentDealer)) % 4].push_back(game.gameBoard[52 - k]);
        EXPECT_TRUE(game.stock.empty());
        for (Player seat : kSeats) {
            std::vector<int> held = Ids(game.playerCards[Index(seat)]);
            ASSERT_EQ(held.size(), 13u) << Index(seat);
            CardList ordered = game.playerCards[Index(seat)];
            Game::SortCard(ordered);
            EXPECT_EQ(Ids(ordered), held) << "seat " << Index(seat) << " in model order";
            std::sort(held.begin(), held.end());
            std::sort(dealt[Index(seat)].begin(), dealt[Index(seat)].end());
            EXPECT_EQ(held, dealt[Index(seat)]) << "seat " << Index(seat);
        }
        ExpectViewsAtTheirSeats();
        Play("match 3");  // played out: the next starts from the home screen
    }
}

TEST_F(TableDealTest, AResumedMatchDealsNothingAgain) {
    Play("match 3 seed 5 stop-trick 2");
    std::array<std::vector<int>, 4> hands;
    for (Player seat : kSeats) hands[Index(seat)] = Ids(TheGame().playerCards[Index(seat)]);
    const std::vector<int> trick = Ids({TheGame().trickCards.begin(), TheGame().trickCards.end()});
    const std::size_t history = TheGame().opHistory.size();
    KillAndReopen();

    StepLog log;
    EventBusEx::Instance().AddListener(&log, &StepLog::OnStep);
    Play("match resume stop-trick 2");
    driver->RunSeconds(1);
    EventBusEx::Instance().RemoveListener(&log, &StepLog::OnStep);
    Game& game = TheGame();
    ASSERT_TRUE(HumansPlayOpen());
    EXPECT_TRUE(std::find(log.steps.begin(), log.steps.end(), Step::Bid) == log.steps.end())
        << "no deal, so no bid";
    EXPECT_TRUE(game.stock.empty());
    for (Player seat : kSeats)
        EXPECT_EQ(Ids(game.playerCards[Index(seat)]), hands[Index(seat)]) << Index(seat);
    EXPECT_EQ(Ids({game.trickCards.begin(), game.trickCards.end()}), trick);
    EXPECT_EQ(game.opHistory.size(), history);
    ExpectViewsAtTheirSeats();
}

// Between rounds the interstitial card comes with the Continue, and the next round starts beneath
// it while the card holds the game: no card of the deal may move until the card is closed.
TEST_F(TableDealTest, ARoundStartedBeneathAnAdCardDealsOnceTheCardIsClosed) {
    config = R"({"ads":{"interstitial":"house"}})";
    KillAndReopen();
    Play("match 3 seed 5 stop-at score");
    Play("wait 16");  // past the interval since the start's card
    Play("tap continueBtn");
    Play("until HouseAdCard/card/continueBtn 5");
    ASSERT_TRUE(
        RunUntil([] { return TheGame().gameStep == Step::Begin && Table().DealPart().Dealing(); }, 3));
    std::vector<Vec3> laid;
    for (GameCard* view : Table().gameCards) laid.push_back(view->GetNode().LocalPosition());
    Play("wait 6");
    Game& game = TheGame();
    EXPECT_EQ(game.stock.size(), 52u) << "dealt beneath the card";
    for (std::size_t k = 0; k < laid.size(); ++k) {
        const Node& node = Table().gameCards[k]->GetNode();
        EXPECT_FALSE(node.ActiveInHierarchy()) << "card " << k << " shown beneath the card";
        ExpectNear(node.LocalPosition(), laid[k], "card " + std::to_string(k));
    }

    Play("tap HouseAdCard/card/continueBtn");
    const auto opened = [&] {
        const CardList& hand = game.playerCards[Index(Player::Player)];
        return game.gameStep == Step::Bid && hand.size() == 13 &&
               std::all_of(hand.begin(), hand.end(), [](const CardPtr& card) { return card->faceUp; });
    };
    ASSERT_TRUE(RunUntil(opened, 10)) << "the deal once the card is closed";
    driver->RunSeconds(1);  // the last flips
    EXPECT_TRUE(game.stock.empty());
    for (Player seat : kSeats) EXPECT_EQ(game.playerCards[Index(seat)].size(), 13u) << Index(seat);
    ExpectViewsAtTheirSeats();
}

}  // namespace
}  // namespace pk::test
