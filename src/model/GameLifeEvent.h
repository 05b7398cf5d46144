#pragma once
// Books an abandoned round and match (the player left the table, or skipped the lesson) into the
// profile's counters and the statistics record, both as lost. Rounds and matches played to their
// end are booked by the scoring.

#include "foundation/base/ObjectDependGame.h"

namespace pk {

class Game;

class GameLifeEvent : public ObjectDependGame {
  public:
    static GameLifeEvent& Instance();

    // The running round, not won.
    void OnRoundEnd();
    // The match; a missing match model books nothing.
    void OnGameEnd(Game* game, bool playerWin);
    // What both callers do: the round when one is in play (not while bidding or finished), then
    // the match, both lost. Before the match is cleared, which resets its step.
    void Abandon(Game* game);
};

}  // namespace pk
