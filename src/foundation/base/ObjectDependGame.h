#pragma once
// Base of plain game-wide objects (the bookkeepers of a match's end, the level owner) that reach
// the application context, as components do through GameBehaviour. It holds no state.

namespace pk {

class GameContext;

class ObjectDependGame {
  public:
    virtual ~ObjectDependGame() = default;

    // The registered application context; none before it starts and once it is gone.
    GameContext* gameContext() const;
};

}  // namespace pk
