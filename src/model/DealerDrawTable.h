#pragma once
// What the dealer draw shows on the table: the four aces fall into a row, turn face down, gather,
// spread again in their shuffled order, wait for the human's pick and are revealed.

#include <array>

#include "model/Card.h"

namespace pk {

class DealerDrawTable {
  public:
    virtual ~DealerDrawTable() = default;

    // Row position of entry i: x = -300 + 200 i, y = 140.
    virtual void LayOutAce(int index, const CardPtr& card) = 0;
    virtual void TurnDown(const CardPtr& card) = 0;
    virtual void Gather(const CardPtr& card) = 0;
    virtual void Spread(int index, const CardPtr& card) = 0;
    // The turn timer at the human's seat and the hint with its countdown (DealerDraw::Countdown).
    virtual void StartPick(double seconds) = 0;
    virtual void EndPick() = 0;
    virtual void RevealPlayerCard(const CardPtr& card) = 0;
    virtual void RevealBotCards(const std::array<CardPtr, 4>& slots) = 0;
    virtual void MoveDealerToken(Player dealer, const CardPtr& card) = 0;
    virtual void ClearDrawCards(Player dealer) = 0;
};

}  // namespace pk
