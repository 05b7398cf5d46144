/*
 * Joins a match model, the rule lesson and a recording table so that the tutorial can be tested
 * without the table's real views. SetUp makes a data folder current, starts a game, builds the
 * lesson's nodes and links the parts both ways: the lesson asks the table, and the table hands
 * each guide text back to the lesson. Tests then write the match's fields directly and read what
 * the table recorded. DealTutorial has to come before PlayPinned, which takes its cards out of the
 * hands dealt there.
 */
#pragma once
// The lesson on a bare table: the match model dealt the fixed deal, a scheduler on the world's
// frames, the lesson's real nodes, and a table that records what the lesson asks of it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/WorldFixture.h"
#include "foundation/data/PropertiesData.h"
#include "model/DealerDraw.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "model/MatchScheduler.h"
#include "platform/ScratchFolder.h"
#include "platform/async/Routines.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "tutorial/LessonLayer.h"
#include "tutorial/LessonTable.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"
#include "tutorial/TutorialDeal.h"

namespace pk::test {

// Match waits on the world's clocks, as the table runs them.
class FrameScheduler : public MatchScheduler {
  public:
    void After(double seconds, WaitClock clock, MatchToken token, std::function<void()> work) override {
        // A scaled wait stands still while the time scale is 0, and a real one runs on. The work
        // is moved into the callback, so it lives until the wait ends.
        Routines::CallAfter(
            owner, static_cast<float>(seconds),
            [token, work = std::move(work)] {
                // The token is asked when the wait ends, not when it starts, so a match cancelled
                // in between drops its work.
                if (!token.IsCancelled()) work();
            },
            clock == WaitClock::Scaled ? TimeBase::Scaled : TimeBase::Real);
    }
    Lifetime owner;
};

// Answers for a table with no views: cards, seat panels and bid display are null, and seat
// positions are zero. Requests that a test wants to check are counted or stored instead of carried
// out.
class FakeLessonTable : public LessonTable {
  public:
    Game* Match() override { return game; }
    GameCard* GetGameCard(int) override { return nullptr; }
    // Handed out by reference, so the list has to be a member and cannot be a temporary.
    const std::vector<GameCard*>& GameCards() override { return views; }
    TableAvatar* SeatPanel(Player) override { return nullptr; }
    BidUI* Bids() override { return nullptr; }
    Scoreboard* Board() override { return board; }
    Node* CardPanel() override { return nullptr; }
    Node* HandCardsRoot() override { return nullptr; }
    Vec3 SeatPosition(Player) override { return {}; }
    void ShowRuleGuide(const std::string& text, std::function<void()> nextAction,
                       std::function<void()> showComplete, bool pauseGame, bool backBlack,
                       bool eventBlock) override {
        // Recorded before the lesson sees it, so the log keeps the order of the requests and also
        // holds texts that come while no lesson is set.
        shownSteps.push_back(text);
        if (lesson)
            lesson->PlayGuide(text, std::move(nextAction), std::move(showComplete), pauseGame, backBlack,
                              eventBlock);
    }
    void SetCanvasLayer(LessonCanvas canvas, Player seat, const std::string& layer) override {
        // The first index is the canvas and the second the seat. Both must stay below 4, the size
        // of the array in each direction.
        layers[static_cast<int>(canvas)][Index(seat)] = layer;
    }
    void EnablePlayableCards() override { ++enabled; }
    void DisableAllCards() override { ++disabled; }
    void UpdatePlayerCardLayout(bool) override {}
    void UpdatePlayerBidScore(Player seat) override { scoreUpdates.push_back(seat); }
    void ClearAllD() override {}
    void SetMenuButtonInteractable(bool on) override { menuInteractable = on; }
    void HideGameAdBtn() override { adButtonHidden = true; }
    void ShowLessonButtons(bool show) override { lessonButtons = show; }
    void RoundOverClear() override { ++roundClears; }
    void GameOverClear() override {
        ++matchClears;
        // Cancels for real besides counting, so work that holds a token of this source is dropped
        // as it would be at the end of a match.
        if (game) game->selectDealerSource.Cancel();
    }
    void TryPlayGame() override { ++ordinaryStarts; }
    void NewLessonGame() override { ++lessonStarts; }

