#pragma once
// The card groups the hand strategies draw from: king (Q K A), big (9 10 J), mid (6 7 8) and small
// (2-5), once for spades and once for the three other suits.

#include <array>
#include <span>
#include <vector>

namespace pk {

using CardGroups = std::array<std::vector<int>, 4>;

class ShuffleUtils {
  public:
    static CardGroups SpadeCardTypeCards();
    static CardGroups OtherCardTypeCards();
    // Draws `count` cards into result[currentIndex...] from the groups, a group weighted by its
    // weight while it still holds a card; answers the next free index.
    static int FillCard(std::vector<int>& result, int currentIndex, int count, CardGroups& decks,
                        std::span<const int, 4> weights);
    // The same, each group weighted by the cards it still holds.
    static int FillCard(std::vector<int>& result, int currentIndex, int count,
                        std::span<std::vector<int>> decks);
};

}  // namespace pk
