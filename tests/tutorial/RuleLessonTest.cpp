#include <gtest/gtest.h>

#include <algorithm>

#include "LessonFixture.h"
#include "foundation/Events.h"
#include "foundation/PersistenceData.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk::test {
namespace {

class RuleLessonTest : public LessonTest {
  protected:
    RuleLesson& Lesson() { return *layer.lesson; }
    bool NextOffered() {
        Button* next = Lesson().next.Get();
        return next && next->Interactable();
    }
    void Press() {
        ASSERT_TRUE(NextOffered()) << "step " << Lesson().curStep;
        Lesson().Next();
    }
    bool Blocked() const {
        const EatRaycasterEvt* evt = EatRaycasterEvt::SharedIfMade();
        return evt && evt->eat;
    }
};

TEST(RuleLessonTiming, TypingTimeDropsTwentyFiveUnitsForEachPairOfTags) {
    struct Case {
        std::string text;
        float seconds;
    };
    const Case cases[] = {
        {std::string(50, 'a'), 1.0f},
        {std::string(120, 'a') + "<b></b>", (127 - 25) * 0.02f},
        {"<<<<<" + std::string(100, 'x'), (105 - 50) * 0.02f},
        {"<i><b><u>", 0.0f},  // more tags than letters: at once
        {"ÄÖ", 0.04f},        // counted in 16-bit units, not bytes
    };
    for (const Case& c : cases) EXPECT_NEAR(RuleLesson::TypingSeconds(c.text), c.seconds, 1e-4) << c.text;
    EXPECT_EQ(RuleLesson::GetRichTextCount("<<<<<"), 2);
}

TEST_F(RuleLessonTest, EmptyTextCountsTheStepAndOffersNextAtOnce) {
    Lesson().GuideStart();
    Lesson().PlayGuide("", nullptr, nullptr, true, true, true);
    EXPECT_EQ(Lesson().curStep, 1);
    EXPECT_FALSE(Blocked());
    RunSeconds(0.4f);
    EXPECT_TRUE(NextOffered());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(RuleLessonTest, TwoQuickPressesRunTheNextActionOnce) {
    Lesson().GuideStart();
    int runs = 0;
    Lesson().PlayGuide(
        "Short", [&runs] { ++runs; }, nullptr, true, true, true);
    RunSeconds(1.0f);
    ASSERT_TRUE(NextOffered());
    Lesson().Next();
    Lesson().Next();
    RunSeconds(0.3f);
    EXPECT_EQ(runs, 0);  // the press waits 500 ms first
    RunSeconds(0.4f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Lesson().HasPending());
}

TEST_F(RuleLessonTest, AReplacedNextActionRunsInsteadAndHideTakesDownBackdropBlockAndPanel) {
    Lesson().GuideStart();
    int first = 0, replaced = 0;
    Lesson().PlayGuide(
        "Short", [&first] { ++first; }, nullptr, true, true, true);
    RunSeconds(1.0f);
    Lesson().SetNextAction([&replaced] { ++replaced; });
    Press();
    RunSeconds(0.7f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(replaced, 1);

    Lesson().PlayGuide("Short", nullptr, nullptr, true, true, true);
    RunSeconds(1.0f);
    ASSERT_TRUE(Lesson().block->ActiveSelf());
    ASSERT_TRUE(Lesson().eventBlock->ActiveSelf());
    Lesson().Hide();
    EXPECT_FALSE(Lesson().block->ActiveSelf());
    EXPECT_FALSE(Lesson().eventBlock->ActiveSelf());
    EXPECT_FALSE(Lesson().GetNode().ActiveSelf());
}

// A long step (Urdu's run to four tall lines) shrinks its text rather than growing the panel down
// over the left seat's name.
TEST_F(RuleLessonTest, ALongStepShrinksItsTextAndKeepsThePanelAboveTheLeftSeat) {
    Lesson().GuideStart();
    const std::string step =
        "Spades are trump: a spade beats any card of another suit. In every suit the ace is highest, then "
        "K, Q, J, 10 down to 2. Look: you hold five spades. ";
    for (const std::string& text :
         {step, step + "Keep the ace of spades for the trick that matters most to you."}) {
        Lesson().PlayGuide(text, nullptr, nullptr, true, true, true);
        RunSeconds(4);
        const Label& label = *Lesson().text.Get();
        const float height = Lesson().group->GetNode().Size().y;
        EXPECT_FALSE(label.Clipped()) << text;
        EXPECT_LE(height, 308) << text;
        Lesson().Next();
        RunSeconds(0.6f);
    }
}

// The top seat's frame stands at the middle of the window, 74 units to each side: in a narrow
// window the panel narrows to stay left of it, and its text still fits.
TEST_F(RuleLessonTest, ThePanelStaysLeftOfTheTopSeatAtAnyShape) {
    Lesson().GuideStart();
    const std::string step =
        "Welcome to the Norvane rules! Four players sit at this table: you at the bottom, and three "
        "opponents. Every player plays for himself.";
    for (const int width : {1440, 1920, 2520}) {
        Screen::Set(width, 1080, 1);
        World::Instance().Touch();
        Lesson().PlayGuide(step, nullptr, nullptr, true, true, true);
        RunSeconds(4);
        const Rect panel = RectUtility::ScreenRect(Lesson().group->GetNode());
        EXPECT_LE(panel.x + panel.width, static_cast<float>(width) / 2 - 74) << width;
        EXPECT_LE(panel.width, 697) << width;
        // ...and, at 4:3, above the left seat's frame, which starts 416 units down.
        if (width == 1440) {
            EXPECT_LE(1080 - panel.y, 408) << "the panel's foot";
        }
        EXPECT_FALSE(Lesson().text->Clipped()) << width;
        Lesson().Next();
        RunSeconds(0.6f);
    }
}

// In Arabic and Urdu the narration starts at the panel's right edge, where their lines begin.
class RightToLeftLessonTest : public RuleLessonTest {
  protected:
    void SetUp() override {
        TextLanguage::SetCurrent("ar");
        RuleLessonTest::SetUp();
    }
    void TearDown() override {
        RuleLessonTest::TearDown();
        TextLanguage::SetCurrent("en");
    }
};

TEST_F(RightToLeftLessonTest, AStepStartsAtTheRightEdgeOfThePanel) {
    Lesson().GuideStart();
    Lesson().PlayGuide("البستوني هو الحكم", nullptr, nullptr, true, true, true);
    RunSeconds(4);
    Label& label = *Lesson().text.Get();
    EXPECT_EQ(label.Style().align, TextAlign::Right);
    const MeshBuilder& mesh = label.Mesh(MeshContext{1});
    ASSERT_TRUE(mesh.bitmap);
    float low = 1e9f, high = -1e9f;
    for (const Vertex& v : mesh.vertices) {
        low = std::min(low, v.position.x);
        high = std::max(high, v.position.x);
    }
    const Rect rect = label.GetNode().LocalRect();
    EXPECT_NEAR(high, rect.x + rect.width, 12) << "the line begins at the right edge";
    EXPECT_GT(low, rect.x + rect.width / 2) << "a short line leaves the left side empty";
}

TEST_F(RuleLessonTest, TextIsTypedOnRealTimeWhileGameTimeStands) {
    Lesson().GuideStart();
    const std::string text(50, 'a');
    Lesson().PlayGuide(text, nullptr, nullptr, true, true, true);
    EXPECT_TRUE(Blocked());
    RunSeconds(0.6f);
    Label* label = Lesson().text.Get();
    ASSERT_TRUE(label);
    EXPECT_GT(label->VisibleClusters(), 0);
    EXPECT_LT(label->VisibleClusters(), 50);
    EXPECT_FALSE(NextOffered());
    RunSeconds(1.0f);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(NextOffered());
    Lesson().Next();
    RunSeconds(0.6f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);  // no Next action: DefaultNext gives time back
    EXPECT_FALSE(Lesson().eventBlock->ActiveSelf());
}

// The steps in the order the round calls them; each either offers Next or ends by itself.
TEST_F(RuleLessonTest, TwelveStepsRunInOrderAndTheCounterEndsAtTwelve) {
    DealTutorial();
    Lesson().GuideReset();
    Lesson().GuideStart();
    struct Step {
        int step;
        bool next;  // offers Next; otherwise it ends without a press
    };
    const Step model[] = {{1, true}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}};
    for (const Step& s : model) {
        Lesson().ShowStep(s.step);
        RunSeconds(12);
        EXPECT_EQ(Lesson().curStep, s.step);
        if (s.next) {
            Press();
            RunSeconds(1);
        }
        EXPECT_EQ(Time::TimeScale(), 1.0f) << "step " << s.step;
    }
    game->gameStep = Game::GameStep::PlayCard;
    bool ranOnNext = false;
    Lesson().GameRuleGuide7([&ranOnNext] { ranOnNext = true; });
    RunSeconds(12);
    EXPECT_EQ(Lesson().curStep, 7);
    Press();
    RunSeconds(1);
    EXPECT_TRUE(ranOnNext);

    // Step 8 shows its second text once the human is on turn, under the same number.
    game->currentTurn = Player::Opponent3;
    Lesson().ShowStep(8);
    RunSeconds(12);
    EXPECT_EQ(Lesson().curStep, 7);
    game->currentTurn = Player::Player;
    RunSeconds(12);
    EXPECT_EQ(Lesson().curStep, 8);
    EXPECT_TRUE(layer.guidance->guideMinDefending);
    EXPECT_EQ(table.enabled, 1);
    layer.guidance->guideMinDefend = true;
    layer.guidance->OnHumanPlayed();
    EXPECT_FALSE(layer.guidance->guideMinDefending);

    Lesson().ShowStep(9);
    RunSeconds(12);
    EXPECT_EQ(Lesson().curStep, 9);
    EXPECT_FALSE(NextOffered());  // offered later, at the human's turn of the second trick
    Lesson().ShowNext(true);
    RunSeconds(1);
    Press();
    RunSeconds(3);
    EXPECT_EQ(game->gainValues, (std::array<int, 4>{0, 2, 0, 2}));
    EXPECT_EQ(game->currentTurn, Player::Opponent2);

    Lesson().ShowStep(10);
    RunSeconds(12);
    EXPECT_EQ(Lesson().curStep, 10);
    Lesson().ShowNext(true);
    RunSeconds(1);
    Press();
    RunSeconds(15);
    EXPECT_EQ(game->gainValues, (std::array<int, 4>{1, 3, 2, 7}));
    EXPECT_EQ(Lesson().curStep, 11);
    Press();
    RunSeconds(15);
    EXPECT_EQ(Lesson().curStep, 12);
    EXPECT_EQ(Lesson().nextStep->Text(), "12/12");
    EXPECT_EQ(Time::TimeScale(), 0.0f);  // step 12 holds the game until the end
    // Every text, step 8's two included, was played through the table.
    ASSERT_EQ(table.shownSteps.size(), 13u);
    EXPECT_EQ(table.shownSteps.front(), GameBehaviour::Language("guide_rule_2"));
    EXPECT_EQ(table.shownSteps.back(), GameBehaviour::Language("guide_rule_13"));
}

// The table's skip ends the match and then the lesson through its roles; at any step that leaves
// nothing of the lesson pending, game time running and input free.
TEST_F(RuleLessonTest, SkipAtEveryStepLeavesNothingPending) {
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(step);
        game->selectDealerSource = MatchCancellation();
        DealTutorial();
        Lesson().GuideReset();
        Lesson().GuideStart();
        if (step == 7)
            Lesson().GameRuleGuide7(nullptr);
        else
            Lesson().ShowStep(step);
        RunSeconds(step % 2 ? 0.3f : 6.0f);
        if (NextOffered()) Lesson().Next();  // a press in flight: its wait and action must go too
        game->selectDealerSource.Cancel();
        layer.guidance->Skip();
        Lesson().DefaultNext(true);
        Lesson().GuideReset();
        Lesson().GuideOver();
        EXPECT_FALSE(Lesson().HasPending());
        EXPECT_EQ(Lesson().curStep, 0);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_FALSE(Lesson().GetNode().ActiveSelf());
        EXPECT_FALSE(game->isTutorialDeal_2);
        EXPECT_FALSE(layer.guidance->guideMinDefending || layer.guidance->guideSpadeAttacking ||
                     layer.guidance->guideMinDefend || layer.guidance->guideSpadeAttack);
        const std::array<int, 4> tricks = game->gainValues;
        RunSeconds(5);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_EQ(game->gainValues, tricks);  // no shortcut ran after the skip
        EXPECT_EQ(Lesson().curStep, 0);
        EatRaycasterEvt::DispatchEvt(false);
    }
}

TEST_F(RuleLessonTest, WatchAgainStartsTheLessonFromAFreshDraw) {
    DealTutorial();
    game->lastDealer = Player::Player;
    Lesson().curStep = 12;
    Lesson().OnGuideEndAnswer(false);
    EXPECT_EQ(table.lessonStarts, 1);
    EXPECT_EQ(Lesson().curStep, 0);
    EXPECT_FALSE(game->lastDealer);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(RuleLessonTest, PlayNowWithoutTheMenuStartsAMatchWithTimeRunning) {
    Time::SetTimeScale(0);
    Lesson().OnGuideEndAnswer(true);
    EXPECT_EQ(table.ordinaryStarts, 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Blocked());
}

}  // namespace
}  // namespace pk::test
