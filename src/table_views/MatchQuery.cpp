/*
 * Reads the current Game; without one, GuideGame is false but MatchOver is true.
 */
#include "table_views/MatchQuery.h"

#include "model/Game.h"

namespace pk {

bool MatchQuery::GuideGame() {
    const Game* game = Game::Instance();
    return game && game->isGuideGame;
}

bool MatchQuery::MatchOver() {
    const Game* game = Game::Instance();
    return !game || game->CancelToken().IsCancelled();
}

}  // namespace pk
