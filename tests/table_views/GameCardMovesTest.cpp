// The card moves: their time bases, lengths and completions, the already-there rule, the turns of
// a collected trick and the tints.
#include <cmath>

#include "platform/ui/Image.h"
#include "table_views/CardLook.h"
#include "table_views/TableFixture.h"

namespace pk::test {
namespace {

class GameCardMovesTest : public TableTest {
  protected:
    // View leaves the card in the hand; this puts it under the table panel, where the bots' moves
    // and the collecting of a trick begin.
    GameCard& OnTable(const char* text) {
        GameCard& view = View(text);
        view.GetNode().SetParent(table.tablePanel, false);
        return view;
    }
};

TEST_F(GameCardMovesTest, TheHumansCardLandsOnItsSlotAfterThreeQuartersOfHalfASecond) {
    GameCard& view = View("hA");
    int done = 0;
    const SequenceHandle move = view.PlayerToWaste({0, -300, 0}, [&] { ++done; });
    ASSERT_TRUE(move);
    EXPECT_EQ(table.moves, 1);
    EXPECT_EQ(table.hintsCleared, 1);
    // The two checks pin the length from both sides: not done at 0.4375 seconds, done at 0.46875.
    RunSeconds(0.4375f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.03125f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(table.moveCompletes, 1);
    EXPECT_EQ(view.GetNode().Parent(), table.tablePanel);
    EXPECT_TRUE(view.hintImg->GetNode().ActiveSelf()) << "the last card played is marked";
    EXPECT_TRUE(NearlyEqual(view.GetNode().LocalScale(), Vec3(CardLook::TableScale())));
    EXPECT_FALSE(view.moveTween);
}

// A card that already lies on its target still finishes its move, or the trick would wait for it
// for ever.
TEST_F(GameCardMovesTest, AMoveToWhereTheCardLiesStillCompletes) {
    GameCard& human = View("hA");
    GameCard& bot = OnTable("c2");
    int done = 0;
    // The empty handle says that no tween was started. The completion has then already run inside
    // the call, so a caller must be ready for it before the call returns.
    EXPECT_FALSE(human.PlayerToWaste(human.GetNode().LocalPosition(), [&] { ++done; }));
    EXPECT_FALSE(bot.OpponentToWaste(bot.GetNode().LocalPosition(), [&] { ++done; }));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(table.moveCompletes, 2);
    EXPECT_EQ(human.GetNode().Parent(), table.tablePanel);
}

// A card already on its slot starts no tween but still runs its completion, so that a layout
// waiting for it goes on.
TEST_F(GameCardMovesTest, AFanSlotAlreadyReachedCompletesAtOnceButANegativeAngleAlwaysTweens) {
    GameCard& view = View("hA");
    // Position, angle and scale are all set to the target, since the shortcut is for a card that
    // matches its slot.
    view.SetPos({10, 20, 0});
    view.SetRotation(0, 0, 5);
    view.SetScale(Vec3(0.64f));
    int done = 0;
    EXPECT_FALSE(view.AdjustPlayerCard({10, 20, 0}, {0, 0, 5}, Vec3(0.64f), [&] { ++done; }));
    EXPECT_EQ(done, 1);

    // The card again matches its target, yet the angle below zero takes the tween path, and the
    // completion comes between 0.34375 and 0.375 seconds.
    view.SetRotation(0, 0, -5);
    EXPECT_TRUE(view.AdjustPlayerCard({10, 20, 0}, {0, 0, -5}, Vec3(0.64f), [&] { ++done; }));
    RunSeconds(0.34375f);
    EXPECT_EQ(done, 1);
    RunSeconds(0.03125f);
    EXPECT_EQ(done, 2);
    // Only the tweened move is counted: the fan's shortcut runs its callback without telling the
    // table, unlike the moves to the waste, which report even when nothing moves.
    EXPECT_EQ(table.moveCompletes, 1);
}

TEST_F(GameCardMovesTest, AFlyingCardIsNotPulledBackIntoTheFanButItsLayoutGoesOn) {
    GameCard& view = View("hA");
    view.PlayerToWaste({0, -300, 0}, nullptr);
    // Two frames leave the card well inside its flight, so the layout call meets a running move.
    Frames(2);
    int done = 0;
    EXPECT_FALSE(view.AdjustPlayerCard({300, 0, 0}, {0, 0, 0}, Vec3(1), [&] { ++done; }));
    EXPECT_EQ(done, 1);
}

TEST_F(GameCardMovesTest, ACollectedTrickTurnsByItsWinnersSeatAndEndsHiddenUprightAndWhite) {
    const std::pair<Player, float> cases[] = {
        {Player::Player, -45}, {Player::Opponent2, 0}, {Player::Opponent1, -90}, {Player::Opponent3, -90}};
    for (const auto& [winner, turn] : cases) {
        GameCard& view = OnTable("hA");
        view.SetRotation(38, 0, 0);
        // The winner must be set before the move starts, because the turn is chosen from it.
        game->trickBiggest = winner;
        int done = 0;
        view.WasteToOpponent({0, 400, 0}, [&] { ++done; });
        // The turn has to be read just before the end: by 0.671875 seconds the card is hidden and
        // its rotation is back to zero.
        RunSeconds(0.640625f);
        const Quat expected = QuatFromEuler({38, 0, 0}) * QuatFromEuler({0, 0, turn});
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_GT(std::abs(glm::dot(view.GetNode().LocalRotation(), expected)), 0.9999f)
            << PlayerName(winner);
        RunSeconds(0.03125f);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(view.GetNode().ActiveSelf());
        EXPECT_TRUE(NearlyEqual(view.GetNode().LocalEulerAngles(), Vec3(0)));
        EXPECT_TRUE(NearlyEqual(view.GetNode().LocalScale(), Vec3(CardLook::PlayerScale())));
        EXPECT_EQ(view.cardImg->Tint(), Color::White());
    }
}

// The deal and the fan run on under a dimmed dialog; the trick moves wait for game time.
TEST_F(GameCardMovesTest, DealFlightsRunOnRealTimeAndTrickMovesOnGameTime) {
    GameCard& dealt = OnTable("c2");
    GameCard& played = View("hA");
    int dealtDone = 0, playedDone = 0;
    dealt.DealToOpponent({500, 0, 0}, [&] { ++dealtDone; });
    played.PlayerToWaste({0, -300, 0}, [&] { ++playedDone; });
    // Both moves are already under way when game time stops, so what differs is the clock each one
    // runs on.
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(dealtDone, 1);
    EXPECT_FALSE(dealt.GetNode().ActiveSelf());
    EXPECT_EQ(playedDone, 0);
    Time::SetTimeScale(1);
    // The trick move gained nothing during the pause and needs its whole length, under 0.47
    // seconds, from here.
    RunSeconds(0.5f);
    EXPECT_EQ(playedDone, 1);
}

TEST_F(GameCardMovesTest, ATurnedUpHandCardWaitsSqueezedWhileTheGameIsPaused) {
    GameCard& view = View("hA");
    view.card->faceUp = false;
    // Draws the back first; the flag is then turned without a redraw, so that OpenPlayerCards
    // still has a back to turn over.
    view.UpdateSprite();
    view.card->faceUp = true;
    view.OpenPlayerCards(0.5f);
    Time::SetTimeScale(0);
    // Just past half of the 0.5 seconds: the squeeze to zero width has finished on real time,
    // while the widening waits for game time.
    RunSeconds(0.28125f);
    EXPECT_FLOAT_EQ(view.GetNode().LocalScale().x, 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(view.GetNode().LocalScale().x, 0);
    Time::SetTimeScale(1);
    // Covers the remaining quarter of a second in which the card widens again.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(view.GetNode().LocalScale().x, CardLook::PlayerScale());
}

TEST_F(GameCardMovesTest, TheLaterBestCardTintWins) {
    GameCard& view = OnTable("hA");
    view.SetIsBiggest(false);
    // The dimming is still running when the second call comes; left alive, it could end over the
    // white.
    Frames(2);
    view.SetIsBiggest(true);
    RunSeconds(0.5f);
    EXPECT_EQ(view.cardImg->Tint(), Color::White());
}

}  // namespace
}  // namespace pk::test
