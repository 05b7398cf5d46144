#pragma once
// The bid evaluation: two estimates of a hand, each counting sure winners suit by suit and
// spending low spades on void and short side suits; the bid is the larger, at least 1. The big-card
// estimate counts a whole top run of spades, the ruffing estimate at most three, keeping more
// spades spare for ruffing.

#include <vector>

#include "model/Card.h"
#include "model/PlayerCards.h"

namespace pk {

class BidDevTools;

class SpadeUtils {
  public:
    static inline BidDevTools* devTools = nullptr;

    static int CallBetterBid(Player player);
    // Sure winners of one suit list (ascending, ace last): `earn`, and in `smallCount` the number
    // of the seat's cards below its lowest counted winner.
    static void BigNum(const CardList& suitCards, Suit suit, int bigNums, float& earn, float& smallCount);

  private:
    static int Estimate(PlayerCards& cards, Player player, bool asBig);
    static float BidCallCalculate(PlayerCards& cards, Suit suit, bool asBig, Player player, float& min,
                                  float& owe, float& spadeNormalRest);
    static bool Logging();
    static void Log(const std::string& line);
};

}  // namespace pk
