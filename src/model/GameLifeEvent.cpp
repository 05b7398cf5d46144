/*
 * Books a match the player leaves as lost, going from Abandon to the round's counters and then the
 * match's. Profile counters live in GameData, while the statistics record is written only when a
 * game context exists.
 */
#include "model/GameLifeEvent.h"

#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "model/Game.h"
#include "model/MatchInfoManager.h"

namespace pk {

GameLifeEvent& GameLifeEvent::Instance() {
    static GameLifeEvent instance;
    return instance;
}

void GameLifeEvent::OnRoundEnd() {
    if (GameContext* context = gameContext()) context->AddRoundToStatistic();
    GameData& data = GameData::Instance();
    data.SetRoundCount(data.RoundCount() + 1);
    data.SetRoundWinStreak(0);
    data.SetRoundLoseStreak(data.RoundLoseStreak() + 1);
}

void GameLifeEvent::OnGameEnd(Game* game, bool playerWin) {
    if (!game) return;
    if (GameContext* context = gameContext()) context->AddGameToStastic(game, playerWin);
    MatchInfoManager::Instance().OnGameEnd(playerWin);
    GameData& data = GameData::Instance();
    data.SetGameCount(data.GameCount() + 1);
    // A win leaves both streaks untouched here.
    if (!playerWin) {
        data.SetWinStreak(0);
        data.SetLoseStreak(data.LoseStreak() + 1);
    }
}

void GameLifeEvent::Abandon(Game* game) {
    // The round must be booked while gameStep still tells whether one is in play.
    if (game && !game->OffGame()) OnRoundEnd();
    OnGameEnd(game, false);
}

}  // namespace pk
