#pragma once
// The rule state of the current trick and the legal-play test. A follower who holds the led suit
// must follow it, and must beat the trick's best card when one of his cards of that suit can; a
// follower without it who holds a spade that wins the trick must play such a spade; otherwise any
// card. The leader may lead anything, spades included.

#include <array>
#include <vector>

#include "model/Card.h"

namespace pk {

class Game;

class GameRuleCommon {
  public:
    static inline Suit currentSuit = Suit::CLUBS;
    // Carried rule state, saved and restored; no rule of the game sets it.
    static inline bool spadesBroken = false;
    static inline bool breakThisTrick = false;
    static inline Player breaker = Player::Player;

    // Side effect: re-opens and narrows the seat's working set, and leaves it so.
    static bool CheckCardCanPlay(const Card& card, Player player);
    // The legal cards of the seat's hand, in hand order.
    static CardList CardPlayable(Game& game, Player player);
    // Arranges the ordered ids 1..52 so that the first 13 form a new player's hand.
    static void SinglePalyerCards(std::array<int, 52>& all);
};

}  // namespace pk
