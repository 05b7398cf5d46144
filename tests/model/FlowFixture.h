/*
 * Lets a test drive the dealing, bidding and play of the match model without real waiting. The
 * fixture hooks its own table and clock into the model and notes the model's step when a step
 * change event arrives. DealtRound takes a test to the bid step and BidAll from there through the
 * bidding. Delayed work stays in the clock until a test advances it.
 */
#pragma once
// A match model on a virtual clock with a table that deals at once, counting the step events.

#include <vector>

#include "foundation/EventBusEx.h"
#include "model/DealerDraw.h"
#include "model/DealerExtensions.h"
#include "model/ManualScheduler.h"
#include "model/MatchTable.h"
#include "model/ScoreManager.h"
#include "support/MatchFixture.h"

namespace pk::test {

class InstantTable : public MatchTable {
  public:
    InstantTable() = default;
    bool IsShowing() const override { return showing; }
    void ShowAllAvatars() override {}
    void ResetTable() override {}
    void ShowDealerToken(Player) override {}
    void DealRound() override {
        ++deals;
        Game& game = *Game::Instance();
        game.DealStockToHands();
        for (auto& hand : game.playerCards) Game::SortCard(hand);
        game.Deal();
    }
    void UpdateBidScore(Player) override {}
    // The callback runs before the call returns, so sorting and opening a hand take no time on the
    // clock.
    void SortPlayerHand(std::function<void()> done) override { done(); }
    void OpenPlayerCards(std::function<void()> done) override { done(); }
    void ShowTablePanels() override {}
    void DisableAllCards() override {}
    void RestoreTurnTimeout() override {}
    void PlaySound(const std::string&, float) override {}

    bool showing = true;
    int deals = 0;
};

class FlowFixture : public MatchFixture {
  protected:
    FlowFixture() {
        game->table = &table;
        game->scheduler = &clock;
        ScoreManager::Instance().Clear();
        EventBusEx::Instance().AddListener(this, &FlowFixture::OnStep);
    }
    // The bus is shared between tests and must not keep a pointer to a destroyed fixture.
    ~FlowFixture() override { EventBusEx::Instance().RemoveListener(this, &FlowFixture::OnStep); }
    void OnStep(const GameStepChangeEvt&) { steps.push_back(game->gameStep); }

    // A dealt round with the given dealer, in the bid step with its event raised.
    void DealtRound(Player dealer) {
        // NewRound passes the deal on by one seat, so the seat before the wanted dealer is entered
        // as the last one.
        game->lastDealer = DealerExtensions::Pre(dealer);
        game->NewRound();
        clock.Advance(1);
        steps.clear();
    }
    void BidAll(std::array<int, 4> bids) {
        // Bids are indexed by seat but made in playing order: with Opponent1 dealing, {3, 4, 2, 3}
        // is bid as 3, 2, 4, 3 by seats 3, 2, 1, 0.
        Player seat = game->currentTurn;
        for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat)) {
            game->bidValues[Index(seat)] = bids[Index(seat)];
            game->Bided(seat);
        }
    }

    ManualScheduler clock;
    InstantTable table;
    std::vector<Game::GameStep> steps;
};

}  // namespace pk::test
