#pragma once
// What the card views and the drag follower need of the table scene and of the lesson's pointer.
// The table scene implements the first and registers itself, and hands out the lesson's pointer
// (`Guidance`) while one is registered; the views read "none" until then.

#include <string>

#include "model/Card.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class GameCard;
class GameLayoutResolve;
class Node;
class TableAvatar;

// The pointer lesson of the scripted deal, as the card views see it.
class ICardGuidance {
  public:
    virtual ~ICardGuidance() = default;
    // A pointer is up: only the pointed card may be played.
    virtual bool GuideSpadeAttacking() const = 0;
    virtual bool GuideMinDefending() const = 0;
    // Shows the spade-attack pointer again.
    virtual void GuideSpadeAttack() = 0;
    // Shows the minimum-defence pointer again; false when the lesson has no such row.
    virtual bool GuideMinDefend() = 0;
    virtual void HideGuide() = 0;
    // The pointers of the bid lesson: at the tutorial's bid, then at the confirm button.
    virtual void OnSelectBid() = 0;
    virtual void OnConfirmBid() = 0;
};

class ICardTableScene {
  public:
    virtual ~ICardTableScene() = default;

    static ICardTableScene* Instance() { return instance_; }
    static void SetInstance(ICardTableScene* scene) { instance_ = scene; }

    // The hint banner for 2 s.
    virtual void ShowHint(const std::string& text) = 0;
    // The running hand-fan sequence, or an empty handle.
    virtual SequenceHandle PlayerCardTween() const = 0;
    // The card the lesson points at, or none.
    virtual CardPtr GuideTargetCard() const = 0;
    virtual ICardGuidance* Guidance() = 0;
    // Takes the last-played highlight off every card view.
    virtual void AllCardsHideHint() = 0;
    // The panel the lesson's trick cards lie in.
    virtual Node* SpadeBrokenCardParent() = 0;
    // The resolver of the current match, or nullptr before the first.
    virtual const GameLayoutResolve* LayoutResolve() const = 0;

    // ---- what the bid panel asks
    // A match is running at the table.
    virtual bool InGame() const = 0;
    // Switches off the reminder that comes after 10 s without a move.
    virtual void StopIdleHint() = 0;
    // Refreshes the seat's panel and the scoreboard after its bid or a trick.
    virtual void UpdatePlayerBidScore(Player seat) = 0;
    virtual TableAvatar* SeatPanel(Player seat) = 0;
    virtual GameCard* GetGameCard(const Card& card) = 0;
    // Puts the hand's canvas back at its rest (the redeal slides it) and on the table's sorting
    // layer (the lesson lifts it).
    virtual void RestoreHandCanvas() = 0;

  private:
    static inline ICardTableScene* instance_ = nullptr;
};

// True when the scripted deal's pointer is up and `card` is not the one it points at.
bool GuideBlocksCard(const Card& card);

}  // namespace pk
