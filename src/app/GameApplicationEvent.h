#pragma once
// Keeps the open-day records and reports the app's life: the first open, the player's state at
// every start, each exit from the app and each return to it.

#include <cstdint>

#include "foundation/base/GameBehaviour.h"

namespace pk {

class GameApplicationEvent : public GameBehaviour {
  public:
    // 0 without a match model, 2 while a round is being dealt, bid or played, 1 otherwise.
    static std::int64_t GameState();
    // The balance as reported: rounded down to a hundred from 100 on.
    static std::int64_t Account(std::int64_t coins) { return coins >= 100 ? coins / 100 * 100 : coins; }

  protected:
    void OnBegin() override;
    void OnAppFocus(bool hasFocus) override;
    // Closing the window is how a desktop player leaves, and it reports no loss of focus.
    void OnAppQuit() override;

  private:
    bool away_ = false;
};

}  // namespace pk
