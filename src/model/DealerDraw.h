#pragma once
// The draw for the dealer that opens a match started from the home screen: the four aces are laid
// out, turned down, gathered, shuffled and spread; the human picks one within 5 s (on time-out the
// first of the row), the bots get the others at random, and the ace of spades deals.
// Every wait belongs to the match: once it is over, the draw and its reveal stop.

#include <array>

#include "model/Card.h"
#include "model/MatchScheduler.h"

namespace pk {

class Game;

class DealerDraw {
  public:
    static constexpr double kPickSeconds = 5;

    explicit DealerDraw(Game& game) : game_(game) {}

    void SelectDealer(MatchToken token);
    // The human touched entry `index` of the row; ignored unless the pick is open and slot 3 empty.
    void PickCard(int index);
    // The turn timer ran out in the step Dealer.
    void OnPickTimeout();
    void AfterPlayerSelectedDealerCard();

    // The countdown of the pick's hint: the whole seconds left plus one, at most 5.
    static int Countdown(double elapsed);

    // The row in its current order (entries 0-3).
    const std::array<CardPtr, 4>& Row() const { return row_; }

  private:
    void LayOut(int index);
    void TurnDown(int index);
    void Gather(int index);
    void Spread(int index);
    void OpenPick();
    void Reveal();
    void RevealBots(Player dealer);
    void After(double seconds, std::function<void()> then);

    Game& game_;
    MatchToken token_;
    std::array<CardPtr, 4> row_;
    bool pickOpen_ = false;
};

}  // namespace pk
