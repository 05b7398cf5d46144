#pragma once
// The two boosts of the table. Undo takes back the human's last play and everything after it so
// that he plays that trick again (before the first trick is collected it takes back his bid); the
// card record opens the board of played cards. Each use spends a charge; at none a tap offers a
// rewarded ad that refills the counter.

#include <vector>

#include "model/Card.h"
#include "model/MatchScheduler.h"
#include "platform/async/Routines.h"

namespace pk {

class SingleGameScene;

class UndoBoost {
  public:
    static constexpr double kUndoStep = 0.1;
    static constexpr double kLeaderPause = 0.3;
    static constexpr double kTrickPause = 0.6;
    static constexpr float kTrickMove = 0.3f;
    static constexpr float kHistoryMove = 0.5f;
    static constexpr int kRefill = 3;
    static constexpr double kBoardRefillPause = 0.8;

    explicit UndoBoost(SingleGameScene& scene) : scene_(scene) {}

    void OnUndoBtnClick();
    void OnNoteBoardBtnClick();
    void UseNoteBoard();
    // Starts the undo; false when it is not the human's open play turn.
    bool Undo();
    bool Running() const { return running_; }
    // The match ended: an undo under way stops where it is.
    void Abort();

    // The void marks as the plays still on record show them: the round's collected tricks and the
    // cards on the table.
    static void RecomputeVoids(class Game& game);

  private:
    Task TakeBack(MatchToken token);
    void TakeBackTrickCard(Player seat);
    void UndoHistory();
    void ResetBids();
    void Resume();
    void ReturnToHand(const CardPtr& card, Player seat);
    void ReturnToTable(const CardPtr& card, Player seat, Player leader);
    void TintTrick(Player leader);

    SingleGameScene& scene_;
    RoutineHandle routine_;
    bool running_ = false;
};

}  // namespace pk
