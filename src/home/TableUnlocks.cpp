/*
 * Finds the unlock index a level reaches and compares it with the stored one to list what is new.
 */
#include "home/TableUnlocks.h"

#include <algorithm>

#include "foundation/PersistenceData.h"

namespace pk {

int TableUnlocks::IndexForLevel(int level) {
    int index = 0;
    for (std::size_t k = 0; k < kUnlockLevel.size() && level >= kUnlockLevel[k]; ++k)
        index = static_cast<int>(k);
    return index;
}

int TableUnlocks::UnlockedMaxIndex() {
    const int stored = PersistenceData::GetInt(kUnlockedMaxIndexKey, 0);
    // Keeps a damaged stored value within the threshold table.
    return std::clamp(stored, 0, static_cast<int>(kUnlockLevel.size()) - 1);
}

std::vector<int> TableUnlocks::TakeNewUnlocks(int level) {
    const int reached = IndexForLevel(level);
    std::vector<int> fresh;
    // With index 1 stored, level 10 reaches index 3 and gives 2 and 3.
    for (int k = UnlockedMaxIndex() + 1; k <= reached; ++k) fresh.push_back(k);
    if (!fresh.empty()) PersistenceData::SetInt(kUnlockedMaxIndexKey, reached);
    return fresh;
}

}  // namespace pk
