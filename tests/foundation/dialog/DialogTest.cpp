/*
 * Follows dialogs from request to close. BaseDialog::Build files a request under the class name,
 * and within the next frames the GameDialogManager host builds the dialog from the template
 * registered under that name, runs the caller's configure function and dims the screen with one
 * shared overlay. Dismiss frees the class, gives back the dim, resumes a paused table and then
 * runs the after-close actions, later if the dialog animates out. Requests, templates, the event
 * bus and the time scale are global, so tests must leave them as they found them.
 */
#include <gtest/gtest.h>

#include "foundation/EventBusEx.h"
#include "foundation/WorldFixture.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/ExtendAnima.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/dialog/PageBinder.h"
#include "foundation/widgets/CanvasController.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

class ScoreDialog : public BaseDialog {};
class ResultDialog : public BaseDialog {};

// Registers a bare template for T under its short type name, the name by which the host finds it.
// The factory builds a new node at each call. With animated set the dialog gets an ExtendAnima, so
// its close takes until a later tween step instead of ending within Dismiss.
template <class T>
void RegisterPlain(bool animated) {
    NodeTemplates::Register(ShortTypeName(typeid(T)), [animated] {
        auto root = std::make_unique<Node>("template");
        root->AddComponent<T>();
        if (animated) root->AddComponent<ExtendAnima>();
        return root;
    });
}

// The table scene as the host sees it: showing or not, its timer past half time or not.
class TableProbe : public Component, public TurnTimerRole {
  public:
    bool nearTime = false;
    bool IsNearTime() const override { return nearTime; }
};

// Records the events in order of arrival, each with the dim count it carried.
struct DialogEvents {
    std::vector<std::pair<bool, int>> seen;
    void On(const DialogEvent& e) { seen.emplace_back(e.showDialog, e.dialogCount); }
};

class DialogTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Templates are global; start from none, so that a test sees just those registered below.
        NodeTemplates::Clear();
        RegisterPlain<ScoreDialog>(false);
        RegisterPlain<ResultDialog>(true);
        AskYesNoDialog::RegisterTemplates();
        Node& canvas = scene->AddRoot("Canvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        host = &GameDialogManager::Create(canvas);
        EventBusEx::Instance().AddListener(&events, &DialogEvents::On);
        Frames(1);
    }
    void TearDown() override {
        // The bus outlives the fixture and holds a pointer to events, so the listener goes before
        // the world is cleared and the member dies.
        EventBusEx::Instance().RemoveListener(&events, &DialogEvents::On);
        World::Instance().Clear();
        NodeTemplates::Clear();
        WorldTest::TearDown();
    }
    // Requests a T, gives the host two frames to build it and returns the open dialog, or null if
    // none opened, so callers check the result before using it.
    template <class T>
    T* Open(std::function<void(T&)> configure = {}) {
        BaseDialog::Build<T>(std::move(configure), true);
        Frames(2);
        return BaseDialog::Opened<T>();
    }
    Node& Overlay() const { return *host->blackOverlay.Get(); }

    GameDialogManager* host = nullptr;
    DialogEvents events;
};

TEST_F(DialogTest, TwoRequestsInOneFrameOpenOneDialog) {
    int configured = 0;
    BaseDialog::Build<ScoreDialog>([&](ScoreDialog&) { ++configured; });
    BaseDialog::Build<ScoreDialog>([&](ScoreDialog&) { ++configured; });
    Frames(2);
    // The second request finds the class already taken and is dropped, along with its configure
    // function.
    EXPECT_EQ(configured, 1);
    EXPECT_EQ(host->parentTf->GetComponentsInChildren<ScoreDialog>().size(), 1u);
    EXPECT_EQ(BaseDialog::OpenedNames(), std::vector<std::string>{"ScoreDialog"});
    // The node started as "template" and was renamed after its class.
    EXPECT_EQ(BaseDialog::Opened<ScoreDialog>()->GetNode().Name(), "ScoreDialog");
}

