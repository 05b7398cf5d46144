#pragma once
// Seat arithmetic. Next is the seat that acts after: 3 -> 2 -> 1 -> 0 -> 3.

#include "model/Card.h"

namespace pk {

struct DealerExtensions {
    static Player Next(Player p) { return Seat((Index(p) + 3) % 4); }
    static Player Pre(Player p) { return Seat((Index(p) + 1) % 4); }
    static Player OtherPlayer(Player self, OtherPlayerType type);
    // True unless the seats face each other; a seat is its own enemy.
    static bool IsEnemy(Player a, Player b);
    static int Team(Player p) { return (Index(p) + 1) % 2; }
};

}  // namespace pk
