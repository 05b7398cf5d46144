#pragma once
// From a round's last trick to the next round or the match's end: the round's scores and
// statistics, its analytics, the autosave and the score dialog; after the last round the bots'
// win streaks, the saved match cleared in the save that books the match (experience, levels, the
// coins owed), and the result dialog, which pays what is owed. From there a replay or the way home.

#include <functional>
#include <string>

namespace pk {

class SingleGameScene;

class RoundScoring {
  public:
    explicit RoundScoring(SingleGameScene& scene) : scene_(scene) {}

    void CalculateScore();
    void ShowScoreDialog();
    bool CheckGameEnd() const;
    void ShowFinishDialog(bool playerWin);
    void OnContinueClick();
    void OnExitClick();
    void TryPlayGame();
    void TryExitGame();
    void OnNextGameBtnClick();
    void ResizeTable(std::function<void()> onComplete);

    // The digits of the round's bids as the analytics report them: human first, then seats 0-2.
    static std::string BidText();

  private:
    void OnScoreDialogContinue();
    void SendRoundOverEvent();
    void SendGameOverEvent();
    void LevelStepOr(std::function<void()> otherwise);

    SingleGameScene& scene_;
};

}  // namespace pk
