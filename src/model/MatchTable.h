#pragma once
// What the match model asks of the table that shows it. The table scene implements it on the
// screen; a table without a window (tests, the arena) answers at once.

#include <functional>
#include <string>

#include "model/Card.h"

namespace pk {

class MatchTable {
  public:
    virtual ~MatchTable() = default;

    // Whether the table is showing; a match is saved only then.
    virtual bool IsShowing() const = 0;
    virtual void ShowAllAvatars() = 0;
    // Every card back under the table's card panel, untinted; the dealer tokens hidden.
    virtual void ResetTable() = 0;
    virtual void ShowDealerToken(Player dealer) = 0;
    // The round's 52 cards lie in the stock: deal them into the hands (Game::DealStockToHands),
    // put the four hands into model order and call Game::Deal when the deal is over.
    virtual void DealRound() = 0;
    virtual void UpdateBidScore(Player seat) = 0;
    virtual void SortPlayerHand(std::function<void()> done) = 0;
    virtual void OpenPlayerCards(std::function<void()> done) = 0;
    virtual void ShowTablePanels() = 0;
    virtual void DisableAllCards() = 0;
    // The turn timer's time-out goes back to the human's turn time-out.
    virtual void RestoreTurnTimeout() = 0;
    virtual void PlaySound(const std::string& clip, float volume) = 0;
};

}  // namespace pk
