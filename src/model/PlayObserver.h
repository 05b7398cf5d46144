#pragma once
// Told of each card as it leaves a hand for the trick, before the model changes anything. One
// observer at a time, across matches and new starts: the driver checks every play against the
// rules with it.

#include "model/Card.h"

namespace pk {

class Game;

class PlayObserver {
  public:
    virtual ~PlayObserver() = default;
    virtual void OnPlay(Game& game, Player seat, const CardPtr& card) = 0;
};

}  // namespace pk