// A dialog asked for as the screens come down finds no host: it is dropped without an error, and
// the next host may open one of its class.
TEST_F(DialogTest, ADialogAskedForAsTheHostGoesIsDroppedQuietly) {
    int configured = 0;
    BaseDialog::Build<ScoreDialog>([&](ScoreDialog&) { ++configured; });
    // The request is still waiting when its host is destroyed, as no frame has run since Build.
    World::Instance().Clear();
    Frames(2);
    EXPECT_EQ(configured, 0);
    // The name must be released with the dropped request, or no later host could open this class.
    EXPECT_FALSE(BaseDialog::IsRequested("ScoreDialog"));
    Scene& again = World::Instance().CreateScene("Again");
    Node& canvas = again.AddRoot("Canvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    // The old host died with the world, so the pointer is replaced before Open or Overlay use it.
    host = &GameDialogManager::Create(canvas);
    Frames(1);
    EXPECT_NE(Open<ScoreDialog>(), nullptr);
}

TEST_F(DialogTest, ANewDialogOfTheClassMayOpenWhileTheOldOneCloses) {
    ScoreDialog* first = Open<ScoreDialog>();
    ASSERT_TRUE(first);
    first->Dismiss();
    // The node is only marked here and lives on until a frame runs, but the class is already free
    // for a new request.
    EXPECT_TRUE(first->GetNode().IsDestroying());
    ScoreDialog* second = Open<ScoreDialog>();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The first dialog has given back its dim, so the count is 1 and not 2.
    EXPECT_EQ(host->BlackOverlayCount(), 1);
}

TEST_F(DialogTest, TheOverlaySitsBeneathTheNewestDimmingDialog) {
    ScoreDialog* lower = Open<ScoreDialog>();
    ResultDialog* upper = Open<ResultDialog>();
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(host->BlackOverlayCount(), 2);
    // The overlay moves to sit directly under the newest dialog, which also covers the lower one.
    // If these three were the only siblings, the order would be lower 0, overlay 1, upper 2, and
    // after upper closes overlay 0, lower 1.
    EXPECT_EQ(Overlay().SiblingIndex(), upper->GetNode().SiblingIndex() - 1);
    EXPECT_GT(Overlay().SiblingIndex(), lower->GetNode().SiblingIndex());
    upper->Dismiss();
    // ResultDialog animates out and needs a tween step before it is gone; the plain ScoreDialog
    // below needs one frame.
    Frames(2);
    EXPECT_EQ(host->BlackOverlayCount(), 1);
    EXPECT_EQ(Overlay().SiblingIndex(), lower->GetNode().SiblingIndex() - 1);
    EXPECT_TRUE(Overlay().ActiveSelf());
    lower->Dismiss();
    Frames(1);
    EXPECT_EQ(host->BlackOverlayCount(), 0);
    EXPECT_FALSE(Overlay().ActiveSelf());
}

TEST_F(DialogTest, ASecondDismissRunsNothingTwice) {
    // The animated class is used so that the later calls arrive while the first close is still
    // under way.
    ResultDialog* dialog = Open<ResultDialog>();
    ScoreDialog* other = Open<ScoreDialog>();
    ASSERT_TRUE(dialog && other);
    int ran = 0;
    dialog->AppendAfterClose([&] { ++ran; });
    auto listener = dialog->CloseThenRunListener([&] { ran += 10; });
    listener();
    listener();
    dialog->Dismiss();
    Frames(2);
    // The after-close action adds 1 and the listener's adds 10, so 11 means each ran once; a
    // repeat would show as 12 or 21.
    EXPECT_EQ(ran, 11);
    // The remaining dim belongs to other. A close counted twice would have taken that one as well.
    EXPECT_EQ(host->BlackOverlayCount(), 1);
    EXPECT_EQ(BaseDialog::Opened<ScoreDialog>(), other);
}

TEST_F(DialogTest, DialogEventsCarryTheCountBeforeTheOwnDimAndAfterTheClose) {
    ScoreDialog* dialog = Open<ScoreDialog>();
    ASSERT_TRUE(dialog);
    dialog->Dismiss();
    Frames(1);
    // The opening event is sent before the dialog's own dim is counted and the closing one after
    // it is given back, so a lone dialog reports 0 both times, never 1.
    const std::vector<std::pair<bool, int>> expected{{true, 0}, {false, 0}};
    EXPECT_EQ(events.seen, expected);
}

TEST_F(DialogTest, ADimmingDialogOverTheTablePausesItAndClosingResumesIt) {
    struct Case {
        bool tableShowing;
        // An open dialog stops game time only if the table is showing; over a hidden table the
        // scale stays at 1.
        float scaleWhileOpen;
    } cases[] = {{true, 0}, {false, 1}};
    for (const Case& c : cases) {
        Node& tableNode = scene->AddRoot("Table");
        TableProbe& table = tableNode.AddComponent<TableProbe>();
        Node& canvasNode = scene->AddRoot("Canvases");
        CanvasController& canvas = canvasNode.AddComponent<CanvasController>();
        canvas.gameScene.Reset(&table);
        tableNode.SetActive(c.tableShowing);
        Frames(1);
        bool scaleWhenAnswered = false;
        ScoreDialog* dialog = Open<ScoreDialog>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Time::TimeScale(), c.scaleWhileOpen);
        // Samples the scale from inside the after-close action: time must run again before the
        // action does, since the action may start something that waits on game time.
        dialog->AppendAfterClose([&] { scaleWhenAnswered = Time::TimeScale() == 1; });
        dialog->Dismiss();
        // Checked without a frame, because a ScoreDialog has no animation and closes within
        // Dismiss.
        EXPECT_TRUE(scaleWhenAnswered);
        Frames(1);
        // Both nodes go before the next case, so that it does not meet this case's table.
        tableNode.Destroy();
        canvasNode.Destroy();
        Frames(1);
    }
}

