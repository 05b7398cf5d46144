#pragma once
// The working sets of the four seats of a match.

#include <array>
#include <memory>

#include "model/PlayerCards.h"

namespace pk {

class AllPlayerCards {
  public:
    explicit AllPlayerCards(Game& game);
    PlayerCards& GetPlayerCards(Player player) { return *sets_[Index(player)]; }
    const PlayerCards& GetPlayerCards(Player player) const { return *sets_[Index(player)]; }
    void Init();
    void Clear();

  private:
    std::array<std::unique_ptr<PlayerCards>, 4> sets_;
};

}  // namespace pk
