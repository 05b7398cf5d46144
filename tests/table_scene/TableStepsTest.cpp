// The step handler at the real table: the seat on turn is lit and its actor starts, a finished
// trick goes to its winner who leads the next, and the human's lead is saved as it opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "bots/Bot.h"
#include "model/DealerExtensions.h"
#include "model/GameRuleCommon.h"
#include "model/TextLists.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Image.h"
#include "table_scene/RealTable.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableSteps.h"
#include "table_views/BidUI.h"
#include "table_views/CardLook.h"
#include "table_views/CountDownView.h"
#include "table_views/GameCard.h"
#include "table_views/TableAvatar.h"

namespace pk::test {
namespace {

class TableStepsTest : public RealTable {
  protected:
    static void ExpectLit(Player onTurn, const char* when) {
        for (Player seat : kSeats)
            EXPECT_EQ(Table().Avatar(seat)->LightOn(), seat == onTurn) << when << ", seat " << Index(seat);
    }
    static bool BidPanelShown() {
        const BidUI* bid = Table().singleGameSceneUI->bidUI;
        return bid && bid->GetNode().ActiveInHierarchy();
    }
    static bool UndoInteractable() { return Table().singleGameSceneUI->UndoCanvasGroup->interactable; }
    // The trick's winner by the cards on the table, in play order from the leader.
    static Player Winner(const Game& game) {
        CardPtr best;
        Player winner = game.trickBeginner;
        Player seat = game.trickBeginner;
        for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat)) {
            const CardPtr& card = game.trickCards[Index(seat)];
            if (card && (!best || !best->BiggerThanFollow(*card))) best = card, winner = seat;
        }
        return winner;
    }
};

TEST_F(TableStepsTest, TheHumansBidAndPlayTurnsLightHisSeatAndOpenHisActor) {
    Play("match 3 seed 5 stop-at bid");
    Game& game = TheGame();
    ASSERT_EQ(game.gameStep, Step::Bid);
    ExpectLit(Player::Player, "his bid");
    EXPECT_TRUE(BidPanelShown());
    EXPECT_FALSE(UndoInteractable()) << "no undo while he bids";

    Play("match 3 stop-trick 1");
    ASSERT_TRUE(HumansPlayOpen());
    ExpectLit(Player::Player, "his play");
    EXPECT_FALSE(BidPanelShown());
    EXPECT_TRUE(Table().CountDown()->Counting());
    EXPECT_EQ(UndoInteractable(), game.CanUndo());
    // Exactly the legal cards of his hand are bright; the rest are greyed.
    int legal = 0;
    for (const CardPtr& card : game.playerCards[Index(Player::Player)]) {
        const GameCard* view = Table().GetGameCard(*card);
        ASSERT_TRUE(view);
        const bool allowed = GameRuleCommon::CheckCardCanPlay(*card, Player::Player);
        legal += allowed;
        EXPECT_EQ(view->cardImg->Tint(), allowed ? Color::White() : CardTints::kDisabled) << card->ToString();
    }
    EXPECT_GT(legal, 0);
}

TEST_F(TableStepsTest, ABotsPlayTurnLightsItsSeatShowsTheTimerAndTheBotPlays) {
    Play("match 3 seed 5 stop-trick 1");
    Game& game = TheGame();
    Play("match 3 stop-at turn");  // the human plays a card
    ASSERT_TRUE(RunUntil([&] { return game.gameStep == Step::PlayCard && game.OpponentTurn(); }, 5));
    const Player bot = game.currentTurn;
    ExpectLit(bot, "the bot's play");
    EXPECT_TRUE(Table().CountDown()->Counting()) << "the timer runs under the bot";
    EXPECT_FALSE(UndoInteractable());
    EXPECT_FALSE(Table().Hand().TurnOpen());
    const std::size_t held = game.playerCards[Index(bot)].size();
    EXPECT_TRUE(RunUntil([&] { return game.playerCards[Index(bot)].size() == held - 1; }, 5))
        << "the bot plays its card";
}

