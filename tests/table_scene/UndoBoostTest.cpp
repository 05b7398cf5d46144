// The undo boost at the real table, tapped as a player taps it: it takes back the human's last play
// and the bots' after it, or his bid before the first trick is in, for one charge; with none left
// it undoes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "model/DealerExtensions.h"
#include "model/GameRuleCommon.h"
#include "model/ScoreManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_scene/RealTable.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableSteps.h"
#include "table_scene/UndoBoost.h"
#include "table_views/BidUI.h"
#include "table_views/CardArt.h"
#include "table_views/GameCard.h"
#include "table_views/NoteBoard.h"

namespace pk::test {
namespace {

// What an undo restores: the hands, the trick and its leader and best card, the bids and tricks
// won, the record of the ranks still out and of the played cards, and the led suit.
struct TableState {
    std::array<std::vector<int>, 4> hands;
    std::vector<int> trick, waste;
    Player leader;
    int best;
    std::array<int, 4> bids, gains;
    std::array<std::vector<int>, 4> unplayed;
    std::size_t history;
    Suit led;

    static TableState Of(const Game& game) {
        TableState s;
        for (Player seat : kSeats) s.hands[Index(seat)] = Ids(game.playerCards[Index(seat)]);
        s.trick = Ids({game.trickCards.begin(), game.trickCards.end()});
        s.waste = Ids(game.waste);
        s.leader = game.trickBeginner;
        s.best = game.trickBiggestCard ? game.trickBiggestCard->Id() : -1;
        s.bids = game.bidValues;
        s.gains = game.gainValues;
        s.unplayed = game.cardsOnHand;
        for (auto& ranks : s.unplayed) std::sort(ranks.begin(), ranks.end());
        s.history = game.opHistory.size();
        s.led = GameRuleCommon::currentSuit;
        return s;
    }
    auto Tie() const { return std::tie(hands, trick, leader, best, bids, gains, unplayed, history, led); }
    bool operator==(const TableState& o) const { return Tie() == o.Tie(); }
};

class UndoBoostTest : public RealTable {
  protected:
    static std::string UndoLabel() { return Table().singleGameSceneUI->undoBtnCountTxt->Text(); }
    // Taps the undo and waits until the table is the human's again.
    void TapUndo() {
        Play("tap undoBtn");
        RunUntil([] { return !Table().Boosts().Running(); }, 3);
    }
};

TEST_F(UndoBoostTest, AnUndoTakesBackTheHumansPlayAndTheBotsAfterItForOneCharge) {
    Play("match 3 seed 5 stop-trick 2");
    ASSERT_TRUE(HumansPlayOpen());
    const TableState before = TableState::Of(TheGame());
    const int charges = GameData::Instance().UndoItemCount();
    ASSERT_GT(charges, 1);
    Play("match 3 stop-at turn");  // the human plays into the trick, the bots answer
    ASSERT_TRUE(ToTheHumansPlay());
    ASSERT_EQ(TheGame().opHistory.size(), before.history + 4);

    TapUndo();
    ASSERT_TRUE(ToTheHumansPlay(3)) << "his turn opens again";
    const TableState after = TableState::Of(TheGame());
    EXPECT_EQ(after.hands, before.hands);
    EXPECT_EQ(after.trick, before.trick);
    EXPECT_EQ(after.leader, before.leader);
    EXPECT_EQ(after.best, before.best);
    EXPECT_EQ(after.gains, before.gains);
    EXPECT_EQ(after.unplayed, before.unplayed) << "the ranks still out";
    EXPECT_EQ(after.history, before.history);
    EXPECT_EQ(after.led, before.led);
    for (int id : before.hands[Index(Player::Player)])
        EXPECT_TRUE(std::find(after.waste.begin(), after.waste.end(), id) == after.waste.end())
            << "his card is off the played record: " << id;
    EXPECT_EQ(GameData::Instance().UndoItemCount(), charges - 1);
    EXPECT_EQ(Stored("undo_item_count"), std::to_string(charges - 1));
    EXPECT_EQ(UndoLabel(), std::to_string(charges - 1));
    // The human's cards are his to touch again.
    for (const CardPtr& card : TheGame().playerCards[Index(Player::Player)])
        EXPECT_FALSE(Table().GetGameCard(*card)->discard) << card->ToString();
}

// Before the first trick is collected the undo takes back the human's bid and those after him up
// to the dealer; the seats that bid before him keep theirs, and he bids again.
TEST_F(UndoBoostTest, BeforeTheFirstTrickAnUndoTakesBackTheBids) {
    // Dealt by the human, then by the third bot: the human bids third after the first bot's lead.
    const SeededDeal deals[] = {{8, Player::Player}, {11, Player::Opponent3}};
    for (const auto& [seed, dealer] : deals) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Play("match 3 seed " + std::to_string(seed) + " stop-trick 0");
        Game& game = TheGame();
        ASSERT_TRUE(HumansPlayOpen());
        ASSERT_EQ(game.currentDealer, dealer);
        ASSERT_TRUE(game.opHistory.empty()) << "still in the first trick";
        const auto bids = game.bidValues;
        TapUndo();
        ASSERT_TRUE(RunUntil([&] { return game.gameStep == Step::Bid && game.PlayerTurn(); }, 3));
        bool reset = true;
        for (Player seat = Player::Player;; seat = DealerExtensions::Next(seat)) {
            if (reset)
                EXPECT_EQ(game.bidValues[Index(seat)], -1) << Index(seat);
            else
                EXPECT_EQ(game.bidValues[Index(seat)], bids[Index(seat)]) << Index(seat);
            if (seat == game.currentDealer) reset = false;
            if (DealerExtensions::Next(seat) == Player::Player) break;
        }
        for (const CardPtr& card : game.trickCards) EXPECT_FALSE(card);
        for (Player seat : kSeats) EXPECT_EQ(game.playerCards[Index(seat)].size(), 13u) << Index(seat);
        EXPECT_TRUE(
            RunUntil([] { return Table().singleGameSceneUI->bidUI->GetNode().ActiveInHierarchy(); }, 2))
            << "the bid panel is his again";
        EXPECT_TRUE(Play("match 3")["finished"]);
    }
}

// The last charge is spent and the label turns to the ad word; a tap with none left, or outside
// the human's play turn, takes nothing back and spends nothing.
TEST_F(UndoBoostTest, WithNoChargeLeftOrOffHisPlayTurnNothingIsTakenBack) {
    Play("set undo_item_count int 1");
    Play("match 3 seed 5 stop-at bid");
    const TableState atBid = TableState::Of(TheGame());
    driver->Execute("tap undoBtn");  // greyed while he bids: the finger may not even reach it
    driver->RunSeconds(1);
    EXPECT_TRUE(TableState::Of(TheGame()) == atBid) << "no undo while he bids";
    EXPECT_EQ(GameData::Instance().UndoItemCount(), 1);

    Play("match 3 stop-trick 2");
    Play("match 3 stop-at turn");
    ASSERT_TRUE(ToTheHumansPlay());
    TapUndo();
    ASSERT_TRUE(ToTheHumansPlay(3));
    EXPECT_EQ(GameData::Instance().UndoItemCount(), 0);
    EXPECT_EQ(UndoLabel(), "AD");

    const TableState spent = TableState::Of(TheGame());
    Play("tap undoBtn");
    driver->RunSeconds(2);
    if (driver->FindShown("RewardedUndoInterAdDialog/cancelBtn")) {
        Play("tap RewardedUndoInterAdDialog/cancelBtn");  // the offer of a refill, declined
        driver->RunSeconds(1);
    }
    EXPECT_TRUE(TableState::Of(TheGame()) == spent) << "nothing undone without a charge";
    EXPECT_EQ(GameData::Instance().UndoItemCount(), 0);
    EXPECT_TRUE(HumansPlayOpen());
}

// The human wins a trick and his lead opens while its cards still fly to him: an undo then ends
// the flight, and the cards played before his stand on the table where they were, to stay.
TEST_F(UndoBoostTest, AnUndoWhileHisTrickFliesToHimPutsItBackOnTheTable) {
    Play("match 3 seed 5 stop-trick 0");
    bool caught = false;
    TableState before;
    for (int trick = 0; trick < 12 && !caught; ++trick) {
        ASSERT_TRUE(ToTheHumansPlay());
        before = TableState::Of(TheGame());
        Play("match 3 stop-at turn");
        ASSERT_TRUE(RunUntil([] { return HumansPlayOpen() || TheGame().gameStep == Step::Finish; }, 10));
        caught = HumansPlayOpen() && Table().Steps().Collecting();
    }
    ASSERT_TRUE(caught) << "no trick of his flew to him";
    TapUndo();
    ASSERT_TRUE(ToTheHumansPlay(3));
    EXPECT_TRUE(TableState::Of(TheGame()) == before);
    SingleGameSceneUI& hud = *Table().singleGameSceneUI;
    std::vector<std::pair<GameCard*, Vec3>> onTable;
    for (Player seat : kSeats)
        if (const CardPtr& card = TheGame().trickCards[Index(seat)]) {
            GameCard* view = Table().GetGameCard(*card);
            ASSERT_TRUE(view);
            const Vec3 at = view->GetNode().LocalPosition(),
                       slot = hud.wasteBgRtf[Index(seat)]->LocalPosition();
            EXPECT_NEAR(at.x, slot.x, 0.5f) << card->ToString();
            EXPECT_NEAR(at.y, slot.y, 0.5f) << card->ToString();
            onTable.emplace_back(view, at);
        }
    ASSERT_FALSE(onTable.empty());
    driver->RunSeconds(1);
    for (const auto& [view, at] : onTable) {
        EXPECT_TRUE(view->GetNode().ActiveInHierarchy()) << view->card->ToString();
        EXPECT_EQ(view->GetNode().LocalPosition(), at) << view->card->ToString() << " flew on";
    }
}

// The saved match keeps the round's collected tricks, so an undo right after the game was closed
// and resumed takes back the last trick played before it: its cards come back face up, on the
// table and in his hand, as they were played.
TEST_F(UndoBoostTest, AnUndoRightAfterAResumeTakesBackTheLastTrickFaceUp) {
    Play("match 3 seed 5 stop-trick 2");
    ASSERT_TRUE(HumansPlayOpen());
    ASSERT_GE(TheGame().opHistory.size(), 4u);
    const CardTransform last = TheGame().opHistory.top();
    KillAndReopen();
    Play("match resume stop-trick 2");
    ASSERT_TRUE(ToTheHumansPlay(5));
    TapUndo();
    ASSERT_TRUE(ToTheHumansPlay(3));
    Game& game = TheGame();
    EXPECT_EQ(game.trickBeginner, Seat(last.beginPlayer)) << "the last trick is his to play again";
    int shown = 0;
    const auto expectFace = [&shown](const CardPtr& card, const char* where) {
        const GameCard* view = Table().GetGameCard(*card);
        ASSERT_TRUE(view) << card->ToString();
        EXPECT_TRUE(card->faceUp) << where << " " << card->ToString();
        EXPECT_EQ(view->cardImg->GetSprite().Name(), CardArt::Face(card->Id()).Name())
            << where << " " << card->ToString();
        ++shown;
    };
    for (const CardPtr& card : game.trickCards)
        if (card) expectFace(card, "on the table");
    for (const CardPtr& card : game.playerCards[Index(Player::Player)]) expectFace(card, "in his hand");
    EXPECT_GT(shown, 10);
}

// The card record lists the cards of the round being played: one opened in a match's last round is
// gone when the next match starts from the home screen, and does not stand over its dealer draw
// with the cards of the match before.
TEST_F(UndoBoostTest, TheCardRecordOfAMatchsLastRoundIsGoneAtTheNextMatch) {
    Play("match 3 seed 5 stop-at score");
    for (int round = 2; round <= 3; ++round) {
        Play("wait 2");
        Play("tap continueBtn");
        Play("wait 3");
        Play(round < 3 ? "match 3 stop-at score" : "match 3 stop-trick 2");
    }
    ASSERT_EQ(ScoreManager::Instance().CurrentRound(), 2);
    ASSERT_TRUE(HumansPlayOpen());
    Play("tap noteBoardBtn");
    NoteBoard& board = *Table().singleGameSceneUI->noteBoard;
    ASSERT_TRUE(board.GetNode().ActiveInHierarchy());
    Play("match 3 stop-at result");
    Play("wait 5");
    Play("tap exitBtn");
    Play("wait 4");
    Play("match 3 seed 9 stop-at dealer");
    ASSERT_EQ(TheGame().gameStep, Step::Dealer);
    EXPECT_FALSE(board.GetNode().ActiveInHierarchy()) << "the last match's record over the draw";
}

}  // namespace
}  // namespace pk::test
