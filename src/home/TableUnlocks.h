#pragma once
// Which tables a level opens. Unlock index k opens four tables: columns 2 (k mod 2) and
// 2 (k mod 2) + 1 of page k / 2, in both rows. Index 0 is open from the start; the highest index
// already announced to the player is stored under "Norvane.UnlockedMaxIndex" and only grows.

#include <array>
#include <vector>

namespace pk {

class TableUnlocks {
  public:
    static constexpr std::array<int, 20> kUnlockLevel{1,  4,  7,  10, 13, 16, 19, 22, 25, 28,
                                                      31, 34, 37, 40, 43, 46, 49, 52, 58, 64};
    static constexpr const char* kUnlockedMaxIndexKey = "Norvane.UnlockedMaxIndex";

    // The highest unlock index reached at `level` (0 below the first threshold).
    static int IndexForLevel(int level);
    // The level that opens unlock index k.
    static int LevelOfIndex(int index) { return kUnlockLevel.at(static_cast<std::size_t>(index)); }
    static int PageOfIndex(int index) { return index / 2; }
    static int FirstColumnOfIndex(int index) { return 2 * (index % 2); }

    // The indices reached at `level` and not yet announced, in ascending order; raises and stores
    // the announced maximum (the caller saves).
    static std::vector<int> TakeNewUnlocks(int level);
    static int UnlockedMaxIndex();
};

}  // namespace pk
