#pragma once
// The card table: the one component that runs a match on screen. It lives for the whole run next
// to the home screen and is shown and hidden, never rebuilt. It owns the match model, the 52 card
// views with the lookup from model card to view, the bot seats' table side and the layout, and it
// answers every step change of the model. The work is split by concern:
//   TableSteps    the step handler: who acts next, trick collection, redeal, the early end by nine
//   MatchStart    starting, replaying and resuming a match, each round's start
//   TableDeal     binding the views to a round, the deal and the turning of the human's hand
//   PlayerHand    the human's fan, touches, plays, the time-out and the settings that change them
//   RoundScoring  scoring a round, the score dialog, the match end and what follows it
//   UndoBoost     the undo and card-record boosts
//   TutorialHooks what a lesson table shows or hides, the lesson's steps and the skip
//   DealerDrawView the dealer draw's cards on the table
// This class keeps the state they share and what the card views ask of the table; each role that
// the model, the bots and the card views call it registers with the part that does the work:
//   the round's flow (MatchTable)      MatchStart
//   the dealer draw (DealerDrawTable)  DealerDrawView
//   the bots (BotTable)                TableSteps
//   the card views' events             PlayerHand

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"
#include "model/Game.h"
#include "model/MatchScheduler.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "table_views/GameLayoutResolve.h"
#include "table_views/ICardTableScene.h"
#include "table_views/IGameSceneDataProvider.h"

