#pragma once
// What the developer panels ask of the card table. The developer build registers it; where no
// table stands, the panels say so and change nothing.

#include <array>

#include "model/Card.h"
#include "model/Game.h"

namespace pk {

class DevTable {
  public:
    virtual ~DevTable() = default;

    // A table stands in this program that a match can be played on.
    virtual bool Available() const = 0;

    // Hides the home screen, shows the table with the dealer's mark and plays a match of
    // `mode` rounds to `targetPoint` on `board` (bet 0, no lesson), the first round dealt by
    // `dealer` and led by the seat after him.
    virtual void StartTestMatch(Game::NorvaneMode mode, int targetPoint, const std::array<int, 52>& board,
                                Player dealer) = 0;
    // Ends the running match at once and opens the result dialog for the standings as they are.
    virtual void SettleMatch() = 0;
    // The HUD's boost buttons show the stored counts again.
    virtual void RefreshNoteBoardCount(int count) = 0;
    virtual void RefreshUndoCount(int count) = 0;

    static DevTable* Registered() { return current_; }
    static void Register(DevTable* table) { current_ = table; }

  private:
    static inline DevTable* current_ = nullptr;
};

}  // namespace pk