    // These three pointers are borrowed. The game belongs to the fixture and the lesson to the
    // scene, and the board stays null unless a test sets one.
    Game* game = nullptr;
    RuleLesson* lesson = nullptr;
    Scoreboard* board = nullptr;
    std::vector<std::string> shownSteps;
    std::vector<GameCard*> views;
    std::array<std::array<std::string, 4>, 4> layers{};
    std::vector<Player> scoreUpdates;
    int enabled = 0, disabled = 0, roundClears = 0, matchClears = 0, ordinaryStarts = 0, lessonStarts = 0;
    bool menuInteractable = false, adButtonHidden = false, lessonButtons = false;
};

class LessonTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::string error;
        folder_ = DataFolder::Open(scratch_.Path(), error);
        ASSERT_TRUE(folder_) << error;
        DataFolder::SetCurrent(folder_.get());
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        game = std::make_unique<Game>();
        game->NewGame();
        // Set after NewGame, so that starting the match cannot overwrite the scheduler, the mode
        // or the lesson flag.
        game->scheduler = &scheduler;
        game->norvaneMode = Game::NorvaneMode::Round5;
        game->isGuideGame = true;
        table.game = game.get();
        Node& root = scene->AddRoot("Lesson");
        // Build needs the table and also makes the lesson that the table must point to, so the
        // link back can only be closed afterwards.
        layer = LessonLayout::Build(root, &table);
        table.lesson = layer.lesson;
        game->tutorial = layer.guidance;
        Frames(1);
    }
    void TearDown() override {
        // The time scale is shared by the whole program, and lesson steps set it to 0. Left there,
        // it would hold up game time in the next test.
        Time::SetTimeScale(1);
        // The world goes first, so whatever its teardown reads or stores still finds a current
        // data folder.
        WorldTest::TearDown();
        DataFolder::SetCurrent(nullptr);
    }

    // The fixed deal in the four hands, the human dealing, bids 1, 3, 3 and 6.
    void DealTutorial() {
        game->isTutorialDeal_2 = true;
        for (Player seat : kSeats) {
            CardList& hand = game->playerCards[Index(seat)];
            // Emptied first, because a test may deal several times on the same game.
            hand.clear();
            for (int id : TutorialDeal::BuildCardId(seat)) {
                CardPtr card = Card::Make(id);
                // The map and the hand share one card object, so a test that fetches a card by id
                // gets the very card in the hand.
                game->idToCard[id] = card;
                card->MoveTo(&hand);
            }
            Game::SortCard(hand);
        }
        game->allPlayerCards->Clear();
        game->allPlayerCards->Init();
        game->currentDealer = Player::Player;
        // In seat index order, where the human is last: index 3 bids 6.
        game->bidValues = {1, 3, 3, 6};
        game->gameStep = Game::GameStep::PlayCard;
    }

    // One card of the scripted play, landed as the table lands it.
    void PlayPinned(Player seat, int expectedId) {
        game->currentTurn = seat;
        // The human's card comes from the pointer and a bot's from the script. The human's must
        // also pass the ordinary rules of play below.
        const CardPtr card = seat == Player::Player ? layer.guidance->GuideTargetCard()
                                                    : TutorialDeal::NextPinnedPlay(*game, seat);
        ASSERT_TRUE(card) << PlayerName(seat);
        EXPECT_EQ(card->Id(), expectedId) << PlayerName(seat);
        if (seat == Player::Player) {
            EXPECT_TRUE(GameRuleCommon::CheckCardCanPlay(*card, seat));
        }
        game->TakeFromHand(seat, card);
        game->LandOnTrick(seat, card);
    }

    // Declared before folder_, so the folder opened inside it is destroyed first.
    ScratchFolder scratch_;
    std::unique_ptr<DataFolder> folder_;
    std::unique_ptr<Game> game;
    FrameScheduler scheduler;
    FakeLessonTable table;
    LessonLayer layer;
};

}  // namespace pk::test