// Trick after trick of a round: the winner is counted one trick and the four undo records are
// pushed, the leader's first; the cards fly to the winner, who leads next; the human's lead is
// saved with the trick emptied; the last trick ends the round instead.
TEST_F(TableStepsTest, EachTrickGoesToItsWinnerWhoLeadsTheNext) {
    Play("match 3 seed 5 stop-at bid");
    Game& game = TheGame();
    int humanLeads = 0;
    for (int trick = 1; trick <= 13; ++trick) {
        SCOPED_TRACE(testing::Message() << "trick " << trick);
        Play("match 3 stop-at collect");
        ASSERT_EQ(game.gameStep, Step::TrickFinish);
        const Player leader = game.trickBeginner;
        const Player winner = Winner(game);
        const auto gains = game.gainValues;
        const std::size_t history = game.opHistory.size();
        std::vector<GameCard*> views;
        for (const CardPtr& card : game.trickCards) views.push_back(Table().GetGameCard(*card));

        driver->RunSeconds(TableSteps::kCollectPause + 0.05);
        for (Player seat : kSeats)
            EXPECT_EQ(game.gainValues[Index(seat)], gains[Index(seat)] + (seat == winner)) << Index(seat);
        ASSERT_EQ(game.opHistory.size(), history + 4);
        // The newest record is the trick's last card: the leader's went on first.
        EXPECT_EQ(game.opHistory.top().from.player, Index(DealerExtensions::Pre(leader)));
        EXPECT_EQ(game.opHistory.top().to.player, Index(winner));
        EXPECT_EQ(game.opHistory.top().beginPlayer, Index(leader));
        for (const CardPtr& card : game.trickCards) EXPECT_FALSE(card);

        const bool last = trick == 13;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (Node* hint = driver->FindShown("guidanceCircle");
                    hint && EventSystem::Instance().Reachable(*hint))
                    driver->Execute("tap guidanceCircle");
                if (Table().Steps().Collecting()) return false;
                return last ? game.gameStep == Step::Finish
                            : game.gameStep == Step::PlayCard && game.currentTurn == winner;
            },
            3));
        for (GameCard* view : views) {
            EXPECT_FALSE(view->GetNode().ActiveInHierarchy()) << "the trick vanished at the winner";
            const Vec3 at = view->GetNode().LocalPosition(),
                       seat = Table().layoutResolve->GetPlayerPos(winner);
            EXPECT_NEAR(at.x, seat.x, 0.5f);
            EXPECT_NEAR(at.y, seat.y, 0.5f);
        }
        if (last) break;
        EXPECT_EQ(game.trickBeginner, winner);
        if (winner != Player::Player) continue;
        ++humanLeads;
        ASSERT_TRUE(HumansPlayOpen());
        EXPECT_EQ(Stored("Norvane.TrickCards"), "-1,-1,-1,-1,") << "saved with the trick cleared";
        EXPECT_EQ(SplitText(Stored("Norvane.HisRecord"), ';', true).size(), game.opHistory.size());
    }
    EXPECT_GT(humanLeads, 0) << "the round gave the human no lead";
    EXPECT_TRUE(game.AllRanksPlayed());
}

// The bots reach the table through the step handler while it stands; once the game closes, no bot
// is left holding the table that went with it.
TEST_F(TableStepsTest, TheBotsLetGoOfTheTableWhenTheGameCloses) {
    Play("match 3 seed 5 stop-trick 1");
    ASSERT_TRUE(Bot::table);
    EXPECT_TRUE(Bot::table->IsActive());
    driver.reset();
    EXPECT_FALSE(Bot::table);
    EXPECT_FALSE(ICardTableScene::Instance());
}

// No undo is offered before the human's first play turn: the button stands greyed through the
// dealer draw of the run's first match as through every bid.
TEST_F(TableStepsTest, TheUndoStandsGreyedThroughTheDealerDraw) {
    Play("match 3 seed 5 stop-at dealer");
    ASSERT_EQ(TheGame().gameStep, Step::Dealer);
    EXPECT_FALSE(UndoInteractable());
    EXPECT_FLOAT_EQ(Table().singleGameSceneUI->UndoCanvasGroup->Alpha(), 0.6f);
    Play("match 3 stop-trick 1");
    ASSERT_TRUE(HumansPlayOpen());
    EXPECT_TRUE(UndoInteractable()) << "his play turn offers it";
}

// A redeal slides the human's hand down before the same dealer deals again. A match left through
// the menu while it slides keeps the hand where the next match deals it, not below the window.
TEST_F(TableStepsTest, AMatchLeftWhileARedealSlidesTheHandAwayDealsTheNextHandInPlace) {
    Play("match 3 seed 8 redeal stop-at bid");  // dealt by the human: the three bots bid 1 first
    Game& game = TheGame();
    Play("wait 2");  // his hand turned up and the panel open
    Play("tap bid1");
    Play("tap confirm");
    ASSERT_TRUE(RunUntil([&] { return game.gameStep == Step::Reshuffle; }, 3));
    Node& hand = *Table().onHandCardsCanvas.Get();
    const Vec3 rest = hand.LocalPosition();
    ASSERT_TRUE(RunUntil([&] { return hand.LocalPosition().y < rest.y - 20; }, 4)) << "the hand slides";
    LeaveByTheMenu();
    EXPECT_EQ(hand.LocalPosition(), rest) << "left at the table";
    Play("match 3 seed 5 stop-at bid");
    EXPECT_EQ(hand.LocalPosition(), rest) << "in the next match";
}

}  // namespace
}  // namespace pk::test
