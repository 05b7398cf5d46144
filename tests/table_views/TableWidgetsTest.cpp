// The turn timer, the seat panel and the hint banner.
#include "foundation/GameData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/CountDownView.h"
#include "table_views/CountDownViewLayout.h"
#include "table_views/GameHint.h"
#include "table_views/TableAvatar.h"
#include "table_views/TableAvatarLayout.h"
#include "table_views/TableFixture.h"
#include "table_views/TableScale.h"

namespace pk::test {
namespace {

// Counts the timer's two reports, so that each test can tell when one came and whether it came
// once. Google Test builds a new fixture object for each test, so both counters start at zero.
class TimerTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        timer = &CountDownViewLayout::Build(*table.tablePanel, "countDownView");
        // The half-time report takes a list of listeners through Add, while the end report is one
        // function that an assignment replaces. Both lambdas write to the fixture, which outlives
        // the test body.
        timer->onNearlyOverTime.Add([this] { ++halfTimes; });
        timer->onOverTime = [this] { ++overTimes; };
        Frames(1);
    }
    CountDownView* timer = nullptr;
    int halfTimes = 0, overTimes = 0;
};

TEST_F(TimerTest, ReportsAtHalfTimeAndAtTheEnd) {
    GameData::Instance().SetCountDown(true);
    timer->PlayerTurn(Player::Player, -1);
    // A limit of -1 gives the ordinary turn of 30 seconds. The runs stop just before and just
    // after each mark: 14.9 and 15.1 for the half, then 29.9 and 30.1 for the end.
    RunSeconds(14.9f);
    EXPECT_EQ(halfTimes, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(halfTimes, 1);
    RunSeconds(14.8f);
    EXPECT_EQ(overTimes, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(overTimes, 1);
    EXPECT_FALSE(timer->GetNode().ActiveSelf());
}

TEST_F(TimerTest, TheDealerPickTimesOutAfterFiveSeconds) {
    GameData::Instance().SetCountDown(true);
    // A positive second argument is the limit itself. With 5 the half falls at 2.5 seconds,
    // checked at 2.6, and the end at 5, checked at 5.1.
    timer->PlayerTurn(Player::Player, 5);
    RunSeconds(2.6f);
    EXPECT_EQ(halfTimes, 1);
    RunSeconds(2.5f);
    EXPECT_EQ(overTimes, 1);
}

TEST_F(TimerTest, StoppingCancelsBothReports) {
    GameData::Instance().SetCountDown(true);
    timer->PlayerTurn(Player::Opponent2, -1);
    // Ten seconds is still short of the half at 15, so neither report has come when the count is
    // stopped. The 40 seconds after it would pass both marks if the count were still running.
    RunSeconds(10);
    timer->StopCountDown();
    RunSeconds(40);
    EXPECT_EQ(halfTimes, 0);
    EXPECT_EQ(overTimes, 0);
}

TEST_F(TimerTest, WithTheSettingOffOnlyTheHalfTimeReportComes) {
    GameData::Instance().SetCountDown(false);
    timer->PlayerTurn(Player::Player, -1);
    // 40 seconds is well past the 30 at which the turn would otherwise end. The timer stays on its
    // full green bar instead of hiding itself as it does after a real timeout.
    RunSeconds(40);
    EXPECT_EQ(halfTimes, 1);
    EXPECT_EQ(overTimes, 0);
    EXPECT_TRUE(timer->GetNode().ActiveSelf()) << "still shown under the seat";
    EXPECT_FLOAT_EQ(timer->greenImg->Alpha(), 1);
}

TEST_F(TimerTest, ASecondTurnRestartsTheCount) {
    GameData::Instance().SetCountDown(true);
    timer->PlayerTurn(Player::Player, -1);
    RunSeconds(10);
    // The second turn comes 10 seconds into the first. A count left over from the first would
    // report after 5 more seconds, but the half comes only 15 seconds after the restart, and once.
    timer->PlayerTurn(Player::Opponent1, -1);
    RunSeconds(10);
    EXPECT_EQ(halfTimes, 0);
    RunSeconds(5.2f);
    EXPECT_EQ(halfTimes, 1);
}

TEST_F(TimerTest, GamePausePausesTheTimer) {
    GameData::Instance().SetCountDown(true);
    timer->PlayerTurn(Player::Player, -1);
    // RunSeconds goes on advancing frames at time scale 0, so a timer that counted real time would
    // report within these 60 seconds.
    Time::SetTimeScale(0);
    RunSeconds(60);
    EXPECT_EQ(halfTimes + overTimes, 0);
}

TEST(TimerColoursTest, GreenFadesIntoYellowAndYellowIntoRed) {
    const struct {
        float f;
        // Bars in the order green, yellow, red. In each row the three alphas add up to 1: at 0.6
        // green keeps 0.6 and yellow has 0.4, and at 0.4 yellow has 0.4 and red 0.6.
        std::array<float, 3> alphas;
    } cases[] = {{1, {1, 0, 0}},
                 {0.7f, {1, 0, 0}},
                 {0.6f, {0.6f, 0.4f, 0}},
                 {0.4f, {0, 0.4f, 0.6f}},
                 {0.2f, {0, 0, 1}}};
    for (const auto& c : cases) {
        const auto alphas = CountDownView::Colours(c.f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(alphas[i], c.alphas[i], 1e-4f) << "f = " << c.f << " bar " << i;
    }
}

class SeatPanelTest : public TableTest {};

TEST_F(SeatPanelTest, MadeAgainstBidReadsBiddingOnlyWhileTheBidRuns) {
    TableAvatar& seat = TableAvatarLayout::Build(*table.tablePanel, "opponent1", Player::Opponent1);
    Frames(1);
    game->gameStep = Game::GameStep::Bid;
    // A bid of -1 stands for no bid yet. The same arguments give "bidding" or an empty text
    // depending on the match's step, so the seat has to read gameStep at the time of the call.
    seat.SetScore(0, -1);
    EXPECT_EQ(seat.soloMB->Text(), "bidding");
    game->gameStep = Game::GameStep::PlayCard;
    seat.SetScore(0, -1);
    EXPECT_EQ(seat.soloMB->Text(), "");
    seat.SetScore(1, 4);
    EXPECT_EQ(seat.soloMB->Text(), "1/4");
    seat.UpdateLight(true);
    EXPECT_TRUE(seat.LightOn());
    seat.RoundClear();
    EXPECT_FALSE(seat.LightOn());
}

// At 1080 high, the 1920 window lies two thirds of the way from 1440 to 2160, yet its values are
// the midpoints: 117.5 between 100 and 135, and 0.94 between 0.88 and 1. Neither value therefore
// runs in a straight line with the width.
TEST_F(SeatPanelTest, ScorePanelsSitNearerOnNarrowerWindows) {
    const struct {
        int w, h;
        float x;
    } cases[] = {{1920, 1080, 117.5f}, {1440, 1080, 100}, {2160, 1080, 135}};
    for (const auto& c : cases) {
        // PanelOffset takes no size and follows the current screen, so the screen has to be set
        // before each call. ScaleFor below is given its size directly.
        Screen::Set(c.w, c.h);
        EXPECT_NEAR(TableAvatar::PanelOffset(), c.x, 1e-3f) << c.w << "x" << c.h;
    }
    EXPECT_NEAR(TableScale::ScaleFor(1920, 1080), 0.94f, 1e-3f);
    EXPECT_NEAR(TableScale::ScaleFor(1440, 1080), 0.88f, 1e-3f);
    EXPECT_NEAR(TableScale::ScaleFor(2160, 1080), 1, 1e-3f);
}

TEST_F(SeatPanelTest, ALongNameShrinksOntoOneLine) {
    TableAvatar& seat = TableAvatarLayout::Build(*table.tablePanel, "opponent3", Player::Opponent3);
    Frames(1);
    // One seat takes all three names in turn, the longest in the middle, so the short last name is
    // also measured after a long one has been fitted.
    for (const char* name : {"Opponent3", "Gegenspieler3", "Aditya"}) {
        seat.SetName(name);
        Frames(1);
        EXPECT_FALSE(seat.soloName->Clipped()) << name;
        EXPECT_LE(seat.soloName->PreferredHeight(), seat.soloName->GetNode().Size().y) << name;
    }
}

// A name is the player's own typing: a tag in it is drawn as written, so the text is far wider
// than the word inside the tags would be.
TEST_F(SeatPanelTest, ANameIsDrawnAsTypedWithItsTags) {
    TableAvatar& seat = TableAvatarLayout::Build(*table.tablePanel, "opponent3", Player::Opponent3);
    Frames(1);
    seat.SetName("Ann");
    const float word = seat.soloName->PreferredWidth();
    seat.SetName("<b>Ann</b>");
    // Typed out, the name has 10 characters against 3. If the tags were read as markup, only a
    // bold "Ann" would be left, nowhere near 2.5 times the plain width.
    EXPECT_GT(seat.soloName->PreferredWidth(), 2.5f * word);
}

TEST_F(SeatPanelTest, ASecondWordRestartsTheBubbleWithTheNewText) {
    TableAvatar& seat = TableAvatarLayout::Build(*table.tablePanel, "opponent2", Player::Opponent2);
    Frames(1);
    seat.Say("Bid 3");
    RunSeconds(0.5f);
    // The new text must be there at once, without a frame in between. The bubble's timing starts
    // anew from here: full size 0.2 seconds later, and gone by 2.2 seconds.
    seat.Say("Bid 5");
    EXPECT_EQ(seat.dialogText->Text(), "Bid 5");
    RunSeconds(0.2f);
    EXPECT_NEAR(seat.dialogPanel->LocalScale().x, 1, 1e-3f);
    RunSeconds(2);
    EXPECT_NEAR(seat.dialogPanel->LocalScale().x, 0, 1e-3f);
}

class HintTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        Node& holder = table.tablePanel->AddChild("gameHint");
        hint = &holder.AddComponent<GameHint>();
        Node& banner = holder.AddChild("trans");
        // The test builds the banner by hand, so it also fills the references, and does so before
        // the first frame runs on the component.
        hint->trans.Reset(&banner);
        hint->cg.Reset(&banner.AddComponent<CanvasGroup>());
        hint->text.Reset(&banner.AddChild("text").AddComponent<Label>());
        hint->subInfo.Reset(&banner.AddChild("subInfo").AddComponent<Label>());
        Frames(1);
    }
    GameHint* hint = nullptr;
};

TEST_F(HintTest, AHintThatComesWhileAnotherShowsIsDropped) {
    int done = 0;
    hint->ShowHint(
        "first", 2, {}, [&] { ++done; }, "sub");
    // The second hint is not queued either: once the first has ended, nothing is playing.
    hint->ShowHint("second", 2);
    EXPECT_EQ(hint->text->Text(), "first");
    // A hold of 2 seconds plus the half second makes 2.5, so the completion is still due at 2.4
    // and has run at 2.6.
    RunSeconds(2.4f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(done, 1) << "a timed banner shows for its hold time and half a second";
    EXPECT_FALSE(hint->Playing());
    hint->ShowHint("third", 2);
    EXPECT_EQ(hint->text->Text(), "third");
    EXPECT_FALSE(hint->subInfo->GetNode().ActiveSelf()) << "no second line left over";
}

TEST_F(HintTest, TheTutorialMatchShowsNoHints) {
    game->isGuideGame = true;
    hint->ShowHint("x", 2);
    EXPECT_FALSE(hint->Playing());
    game->isGuideGame = false;
    // A negative hold time sets no end, so only HideHint takes this banner down.
    hint->ShowHint("y", -1);
    RunSeconds(10);
    EXPECT_TRUE(hint->Playing()) << "a hint without a hold time stays";
    hint->HideHint();
    EXPECT_FALSE(hint->Playing());
    EXPECT_FALSE(hint->trans->ActiveSelf());
}

}  // namespace
}  // namespace pk::test
