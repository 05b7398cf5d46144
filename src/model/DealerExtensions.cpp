/*
 * Finds a seat relative to another by steps modulo 4 and tells opponents by distance.
 */
#include "model/DealerExtensions.h"

#include <cstdlib>

namespace pk {

Player DealerExtensions::OtherPlayer(Player self, OtherPlayerType type) {
    switch (type) {
        case OtherPlayerType::Up:
            return Pre(self);
        case OtherPlayerType::Down:
            return Next(self);
        case OtherPlayerType::Partner:
            // From seat 3, Up is 0, Down is 2 and Partner is 1.
            return Seat((Index(self) + 2) % 4);
        case OtherPlayerType::Self:
            return self;
    }
    return self;
}

bool DealerExtensions::IsEnemy(Player a, Player b) {
    // Only the pairs 0 and 2, and 1 and 3, lie two apart.
    return std::abs(Index(a) - Index(b)) != 2;
}

}  // namespace pk
