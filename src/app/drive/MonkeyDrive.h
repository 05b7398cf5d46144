#pragma once
// The driver's `monkey`: random input drawn from what the screen offers, with the game's
// invariants checked after every input.
//
//   monkey SEED N   N inputs: taps on the shown controls and anywhere, drags, the back key, waits
//                   of random length and window resizes
//
// After each input: no error was logged, no seat played a card the rules forbid, every play finds
// the 52 cards of the deck each in one place, the balance is not negative, and the game does not
// stay blocked or without a control for a minute of game time. When the input closes the game
// (the exit prompt answered yes), the game is started again on the same data folder and the run
// goes on. The answer counts the inputs by kind, the restarts and what the game went through; the
// first broken invariant fails it, naming the input.

#include <functional>

namespace pk {

struct MonkeyDrive {
    static void Register();
    // Called after each input, before the invariants are checked: lets a test break one.
    static inline std::function<void()> afterInput;
};

}  // namespace pk
