#pragma once
// Questions about the running round that the condition tasks ask: zero bids, the place in the
// trick, and who still needs tricks. They read the model and change nothing.

#include <vector>

#include "model/Card.h"

namespace pk {

class SpadeGame {
  public:
    static bool IsSelfNil(Player player);
    static bool IsSelfOnlyNil(Player player);
    static bool IsSelfTeamNil(Player player) { return IsSelfNil(player); }
    static bool IsSelfTeamOnlyNil(Player player) { return IsSelfOnlyNil(player); }
    static bool IsEnemyNil(Player player);
    static bool IsEnemyOnlyNil(Player player);
    static std::vector<Player> GetNilEnemy(Player player);
    static bool IsPartnerNil(Player) { return false; }
    static bool IsPartnerOnlyNil(Player) { return false; }
    // 1 for the trick's leader, then 2, 3, 4 in playing order.
    static int GetSelfPosition(Player player);
    static bool SelfTeamBidDoing(Player player);
    static bool EnemyTeamBidDoing(Player player);
    // The three other seats in the order Up, Down, Partner.
    static std::array<Player, 3> Others(Player player);
};

}  // namespace pk
