/*
 * Keeps one shared tally in which each finished match raises one side's count until NewGame zeroes
 * both.
 */
#include "model/MatchInfoManager.h"

namespace pk {

MatchInfoManager& MatchInfoManager::Instance() {
    static MatchInfoManager manager;
    return manager;
}

void MatchInfoManager::OnGameEnd(bool playerWin) {
    ++(playerWin ? playerWinCount : opponentWinCount);
}

void MatchInfoManager::NewGame() {
    playerWinCount = opponentWinCount = 0;
}

}  // namespace pk
