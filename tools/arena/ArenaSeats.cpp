/*
 * Turns seat names into kinds and picks cards for the two simple players, reading the game but
 * changing nothing in it. Both take their legal cards from GameRuleCommon and need at least one.
 */
#include "ArenaSeats.h"

#include <algorithm>
#include <tuple>

#include "model/GameRuleCommon.h"
#include "platform/core/Random.h"

namespace pk::arena {

// On an unknown name kind keeps its old value, so callers must look at the result.
bool ParseSeatKind(const std::string& text, SeatKind& kind) {
    if (text == "tree") return kind = SeatKind::Tree, true;
    if (text == "greedy") return kind = SeatKind::Greedy, true;
    if (text == "random") return kind = SeatKind::Random, true;
    return false;
}

namespace {
// False sorts before true, so the king of hearts ranks below the two of spades.
auto GreedyKey(const CardPtr& c) {
    return std::tuple(c->IsSpade(), AceHigh(c->rank()), Index(c->suit()));
}

CardPtr Lowest(const CardList& cards) {
    return *std::min_element(cards.begin(), cards.end(),
                             [](const CardPtr& a, const CardPtr& b) { return GreedyKey(a) < GreedyKey(b); });
}
}  // namespace

CardPtr GreedyCard(Game& game, Player seat) {
    const CardList& hand = game.playerCards[Index(seat)];
    if (seat != game.trickBeginner) return Lowest(GameRuleCommon::CardPlayable(game, seat));
    CardList tops;
    for (const CardPtr& c : hand) {
        // The front of each suit's list is taken as its highest unplayed rank.
        const auto& unplayed = game.cardsOnHand[Index(c->suit())];
        if (!unplayed.empty() && unplayed.front() == c->rank()) tops.push_back(c);
    }
    return Lowest(tops.empty() ? hand : tops);
}

CardPtr RandomCard(Game& game, Player seat) {
    const CardList legal = GameRuleCommon::CardPlayable(game, seat);
    return legal[Random::Below(static_cast<int>(legal.size()))];
}

}  // namespace pk::arena
