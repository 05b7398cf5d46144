#pragma once
// The human's side of the table: his hand as a fan on the arc, the touches the card views report,
// the play of a released card into the trick, the greying of the hand, the half-time warning and
// the time-out, and the settings that change the hand (left hand, click to play, the timer).
// Only a card in his hand can be played, and only between the opening of his turn by the step
// handler and the play (or the end of the turn).

#include <functional>

#include "foundation/Events.h"
#include "model/Card.h"
#include "table_views/IGameCardEventHandler.h"

namespace pk {

class GameCard;
class SingleGameScene;

class PlayerHand : public IGameCardEventHandler {
  public:
    explicit PlayerHand(SingleGameScene& scene) : scene_(scene) {}

    void UpdatePlayerCardLayout(std::function<void()> onComplete, bool dir, bool logPos);
    void SortPlayerCard(std::function<void()> onComplete);
    void ResolveLayout();
    void UpdateCardsLayout();
    void EnablePlayableCards();
    void DisableAllCards();
    void EnableAllCards();
    void PlayerCardsAllHideHint();

    // What the card views report: a press, a release, and a move that takes a card off the deal
    // pile, whose count then stands on the pile's new top.
    void OnSelectChange(GameCard* src) override;
    void OnUpWithDrag(GameCard* src) override { HandleFingerUp(src, true); }
    void OnCardMove(GameCard* card, Vec3 target, TweenHandle tween) override;
    void OnMoveComplete(GameCard*) override {}

    void HandleFingerUp(GameCard* src, bool drag);
    void PlayerDiscardCard(const CardPtr& card);
    void OnOverTime();
    void OnNearlyOverTime();
    void OnLeftHandEvt(const LeftHandEvt&);
    void OnClickToPlayEvt(const ClickToPlayEvt&);

    // The step handler opened the human's play turn; any later step or a play closes it.
    void OpenTurn() { turnOpen_ = true; }
    void EndTurn() { turnOpen_ = false; }
    bool TurnOpen() const { return turnOpen_; }

  private:
    bool CanPlay(const GameCard* src) const;
    // The model's side of a play: hand, unplayed ranks, working set, void mark, played flag.
    void TakeCard(GameCard& view);
    void Land(const CardPtr& card);
    void CopyAnchors(bool withSeats);

    SingleGameScene& scene_;
    bool turnOpen_ = false;
};

}  // namespace pk