TEST_F(DialogTest, AYesNoAnswerArrivesOnlyOnceTheDialogIsGone) {
    bool answered = false, destroyedFirst = false, answer = false;
    AskYesNoDialog* dialog = Open<AskYesNoDialog>([&](AskYesNoDialog& d) {
        d.SetContent("Leave the table?");
        d.onYesOrNo = [&, node = Weak<Node>(&d.GetNode())](bool yes) {
            // The answer may come after the node has been freed, so the callback holds a weak link
            // and counts both a freed and a marked node as gone.
            answered = true;
            answer = yes;
            destroyedFirst = !node || node->IsDestroying();
        };
    });
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(AskYesNoDialog::IsDialogShowing());
    dialog->okBtn->Press();
    // The second press lands during the scale-out and must not close the dialog again: the dim
    // count below still ends at 0.
    dialog->okBtn->Press();
    EXPECT_FALSE(answered);  // the scale-out completes at the next tween step
    Frames(2);
    EXPECT_TRUE(answered && answer && destroyedFirst);
    EXPECT_FALSE(AskYesNoDialog::IsDialogShowing());
    EXPECT_EQ(host->BlackOverlayCount(), 0);
}

TEST_F(DialogTest, CaptionsGivenByTheCallerOutliveTheLocalisedDefaults) {
    AskYesNoDialog* dialog = Open<AskYesNoDialog>([](AskYesNoDialog& d) {
        d.SetPositiveBtn("Resume");
        d.SetTitle("Saved match");
    });
    ASSERT_TRUE(dialog);
    // Extra frames give the localised defaults every chance to overwrite the caller's captions.
    Frames(2);
    EXPECT_EQ(dialog->positiveBtnTxt->Text(), "Resume");
    EXPECT_EQ(dialog->titleTxt->Text(), "Saved match");
    // This caption was not set by the caller, so it shows that the defaults were applied at all.
    EXPECT_EQ(dialog->negativeBtnTxt->Text(), GameBehaviour::Language("dialog_no"));
}

// Closing would give no answer, so a question offers only its two answers.
TEST_F(DialogTest, AQuestionHasNoCloseButton) {
    // The list is filled before the loop starts, so both dialogs are open together. The casts give
    // its elements one common type.
    for (auto* dialog : {static_cast<BaseDialog*>(Open<AskYesNoDialog>()),
                         static_cast<BaseDialog*>(Open<GuideEndDialog>())}) {
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->defaultCloseBtn);
        EXPECT_FALSE(dialog->GetNode().FindByTail("defaultCloseBtn"));
    }
}

TEST_F(DialogTest, TheYesNoClassesHaveASlotEach) {
    ASSERT_TRUE(Open<AskYesNoDialog>());
    ASSERT_TRUE(Open<GuideEndDialog>());
    // Requests are kept apart by the dialog's own class, so one question does not block the other,
    // and each adds its own dim.
    EXPECT_EQ(BaseDialog::OpenedNames(), (std::vector<std::string>{"AskYesNoDialog", "GuideEndDialog"}));
    EXPECT_EQ(host->BlackOverlayCount(), 2);
}

TEST_F(DialogTest, ATemplateThatIsMissingLeavesTheClassFree) {
    class Unknown : public BaseDialog {};
    // Must stand before the frames in which the errors are logged.
    test::ExpectErrors(2);
    BaseDialog::Build<Unknown>();
    Frames(2);
    // A failed build has to release the name, or the class would stay blocked for the rest of the
    // run, and it must not leave the screen dimmed.
    EXPECT_FALSE(BaseDialog::IsRequested("Unknown"));
    EXPECT_EQ(host->BlackOverlayCount(), 0);
}

TEST(PageBinder, ChoosesThePageThatFitsTheScreen) {
    struct Case {
        int width, height;
        // Portrait means strictly taller than wide, so the square 1080 by 1080 screen gets the
        // landscape page.
        bool portrait;
    } cases[] = {{1080, 1920, true}, {1920, 1080, false}, {1080, 1080, false}};
    for (const Case& c : cases) {
        // The nodes stand outside any scene and are declared before the binder, which links to
        // them and so goes first.
        Node root("binder");
        Node& port = root.AddChild("port");
        Node& land = root.AddChild("land");
        BaseDialogBinder binder;
        binder.portPageObj.Reset(&port);
        binder.landPageObj.Reset(&land);
        Screen::Set(c.width, c.height);
        binder.Choose();
        EXPECT_EQ(port.ActiveSelf(), c.portrait) << c.width << "x" << c.height;
        EXPECT_EQ(land.ActiveSelf(), !c.portrait) << c.width << "x" << c.height;
    }
    // The screen size is global; put back the size that WorldTest uses.
    Screen::Set(1920, 1080);
}

}  // namespace
}  // namespace pk
