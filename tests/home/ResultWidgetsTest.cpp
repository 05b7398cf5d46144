/*
 * Builds the result screens' small widgets and dialogs, feeds them scores and checks what they
 * show. The slider and tally tests wire bare components by hand, so they depend on the fields
 * being set before the widget is driven. The seat and dialog tests open real dialogs instead and
 * look them up again after time has run. Time moves only through Frames and RunSeconds, so an
 * animation's result can be read only after enough of it has been run.
 */
#include <gtest/gtest.h>

#include "ResultFixture.h"
#include "foundation/kit/Kit.h"
#include "home/result/HandResultDialogs.h"
#include "home/result/SettlementWidgets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace pk::test {
namespace {

class ResultWidgetsTest : public ResultTest {
  protected:
    // A slider of stops at 20, 40 and 60, each with its cursor, label, arrows and flag.
    ExpRatioSlider& MakeSlider() {
        // The widget gets its own root, so a caller can remove bar, images and labels together by
        // destroying the parent of this node.
        Node& node = Kit::Box(scene->AddRoot("SliderRoot"), "ratio", {600, 100});
        Slider& bar = Kit::Box(node, "bar", {600, 20}).AddComponent<Slider>();
        ExpRatioSlider& ratio = node.AddComponent<ExpRatioSlider>();
        ratio.slider.Reset(&bar);
        for (int i = 0; i < 3; ++i) {
            ExpRatioSlider::Threshold stop;
            stop.scoreDiff = 20 * (i + 1);
            // Positions are fractions of the bar: stops 20, 40 and 60 sit at 1/3, 2/3 and 1, which
            // matches the 0 to 60 range set below.
            stop.sliderPosition = static_cast<float>(i + 1) / 3;
            auto image = [&](const char* name) {
                return &Kit::Box(node, name, {8, 8}).AddComponent<Image>();
            };
            stop.cursorImg.Reset(image("cursor"));
            stop.leftArrowImg.Reset(image("left"));
            stop.rightArrowImg.Reset(image("right"));
            stop.ratioFlag.Reset(image("flag"));
            stop.scoreDiffTxt.Reset(&Kit::Text(node, "label", TextRole::Caption, "", {40, 20}));
            ratio.thresholds.push_back(stop);
        }
        // Created before the stops were known, as a template made in code is.
        bar.SetRange(0, 60);
        Frames(1);
        return ratio;
    }
    Node* Report(ExpRatioSlider& slider, bool win) {
        // The address 1 is a marker that is never dereferenced. It equals neither null nor a real
        // flag, so a callback that never runs fails the comparison instead of passing as "no
        // flag".
        Node* reported = reinterpret_cast<Node*>(1);
        slider.StartSliderAnim(win, [&](Node* flag) { reported = flag; });
        // The callback writes to a local by reference, so the wait has to outlast the animation; a
        // call after this method returns would write to a dead variable.
        RunSeconds(2.2f);
        return reported;
    }
};

TEST_F(ResultWidgetsTest, TheMultiplierSliderReportsTheHighestOfferedStopReached) {
    struct Case {
        int maxMultiple, diff;
        int flag;  // index of the stop whose flag is reported, -1 for none
        bool win;
    };
    // With multiple 4, a difference of 45 passes 20 and 40 but not 60, so stop 1 is reported; 19
    // misses even the first. With multiple 1 no flag is reported, even at 60. The last case
    // repeats 45 as a loss and expects the same flag as the win.
    for (const Case& c : {Case{4, 45, 1, true}, Case{4, 60, 2, true}, Case{4, 19, -1, true},
                          Case{1, 45, -1, true}, Case{1, 60, -1, false}, Case{4, 45, 1, false}}) {
        ExpRatioSlider& slider = MakeSlider();
        slider.SetSliderState(c.maxMultiple);
        slider.SetScoreDiff(c.diff);
        Node* flag = Report(slider, c.win);
        Node* expected =
            c.flag < 0 ? nullptr : &slider.thresholds[static_cast<std::size_t>(c.flag)].ratioFlag->GetNode();
        EXPECT_EQ(flag, expected) << c.maxMultiple << " " << c.diff;
        EXPECT_FLOAT_EQ(slider.slider->Value(), static_cast<float>(std::min(c.diff, 60)));
        // Stop 1 stands at 40, so 45 and 60 reach it and 19 does not. The multiple plays no part
        // here: the stop counts as reached even where no flag is reported.
        EXPECT_EQ(slider.StopReached(1), c.diff >= 40) << "a loss fills at once and still marks the stops";
        // Takes the whole root away, so the next case starts from fresh stops.
        slider.GetNode().Parent()->Destroy();
        Frames(1);
    }
}

TEST_F(ResultWidgetsTest, AnUnknownMultiplierLeavesTheCursorsAsTheyAre) {
    ExpRatioSlider& slider = MakeSlider();
    // One cursor is switched off first, so that a call which showed all cursors or hid all of them
    // would be caught.
    slider.thresholds[1].cursorImg->GetNode().SetActive(false);
    slider.SetSliderState(3);
    EXPECT_TRUE(slider.thresholds[0].cursorImg->GetNode().ActiveSelf());
    EXPECT_FALSE(slider.thresholds[1].cursorImg->GetNode().ActiveSelf());
    EXPECT_TRUE(slider.thresholds[2].cursorImg->GetNode().ActiveSelf());
}

TEST_F(ResultWidgetsTest, TheTallyPicksTheLayoutThatFitsEachNumber) {
    Node& node = Kit::Box(scene->AddRoot("Tally"), "board", {400, 100});
    ScoreBoard& board = node.AddComponent<ScoreBoard>();
    // Pairs a holder node, which is shown or hidden, with the label inside it that carries the
    // number.
    auto side = [&](Weak<Node>& holder, Weak<Label>& text) {
        Node& box = Kit::Box(node, "digits", {40, 40});
        holder.Reset(&box);
        text.Reset(&Kit::Text(box, "value", TextRole::Number, "", {40, 40}));
    };
    side(board.playerScore1Digit, board.playerScoreTxt1Digit);
    side(board.playerScore2Digit, board.playerScoreTxt2Digit);
    side(board.opponentScore1Digit, board.opponentScoreTxt1Digit);
    side(board.opponentScore2Digit, board.opponentScoreTxt2Digit);
    // 9 and 10 lie on either side of the change from one digit to two, and giving each side a
    // different width shows that the layouts are picked independently.
    board.SetScore(9, 10);
    EXPECT_TRUE(board.playerScore1Digit->ActiveSelf());
    EXPECT_FALSE(board.playerScore2Digit->ActiveSelf());
    EXPECT_EQ(board.playerScoreTxt1Digit->Text(), "9");
    EXPECT_FALSE(board.opponentScore1Digit->ActiveSelf());
    EXPECT_TRUE(board.opponentScore2Digit->ActiveSelf());
    EXPECT_EQ(board.opponentScoreTxt2Digit->Text(), "10");
}

// The seat of the winning side stands on the gold base with its glow; the other on the slate one.
TEST_F(ResultWidgetsTest, TheHumansSeatShowsWhetherHisSideWon) {
    for (bool win : {true, false}) {
        // Only the last argument changes between the passes: 6 makes the player's side win, 1
        // makes it lose.
        Scores(2, 3, 4, win ? 6 : 1);
        SettlementDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        SettlementAvatar& seat = *dialog->playerAvatar;
        EXPECT_TRUE(seat.IsPlayer());
        EXPECT_EQ(seat.SideWon(), win);
        EXPECT_EQ(seat.glowImg->Enabled(), win);
        EXPECT_TRUE(seat.baseImg->GetSprite() == (win ? seat.winBaseSprite : seat.lostBaseSprite));
        EXPECT_FALSE(dialog->opponentAvatar->GetNode().ActiveSelf()) << "one seat in the solo mode";
        // The seat reference dies with the dialog, so nothing may use it beyond this point; the
        // next pass opens a new one.
        dialog->GetNode().Destroy();
        Frames(2);
    }
}

TEST_F(ResultWidgetsTest, ThePointsDialogShowsOnePictureAndClosesItselfOnTime) {
    BaseDialog::Build<SpecialPointDialog>([](SpecialPointDialog& d) { d.SetUndercut(); });
    Frames(2);
    SpecialPointDialog* dialog = BaseDialog::Opened<SpecialPointDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->undercutGO->ActiveSelf());
    EXPECT_FALSE(dialog->ginGO->ActiveSelf());
    EXPECT_FALSE(dialog->bigGinGO->ActiveSelf());
    // The two waits bracket the closing time: still open about 0.2 s before the total, gone about
    // 0.2 s after it.
    RunSeconds(SpecialPointDialog::kTotalSeconds - 0.2f);
    EXPECT_NE(BaseDialog::Opened<SpecialPointDialog>(), nullptr);
    RunSeconds(0.4f);
    EXPECT_EQ(BaseDialog::Opened<SpecialPointDialog>(), nullptr);
}

