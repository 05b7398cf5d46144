#pragma once
// What the lesson and its pointer need of the card table: its card views, seat panels, canvases,
// bid panel and scoreboard, and the clean-ups and starts of a match. The table scene's side is
// adapted to it where the lesson is wired; tests put a small table of their own behind it.

#include <functional>
#include <string>
#include <vector>

#include "model/Card.h"
#include "platform/core/Math.h"

namespace pk {

class BidUI;
class Game;
class GameCard;
class Node;
class Scoreboard;
class TableAvatar;

// The canvases the lesson lifts above its backdrop and puts back.
enum class LessonCanvas { Seat, SeatTablePanel, TableCards, HandCards };

class LessonTable {
  public:
    virtual ~LessonTable() = default;

    virtual Game* Match() = 0;
    virtual GameCard* GetGameCard(int cardId) = 0;
    // The 52 views in creation order; the first four are the dealer draw's cards.
    virtual const std::vector<GameCard*>& GameCards() = 0;
    virtual TableAvatar* SeatPanel(Player seat) = 0;
    virtual BidUI* Bids() = 0;
    virtual Scoreboard* Board() = 0;
    // The table's card panel, the parent of the table's cards.
    virtual Node* CardPanel() = 0;
    virtual Node* HandCardsRoot() = 0;
    // The layout's place of a seat's panel.
    virtual Vec3 SeatPosition(Player seat) = 0;

    // Plays one narrated step of the lesson on the table; the actions run once each, and one that
    // throws ends only itself.
    virtual void ShowRuleGuide(const std::string& text, std::function<void()> nextAction,
                               std::function<void()> showComplete, bool pauseGame, bool backBlack,
                               bool eventBlock) = 0;
    // Seat-indexed for Seat and SeatTablePanel; `seat` is ignored for the other two.
    virtual void SetCanvasLayer(LessonCanvas canvas, Player seat, const std::string& layer) = 0;

    virtual void EnablePlayableCards() = 0;
    virtual void DisableAllCards() = 0;
    // Lays the human's hand out: at once, or tweened on unscaled time.
    virtual void UpdatePlayerCardLayout(bool atOnce) = 0;
    virtual void UpdatePlayerBidScore(Player seat) = 0;
    virtual void ClearAllD() = 0;
    virtual void SetMenuButtonInteractable(bool on) = 0;
    virtual void HideGameAdBtn() = 0;
    // The skip button and the lesson's Next holder.
    virtual void ShowLessonButtons(bool show) = 0;

    virtual void RoundOverClear() = 0;
    virtual void GameOverClear() = 0;
    // A new ordinary match with the current match's settings.
    virtual void TryPlayGame() = 0;
    // A new lesson match: five rounds, bet 100, target 200, from a fresh dealer draw.
    virtual void NewLessonGame() = 0;
};

// The side menu as the lesson uses it: opened over the table with the pointer at its lesson
// button, and closed again.
class LessonMenu {
  public:
    virtual ~LessonMenu() = default;
    virtual void ShowGameMenu() = 0;
    virtual void Hide() = 0;
    virtual void AdjustSortingLayer(const std::string& layerName) = 0;
    virtual Node* GuideButton() const = 0;

    static LessonMenu* Registered() { return current_; }
    static void Register(LessonMenu* menu) { current_ = menu; }

  private:
    static inline LessonMenu* current_ = nullptr;
};

}  // namespace pk
