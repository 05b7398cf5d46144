/*
 * Asks GameContext for its instance at each call and caches nothing.
 */
#include "foundation/base/ObjectDependGame.h"

#include "foundation/GameContext.h"

namespace pk {

GameContext* ObjectDependGame::gameContext() const {
    return GameContext::Instance();
}

}  // namespace pk
