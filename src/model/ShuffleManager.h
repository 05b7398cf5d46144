#pragma once
// The deal: the board of a round, the 52 card ids in the order the table hands them out. The
// human's 13 come from a hand strategy, the other 39 are shuffled around them, and the board is
// built again until every seat holds a spade and a jack, queen or king.

#include <array>
#include <vector>

#include "model/ShuffleStrategies.h"

namespace pk {

class ShuffleManager {
  public:
    static ShuffleManager& Instance();

    // The same array every time; the next call overwrites it.
    const std::array<int, 52>& Shuffle();
    // Builds the board around a given hand for the given dealer (without the rebuild test).
    void PlaceHand(const std::vector<int>& hand, int dealer);
    void Reset();
    static void Swap(std::array<int, 52>& array, int index1, int index2);
    // On the board before its reversal: positions with equal p mod 4 are one seat's hand.
    bool IsNeedReshuffle() const;
    static bool IsNeedReshuffle(const std::array<int, 52>& board);

    LevelDistributionShuffleStrategy shuffleStrategy;
    std::array<int, 52> all{};
};

}  // namespace pk
