#pragma once
// What a card view reports to the table scene. Drags are not reported.

#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class GameCard;

class IGameCardEventHandler {
  public:
    virtual ~IGameCardEventHandler() = default;
    // `card` was pressed and is now the held view (also raised by the drag follower).
    virtual void OnSelectChange(GameCard* card) = 0;
    // The finger left the held view; its state is final.
    virtual void OnUpWithDrag(GameCard* card) = 0;
    // A move of `card` towards the local position `target` has started; `tween` may be empty.
    virtual void OnCardMove(GameCard* card, Vec3 target, TweenHandle tween) = 0;
    // A trick move or a hand-fan tween of `card` has ended.
    virtual void OnMoveComplete(GameCard* card) = 0;
};

}  // namespace pk
