#pragma once
// The seats the arena can put at the table: the game's tree, and the greedy and random yardsticks.

#include <string>

#include "model/Card.h"
#include "model/Game.h"

namespace pk::arena {

enum class SeatKind { Tree, Greedy, Random };

bool ParseSeatKind(const std::string& text, SeatKind& kind);

// Greedy orders cards by (is a spade, rank with the ace high, suit number). Following, it plays
// its lowest legal card; leading, the lowest of its cards that are the top unplayed card of their
// suit, and without one its lowest card.
CardPtr GreedyCard(Game& game, Player seat);
CardPtr RandomCard(Game& game, Player seat);

}  // namespace pk::arena
