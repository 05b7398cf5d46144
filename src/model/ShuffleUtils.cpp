/*
 * Supplies the card groups and draws from them without repeats. Both FillCard versions set the
 * group weights anew before a draw, pick a group, then move one of its cards into the result. The
 * caller's groups shrink as they go, so a second call with the same groups continues with the
 * cards that are left.
 */
#include "model/ShuffleUtils.h"

#include "foundation/RandomUtils.h"

namespace pk {

CardGroups ShuffleUtils::SpadeCardTypeCards() {
    return {{{51, 52, 40}, {48, 49, 50}, {45, 46, 47}, {41, 42, 43, 44}}};
}

CardGroups ShuffleUtils::OtherCardTypeCards() {
    CardGroups groups;
    for (int b : {0, 13, 26}) {
        // The base b is the suit's offset and r the rank, so 13 + 12 = 25 is the queen of the
        // second suit.
        for (int r : {12, 13, 1}) groups[0].push_back(b + r);
        for (int r : {9, 10, 11}) groups[1].push_back(b + r);
        for (int r : {6, 7, 8}) groups[2].push_back(b + r);
        for (int r : {2, 3, 4, 5}) groups[3].push_back(b + r);
    }
    return groups;
}

namespace {
int TakeOne(std::vector<int>& group) {
    const int pick = RandomUtils::Int(static_cast<int>(group.size()));
    const int id = group[pick];
    // Erasing the card keeps it from being drawn twice.
    group.erase(group.begin() + pick);
    return id;
}

void Put(std::vector<int>& result, int index, int id) {
    if (static_cast<int>(result.size()) <= index) result.resize(index + 1);
    result[index] = id;
}
}  // namespace

int ShuffleUtils::FillCard(std::vector<int>& result, int currentIndex, int count, CardGroups& decks,
                           std::span<const int, 4> weights) {
    for (int n = 0; n < count; ++n) {
        std::array<int, 4> live{};
        // An empty group must weigh 0, since TakeOne needs a card to take. The groups with a
        // weight must together hold at least `count` cards.
        for (int g = 0; g < 4; ++g) live[g] = decks[g].empty() ? 0 : weights[g];
        const int group = RandomUtils::RandomByWeight(std::span<const int>(live));
        Put(result, currentIndex++, TakeOne(decks[group]));
    }
    return currentIndex;
}

int ShuffleUtils::FillCard(std::vector<int>& result, int currentIndex, int count,
                           std::span<std::vector<int>> decks) {
    std::vector<int> weights(decks.size());
    for (int n = 0; n < count; ++n) {
        for (std::size_t g = 0; g < decks.size(); ++g) weights[g] = static_cast<int>(decks[g].size());
        const int group = RandomUtils::RandomByWeight(std::span<const int>(weights));
        Put(result, currentIndex++, TakeOne(decks[group]));
    }
    return currentIndex;
}

}  // namespace pk
