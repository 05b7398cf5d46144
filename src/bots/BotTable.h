#pragma once
// What a computer seat asks of the table: whether it is showing, its seat panel, the turn timer
// and the flight of its card to the trick, and the avatars to choose from.

#include <functional>
#include <string>
#include <vector>

#include "model/Card.h"

namespace pk {

class BotTable {
  public:
    virtual ~BotTable() = default;
    virtual bool IsActive() const = 0;
    virtual void UpdateBidScore(Player seat) = 0;
    // The seat panel says the bid ("bid" and the number, in the player's language).
    virtual void SayBid(Player seat, int bid) = 0;
    virtual void StopTurnTimer() = 0;
    // Flies the card from the seat to its trick slot; `landed` runs when it arrives.
    virtual void FlyToTrick(Player seat, const CardPtr& card, std::function<void()> landed) = 0;
    // Dims a card on the table that does not hold the trick.
    virtual void DimCard(const CardPtr& card) = 0;
    // Avatar picture names for bots of a gender, and the human's avatar name.
    virtual std::vector<std::string> Avatars(bool male) const = 0;
    virtual std::string PlayerAvatar() const = 0;
};

}  // namespace pk