namespace pk {

class Bot;
class CountDownView;
class DealerDrawView;
class FirstCardPanel;
class GameCard;
class GameGuidance;
class GameHint;
class Image;
class GameRuleGuide;
class MatchStart;
class PlayerHand;
class RoundScoring;
class SingleGameSceneUI;
class TableAvatar;
class TableDeal;
class TablePointAnchor;
class TableSteps;
class TutorialHooks;
class UndoBoost;

class SingleGameScene : public GameBehaviour,
                        public ICardTableScene,
                        public IGameSceneDataProvider,
                        public MatchScheduler {
  public:
    static SingleGameScene* Instance() { return instance_; }

    SingleGameScene();
    ~SingleGameScene() override;

    // ---- scene data, set by TableSceneLayout
    Weak<Node> cardPanel, playerCardPanel, playerCardPanelPlaceHolder, spadeBrokenCardParent;
    Weak<Node> settlementPanelRtf, onHandCardsCanvas, onTableCardsCanvas;
    // The mark on the felt, one picture for each game mode.
    Weak<Image> tableLogo;
    std::vector<Sprite> LogoSprites;
    std::array<Weak<Node>, 4> playerAvatarCanvas;
    SingleGameSceneUI* singleGameSceneUI = nullptr;
    Weak<GameHint> gameHint;
    Weak<FirstCardPanel> firstCardPanel;
    Weak<TablePointAnchor> tablePointAnchor;
    SingleGameLayoutInfo layoutInfor;

    // ---- state
    Game* game = nullptr;
    std::array<Bot, 3>* bots = nullptr;
    std::vector<GameCard*> gameCards;
    std::unordered_map<int, GameCard*> cardToGameCard;  // by card id: equal cards share a view
    std::unique_ptr<GameLayoutResolve> layoutResolve;
    float hintOut = -1;
    bool isInGame = false;
    bool isNearTime = false;
    static constexpr float bidYPos = 70;
    CardPtr guideTargetCard;
    GameCard* selectingGameCard = nullptr;
    SequenceHandle playerCardTween;
    // Shows the home screen when no match-end screens are registered to do it.
    std::function<void()> showHome;
    // Where the hand canvas rests; the redeal slides it down and back.
    Vec3 handCanvasRest{0, 0, 0};

    // ---- the parts
    TableSteps& Steps() { return *steps_; }
    MatchStart& Start() { return *start_; }
    TableDeal& DealPart() { return *deal_; }
    PlayerHand& Hand() { return *hand_; }
    RoundScoring& Scoring() { return *scoring_; }
    UndoBoost& Boosts() { return *undo_; }
    TutorialHooks& Tutorial() { return *tutorial_; }
    DealerDrawView& DrawView() { return *draw_; }

    // ---- showing and hiding
    void Show();
    void Hide();
    bool Showing() const;

    // ---- entry points of the other screens
    void NewGame(Game::GameMode gameMode, Game::NorvaneMode norvaneMode, int bet, int targetPoint,
                 int unlockLevel, int maxMultiple, bool isGuideGame, bool resizeTableDirect);
    void LoadGame();
    void NewTestGame(Game::NorvaneMode norvaneMode, int targetPoint, const std::array<int, 52>& cards);
    void ReplayGame();
    void TryPlayGame();
    void TryExitGame();
    void OnPlayerAvatarClick();
    // Ends the match on the table: stops all of it that moves or waits, ends the model's match,
    // refreshes the seat panels and hides the bid panel and the hint. The round's cards stay as
    // they are; ClearMatch clears the round first.
    void GameOverClear();
    void RoundOverClear();
    // The table's clean-up when the player leaves a match by the menu or the lesson's end.
    void ClearMatch();

    // ---- small table operations
    GameCard* GetGameCard(const Card& card) override;
    GameCard* GetGameCardById(int id);
    // The views of the cards, in their order; a card without a view is left out.
    std::vector<GameCard*> GetGameCards(const CardList& cards);
    CountDownView* CountDown() const;
    // Where a seat's card lies in the trick: the HUD's slot, else the layout's.
    Vec3 TrickSlot(Player seat) const;
    void SetCountDownActive(bool active);
    // The half-time warning ends with the turn it warned of: its clip stops and the flag clears.
    void EndTimerWarning();
    bool CheckGamePlayable() const;
    void UpdatePlayerBidScore(Player seat) override;
    void ShowD(Player seat);
    void ClearAllD();
    void CheckPlayerCards() const;
    TableAvatar* Avatar(Player seat) const;
    void AllCardsHideHint() override;
    void AllCardsHideSuit();
    void AllCardsShowCG();
    void UpdateLights();
    // Blocks or releases every touch of the table (the menu and the dialogs stay reachable).
    static void BlockInput(bool block);
    // Runs `work` after `seconds`, bound to the running match: it never runs once the match is over.
    void Later(double seconds, WaitClock clock, std::function<void()> work);
    // Raises the step event after the model's step was set directly.
    void RaiseStep();
    // The hand canvas back at its rest (the redeal slides it) and on the table's sorting layer (the
    // lesson lifts it).
    void RestoreHandCanvas() override;

    // ---- ICardTableScene
    void ShowHint(const std::string& text) override;
    SequenceHandle PlayerCardTween() const override { return playerCardTween; }
    CardPtr GuideTargetCard() const override { return guideTargetCard; }
    ICardGuidance* Guidance() override;
    Node* SpadeBrokenCardParent() override { return spadeBrokenCardParent.Get(); }
    const GameLayoutResolve* LayoutResolve() const override { return layoutResolve.get(); }
    bool InGame() const override { return isInGame; }
    void StopIdleHint() override { hintOut = -1; }
    TableAvatar* SeatPanel(Player seat) override { return Avatar(seat); }

    // ---- IGameSceneDataProvider
    Node* GetTableCardPanel() override { return cardPanel.Get(); }
    Node* GetPlayerCardPanel() override { return playerCardPanel.Get(); }

    // ---- MatchScheduler
    void After(double seconds, WaitClock clock, MatchToken token, std::function<void()> work) override;

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnRemove() override;

  private:
    void BuildContent();
    void RandomMale();
    void PlaceHint(GameHint& hint, const std::string& text) const;
    void KeepHintClearOfSeats(GameHint& hint, const std::string& text) const;
    void BindButtons();
    void OnSettingCountDownEvt(const SettingCountDownEvt&);
    void OnScreenResized();
    void EndMatchMotion();

    static inline SingleGameScene* instance_ = nullptr;
    std::unique_ptr<Game> owned_;
    std::unique_ptr<TableSteps> steps_;
    std::unique_ptr<MatchStart> start_;
    std::unique_ptr<TableDeal> deal_;
    std::unique_ptr<PlayerHand> hand_;
    std::unique_ptr<RoundScoring> scoring_;
    std::unique_ptr<UndoBoost> undo_;
    std::unique_ptr<TutorialHooks> tutorial_;
    std::unique_ptr<DealerDrawView> draw_;
};

}  // namespace pk
