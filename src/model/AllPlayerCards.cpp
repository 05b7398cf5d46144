/*
 * Builds one working set per seat at construction, which lets the getters dereference unchecked,
 * and passes Init and Clear on to the sets, the human's first.
 */
#include "model/AllPlayerCards.h"

namespace pk {

AllPlayerCards::AllPlayerCards(Game& game) {
    for (Player p : kSeats) sets_[Index(p)] = std::make_unique<PlayerCards>(game, p);
}

void AllPlayerCards::Init() {
    for (Player p : {Player::Player, Player::Opponent1, Player::Opponent2, Player::Opponent3})
        GetPlayerCards(p).Init();
}

void AllPlayerCards::Clear() {
    for (Player p : {Player::Player, Player::Opponent1, Player::Opponent2, Player::Opponent3})
        GetPlayerCards(p).Clear();
}

}  // namespace pk
