/*
 * Answers round questions from two per-seat arrays of the Game singleton, the bids and the tricks
 * taken. The enemy questions run over all three other seats, the one across included, so nobody is
 * treated as an ally.
 */
#include "bots/SpadeGame.h"

#include <algorithm>

#include "model/DealerExtensions.h"
#include "model/Game.h"

namespace pk {
namespace {
const Game& G() {
    return *Game::Instance();
}
int Bid(Player p) {
    return G().bidValues[Index(p)];
}
int Tricks(Player p) {
    return G().gainValues[Index(p)];
}
}  // namespace

std::array<Player, 3> SpadeGame::Others(Player player) {
    return {DealerExtensions::OtherPlayer(player, OtherPlayerType::Up),
            DealerExtensions::OtherPlayer(player, OtherPlayerType::Down),
            DealerExtensions::OtherPlayer(player, OtherPlayerType::Partner)};
}

// True while a zero bid still holds; one trick taken ends it. IsSelfOnlyNil looks at the bid alone
// and stays true.
bool SpadeGame::IsSelfNil(Player player) {
    return Bid(player) == 0 && Tricks(player) == 0;
}
bool SpadeGame::IsSelfOnlyNil(Player player) {
    return Bid(player) == 0;
}

bool SpadeGame::IsEnemyNil(Player player) {
    auto others = Others(player);
    return std::any_of(others.begin(), others.end(), IsSelfNil);
}

bool SpadeGame::IsEnemyOnlyNil(Player player) {
    auto others = Others(player);
    return std::any_of(others.begin(), others.end(), IsSelfOnlyNil);
}

std::vector<Player> SpadeGame::GetNilEnemy(Player player) {
    std::vector<Player> nil;
    for (Player p : Others(player))
        if (IsSelfNil(p)) nil.push_back(p);
    return nil;
}

int SpadeGame::GetSelfPosition(Player player) {
    // Walks from the leader through three seats; a player not met by then must be the fourth.
    Player p = G().trickBeginner;
    for (int position = 1; position <= 3; ++position, p = DealerExtensions::Next(p))
        if (p == player) return position;
    return 4;
}

bool SpadeGame::SelfTeamBidDoing(Player player) {
    return !IsSelfNil(player) && Tricks(player) < Bid(player);
}

// Zero bidders are passed over, since they need no tricks.
bool SpadeGame::EnemyTeamBidDoing(Player player) {
    for (Player p : Others(player))
        if (Bid(p) != 0 && Tricks(p) < Bid(p)) return true;
    return false;
}

}  // namespace pk
