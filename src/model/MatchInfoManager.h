#pragma once
// The tally of matches won by the human and by the computer seats since the last match started
// from the home screen. A match played to its end counts, with its result.

namespace pk {

class MatchInfoManager {
  public:
    static MatchInfoManager& Instance();
    void OnGameEnd(bool playerWin);
    void NewGame();
    int GetPlayerWinCount() const { return playerWinCount; }
    int GetOpponentWinCount() const { return opponentWinCount; }

    int playerWinCount = 0;
    int opponentWinCount = 0;
};

}  // namespace pk
