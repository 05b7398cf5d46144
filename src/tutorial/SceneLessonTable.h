#pragma once
// The card table as the lesson sees it: the table scene's views, panels and canvases, and its
// clean-ups and starts of a match.

#include <vector>

#include "tutorial/LessonTable.h"

namespace pk {

class SingleGameScene;

class SceneLessonTable : public LessonTable {
  public:
    explicit SceneLessonTable(SingleGameScene& scene);
    // The bid panel above the lesson's input block, and the skip button above the pointer too.
    void LiftControls(int skipOrder);

    Game* Match() override;
    GameCard* GetGameCard(int cardId) override;
    const std::vector<GameCard*>& GameCards() override;
    TableAvatar* SeatPanel(Player seat) override;
    BidUI* Bids() override;
    Scoreboard* Board() override;
    Node* CardPanel() override;
    Node* HandCardsRoot() override;
    Vec3 SeatPosition(Player seat) override;
    void ShowRuleGuide(const std::string& text, std::function<void()> nextAction,
                       std::function<void()> showComplete, bool pauseGame, bool backBlack,
                       bool eventBlock) override;
    void SetCanvasLayer(LessonCanvas canvas, Player seat, const std::string& layer) override;
    void EnablePlayableCards() override;
    void DisableAllCards() override;
    void UpdatePlayerCardLayout(bool atOnce) override;
    void UpdatePlayerBidScore(Player seat) override;
    void ClearAllD() override;
    void SetMenuButtonInteractable(bool on) override;
    void HideGameAdBtn() override;
    void ShowLessonButtons(bool show) override;
    void RoundOverClear() override;
    void GameOverClear() override;
    void TryPlayGame() override;
    void NewLessonGame() override;

  private:
    SingleGameScene& scene_;
};

}  // namespace pk