// The clip's end closes the dialog 0.6 s later; a clip that never ends leaves it open.
TEST_F(ResultWidgetsTest, TheHandAnimationClosesOnlyAfterItsClipEnds) {
    BaseDialog::Build<SettlementAnimDialog>({}, false);
    Frames(2);
    ASSERT_NE(BaseDialog::Opened<SettlementAnimDialog>(), nullptr);
    RunSeconds(5);
    EXPECT_NE(BaseDialog::Opened<SettlementAnimDialog>(), nullptr) << "no clip played";
    BaseDialog::Opened<SettlementAnimDialog>()->ShowGin();
    // Stops 0.3 s after the clip's three phases, halfway through the closing delay. The next wait
    // adds 0.6 + 0.1 s, ending 1.0 s after the clip, well past the close at 0.6 s.
    RunSeconds(HandClip::kPopSeconds + HandClip::kHoldSeconds + HandClip::kOutSeconds + 0.3f);
    EXPECT_NE(BaseDialog::Opened<SettlementAnimDialog>(), nullptr);
    RunSeconds(SettlementAnimDialog::kCloseAfterClip + 0.1f);
    EXPECT_EQ(BaseDialog::Opened<SettlementAnimDialog>(), nullptr);
}

}  // namespace
}  // namespace pk::test
