/*
 * Sets up and clears away the small world in which the card and table views are tested. SetUp
 * creates the model, the canvas and its two panels, installs the fake scene as the shared
 * ICardTableScene and resets the static state of GameCard. A test then uses View to put cards into
 * hands, Lead to lay a card on the trick and Turn to choose the step and the seat. ScreenOf and At
 * turn a view's place into a pointer event for its handlers. What the views report back is kept in
 * FakeTableScene's counters and lists, which the tests read directly.
 */
#pragma once
// A table on an overlay canvas (one design unit per pixel at 1920 x 1080): a hand panel and a table
// panel, a match model with hands written as text ("hA", "s10"), and a fake table scene that
// records what the card views report and ask for.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/WorldFixture.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/scene/Canvas.h"
#include "platform/storage/KeyValueStore.h"
#include "table_views/GameCard.h"
#include "table_views/GameCardLayout.h"
#include "table_views/GameLayoutResolve.h"
#include "table_views/ICardTableScene.h"
#include "table_views/IGameCardEventHandler.h"
#include "table_views/IGameSceneDataProvider.h"

namespace pk::test {

// The id is the rank plus 13 per suit, in the order h, c, d, s: "hA" is 1, "s10" is 10 + 39 = 49
// and "sK" is 52. The text must start with one of these letters; a rank that is neither A, J, Q, K
// nor a number makes stoi throw.
inline int CardIdOf(std::string_view text) {
    const int suit = static_cast<int>(std::string_view("hcds").find(text[0]));
    const std::string_view rank = text.substr(1);
    const int r = rank == "A"   ? 1
                  : rank == "J" ? 11
                  : rank == "Q" ? 12
                  : rank == "K" ? 13
                                : std::stoi(std::string(rank));
    return r + 13 * suit;
}

// Tests set the flags to choose what the lesson is pointing at and read the counters to see what
// was shown again.
class FakeGuidance : public ICardGuidance {
  public:
    bool GuideSpadeAttacking() const override { return spadeAttacking; }
    bool GuideMinDefending() const override { return minDefending; }
    void GuideSpadeAttack() override { ++spadeAttackShown; }
    // Returns whether the pointer has its row; false lets a press through, though the call is
    // counted either way.
    bool GuideMinDefend() override {
        ++minDefendShown;
        return minDefendRow;
    }
    void HideGuide() override { ++hidden; }
    void OnSelectBid() override { ++selectBidShown; }
    void OnConfirmBid() override { ++confirmBidShown; }

    bool spadeAttacking = false, minDefending = false, minDefendRow = true;
    int spadeAttackShown = 0, minDefendShown = 0, hidden = 0, selectBidShown = 0, confirmBidShown = 0;
};

class FakeTableScene : public ICardTableScene, public IGameSceneDataProvider, public IGameCardEventHandler {
  public:
    void ShowHint(const std::string& text) override { hints.push_back(text); }
    SequenceHandle PlayerCardTween() const override { return handFan; }
    CardPtr GuideTargetCard() const override { return target; }
    ICardGuidance* Guidance() override { return &guidance; }
    void AllCardsHideHint() override { ++hintsCleared; }
    Node* SpadeBrokenCardParent() override { return tablePanel; }
    const GameLayoutResolve* LayoutResolve() const override { return &layout; }
    bool InGame() const override { return inGame; }
    void StopIdleHint() override { idleHintStopped = true; }
    void UpdatePlayerBidScore(Player seat) override { updatedSeats.push_back(seat); }
    TableAvatar* SeatPanel(Player seat) override { return seats[Index(seat)]; }
    // Matches by id, so another Card object with the same id finds its view too. Views without a
    // card are skipped, the first match wins, and null means that no view shows the card.
    GameCard* GetGameCard(const Card& card) override {
        for (GameCard* view : views)
            if (view->card && view->card->Id() == card.Id()) return view;
        return nullptr;
    }
    void RestoreHandCanvas() override { ++handCanvasRestored; }
    Node* GetTableCardPanel() override { return tablePanel; }
    Node* GetPlayerCardPanel() override { return handPanel; }

