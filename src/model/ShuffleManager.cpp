/*
 * Builds the board for a deal: takes a hand from the strategy, spreads it over every fourth entry,
 * shuffles the rest, and repeats with a new hand until all four groups pass the check. The
 * returned reference is the manager's own array, which the next shuffle overwrites.
 */
#include "model/ShuffleManager.h"

#include <algorithm>

#include "foundation/RandomUtils.h"
#include "foundation/Singleton.h"
#include "model/Card.h"
#include "model/Game.h"
#include "platform/core/Log.h"

namespace pk {

ShuffleManager& ShuffleManager::Instance() {
    return Singleton<ShuffleManager>::Instance();
}

void ShuffleManager::Reset() {
    for (int k = 0; k < 52; ++k) all[k] = k + 1;
}

void ShuffleManager::Swap(std::array<int, 52>& array, int index1, int index2) {
    if (index1 != index2) std::swap(array[index1], array[index2]);
}

void ShuffleManager::PlaceHand(const std::vector<int>& hand, int dealer) {
    const int a = (dealer + 1) % 4;
    Reset();
    for (int i = 0; i < 13; ++i) {
        // Searched anew each time because earlier swaps may have moved the id. The hand needs 13
        // different ids from 1 to 52; an unknown one would give index 52, past the end.
        const int at = static_cast<int>(std::find(all.begin(), all.end(), hand[i]) - all.begin());
        Swap(all, at, i);
    }
    for (int p = 13; p < 52; ++p) Swap(all, p, RandomUtils::Int(13, 52));
    // For dealer 0, a is 1 and the hand goes to entries 50, 46 and so on down to 2, which the
    // final reversal turns into 1, 5 up to 49. Going from the top down never displaces a hand card
    // still waiting to move.
    for (int k = 0; k < 13; ++k) Swap(all, 51 - a - 4 * k, 12 - k);
}

const std::array<int, 52>& ShuffleManager::Shuffle() {
    const int dealer = Game::Instance() ? Index(Game::Instance()->currentDealer) : 0;
    do {
        const std::vector<int> hand = shuffleStrategy.PlayerShuffle();
        if (log::Enabled(log::Level::Debug)) {
            std::string text;
            for (int id : hand) {
                Card card;
                card.Parse(id);
                text += fmt::format("{}{}  ", SuitName(card.suit()), card.rank());
            }
            log::Debug("[Shuffle]{}", text);
        }
        PlaceHand(hand, dealer);
    } while (IsNeedReshuffle());
    std::reverse(all.begin(), all.end());
    return all;
}

bool ShuffleManager::IsNeedReshuffle() const {
    return IsNeedReshuffle(all);
}

bool ShuffleManager::IsNeedReshuffle(const std::array<int, 52>& board) {
    // Reversing the board only renumbers these groups, so checking before it is enough. The ace
    // has rank 1 and does not count as a face card.
    for (int r = 0; r < 4; ++r) {
        bool spade = false;
        bool face = false;
        for (int p = r; p < 52; p += 4) {
            const int id = board[p];
            const int rank = id - 13 * ((id - 1) / 13);
            spade = spade || id >= 40;
            face = face || rank >= 11;
        }
        if (!spade || !face) {
            log::Debug("[Shuffle] ??????? isHaveSpades: {} isHaveBigThan10: {}", spade ? "True" : "False",
                       face ? "True" : "False");
            return true;
        }
    }
    return false;
}

}  // namespace pk