    void OnSelectChange(GameCard*) override { ++selectChanges; }
    // Stores the state at the moment of release; keeping the view instead would show whatever
    // state it has later. Taps arrive here as well as drags.
    void OnUpWithDrag(GameCard* card) override { released.push_back(card->state); }
    void OnCardMove(GameCard*, Vec3, TweenHandle) override { ++moves; }
    void OnMoveComplete(GameCard*) override { ++moveCompletes; }

    Node* tablePanel = nullptr;
    Node* handPanel = nullptr;
    SequenceHandle handFan;
    CardPtr target;
    FakeGuidance guidance;
    GameLayoutResolve layout;
    bool inGame = true, idleHintStopped = false;
    std::vector<Player> updatedSeats;
    std::array<TableAvatar*, 4> seats{};
    // Not owned. A view stays listed after Show(false), so with the same card built twice the
    // earlier view is the one found.
    std::vector<GameCard*> views;
    int handCanvasRestored = 0;
    std::vector<std::string> hints;
    std::vector<GameCardState> released;
    int hintsCleared = 0, selectChanges = 0, moves = 0, moveCompletes = 0;
};

class TableTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A new store for each test, so that settings written by one test are not read by the
        // next.
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        game = std::make_unique<Game>();
        game->NewGame();
        Node& root = scene->AddRoot("Table");
        root.AddComponent<CanvasScaler>();
        root.AddComponent<Canvas>();
        table.tablePanel = &root.AddChild("tablePanel");
        table.handPanel = &root.AddChild("handPanel");
        for (Node* panel : {table.tablePanel, table.handPanel}) {
            // Anchored to opposite corners with no offsets, the panels fill the canvas and follow
            // the window when a test changes its size.
            panel->SetAnchors({0, 0}, {1, 1});
            panel->SetOffsets({0, 0}, {0, 0});
        }
        ICardTableScene::SetInstance(&table);
        // These four are static and outlive a test, so they are put back by hand.
        GameCard::selecting.Reset();
        GameCard::playPos.reset();
        GameCard::quickPlay = false;
        GameCard::waitHintIndex = 0;
        Frames(1);
    }
    void TearDown() override {
        // The fake is a member of the fixture, so the shared pointer to it is cleared before the
        // fixture goes.
        ICardTableScene::SetInstance(nullptr);
        GameCard::selecting.Reset();
        game.reset();
        WorldTest::TearDown();
    }

    // A shown card view in the hand panel, bound to a card of `seat`'s hand.
    GameCard& View(const char* text, Player seat = Player::Player) {
        GameCard& view = GameCardLayout::Build(*table.handPanel);
        view.sceneDataProvider = &table;
        view.AddCardEvtHandler(&table);
        CardPtr card = Card::Make(CardIdOf(text));
        // The card enters the hand before it is bound, so the view meets a card that already has
        // its owner.
        card->MoveTo(&game->playerCards[Index(seat)]);
        card->faceUp = seat == Player::Player;
        view.Bind(card);
        view.UpdateSprite();
        view.Show(true);
        table.views.push_back(&view);
        // Refilled after each added card, so that it matches the hands as they now stand.
        game->allPlayerCards->Clear();
        game->allPlayerCards->Init();
        return view;
    }

    // `seat` leads the trick with `text` (a card from nowhere's hand).
    void Lead(Player seat, const char* text) {
        CardPtr card = Card::Make(CardIdOf(text));
        game->trickBeginner = seat;
        GameRuleCommon::currentSuit = card->suit();
        game->DiscardCardOfSuitOnHand(*card);
        game->LandOnTrick(seat, card);
    }
    // Writes the two fields directly; none of the game's own transitions run.
    void Turn(Game::GameStep step, Player seat) {
        game->gameStep = step;
        game->currentTurn = seat;
    }

    // Screen pixels of a point of the hand panel.
    Vec2 ScreenOf(const GameCard& view) const {
        // An overlay canvas has no camera, hence the null.
        return RectUtility::WorldToScreenPoint(nullptr, view.GetNode().WorldPosition());
    }
    static PointerEvent At(Vec2 position) {
        PointerEvent event;
        event.position = position;
        return event;
    }

    std::unique_ptr<Game> game;
    FakeTableScene table;
};

}  // namespace pk::test
