/*
 * Drives the input helpers through a live test scene: click limiting, the interaction buffer,
 * radio selection and the touch blocker. Each test builds its nodes, lets frames run so that the
 * components start, then presses buttons or dispatches events and reads the resulting flags. Time
 * is the shared state that matters: frames advance by 1/64 s, and the time scale decides whether
 * game time moves with them. The limiter counts real time, while the buffer counts game time.
 */
#include "foundation/input/InputHelpers.h"

#include <gtest/gtest.h>

#include "foundation/EventBusEx.h"
#include "foundation/WorldFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pk {
namespace {

class InputHelpersTest : public test::WorldTest {
  protected:
    // A touch blocker past its first frame; its cover.
    Image& Blocker() {
        Node& node = scene->AddRoot("blocker");
        Image& cover = node.AddComponent<Image>();
        node.AddComponent<EatRaycasterView>().raycaster.Reset(&cover);
        Frames(2);
        return cover;
    }
    // The counter is captured by reference, so it has to outlive every press. The interval is set
    // before the first frame runs, and the button is returned only once that frame has passed.
    Button& LimitedButton(Node& parent, int& clicks) {
        Node& node = parent.AddChild("playBtn");
        node.AddComponent<Image>();
        Button& button = node.AddComponent<Button>();
        button.onClick.Add([&clicks] { ++clicks; });
        node.AddComponent<ButtonClickLimit>().interval = 1;
        Frames(1);
        return button;
    }
};

TEST_F(InputHelpersTest, ASecondTapWithinTheIntervalIsNotDeliveredEvenWhilePaused) {
    Node& root = scene->AddRoot("home");
    int clicks = 0;
    Button& button = LimitedButton(root, clicks);
    button.Press();
    button.Press();
    EXPECT_EQ(clicks, 1);
    // With game time stopped, 1.1 s of real time still uses up the 1 s interval, so the third
    // press is delivered.
    Time::SetTimeScale(0);
    RunSeconds(1.1f);
    button.Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputHelpersTest, ALimitedButtonDeactivatedInItsIntervalGetsItsFlagBack) {
    Node& root = scene->AddRoot("home");
    Node& panel = root.AddChild("panel");
    int clicks = 0;
    Button& button = LimitedButton(panel, clicks);
    button.Press();
    ASSERT_FALSE(button.Interactable());
    // Only the parent is deactivated, yet the flag returns at once. The press 0.1 s after
    // reactivation counts although the 1 s interval has not passed, so deactivation ends the wait
    // as well.
    panel.SetActive(false);
    EXPECT_TRUE(button.Interactable());
    panel.SetActive(true);
    RunSeconds(0.1f);
    button.Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputHelpersTest, TheLimiterRestoresTheFlagOfTheLastClick) {
    Node& root = scene->AddRoot("home");
    Node& node = root.AddChild("btn");
    node.AddComponent<Image>();
    Button& button = node.AddComponent<Button>();
    // The flag is false when the limiter is added and true when the click comes. Restoring the
    // value seen at creation would leave the button dead after its first click.
    button.SetInteractable(false);
    node.AddComponent<ButtonClickLimit>();
    Frames(1);
    button.SetInteractable(true);
    button.Press();
    RunSeconds(1.1f);
    EXPECT_TRUE(button.Interactable());
}

TEST_F(InputHelpersTest, TheBufferComesBackTheFrameAfterItsCoolDownOnGameTime) {
    Node& node = scene->AddRoot("home");
    InteractionBuffer& buffer = node.AddComponent<InteractionBuffer>();
    buffer.uninteractionSeconds = 0.5f;
    Frames(1);
    buffer.Interacted();
    EXPECT_FALSE(buffer.IsInteractable());
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_FALSE(buffer.IsInteractable());
    Time::SetTimeScale(1);
    Frames(32);  // exactly 0.5 s used up
    // The cool-down is still in force on the frame that uses up its last 1/64 s; the buffer opens
    // one frame later, on the 33rd.
    EXPECT_FALSE(buffer.IsInteractable());
    Frames(1);
    EXPECT_TRUE(buffer.IsInteractable());
}

TEST_F(InputHelpersTest, RadioChoicesSkipChildrenWithoutAButton) {
    Node& row = scene->AddRoot("row");
    const Sprite off = Sprite::FromSvgFile("art/ui/tab_idle.svg");
    const Sprite on = Sprite::FromSvgFile("art/ui/tab_active.svg");
    auto addChoice = [&](const char* name, bool withButton) -> Node& {
        Node& child = row.AddChild(name);
        child.AddComponent<Image>();
        if (withButton) child.AddComponent<Button>();
        SelectableImage& image = child.AddComponent<SelectableImage>();
        image.selectSprites[0] = off;
        image.selectSprites[1] = on;
        return child;
    };
    Node& a = addChoice("A", true);
    // B has an image but no button, so it takes no index: A is 0, C is 1, and pressing C reports
    // the pair (0, 1).
    addChoice("B", false);
    Node& c = addChoice("C", true);
    RadioGroup& group = row.AddComponent<RadioGroup>();
    std::vector<std::pair<int, int>> picks;
    group.onSelected = [&](int from, int to) { picks.emplace_back(from, to); };
    Frames(1);
    ASSERT_EQ(group.ChoiceCount(), 2u);
    c.GetComponent<Button>()->Press();
    EXPECT_EQ(picks, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(a.GetComponent<Image>()->GetSprite(), off);
    EXPECT_EQ(c.GetComponent<Image>()->GetSprite(), on);
    // Selecting from code does not call onSelected, so the list keeps its single entry from the
    // press.
    group.SelectItem(0);
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(InputHelpersTest, EatingTouchesSwitchesTheBlocker) {
    Image& cover = Blocker();
    EatRaycasterEvt::DispatchEvt(false);
    EXPECT_FALSE(cover.Enabled());
    EatRaycasterEvt::DispatchEvt(true);
    EXPECT_TRUE(cover.Enabled());
    EatRaycasterEvt::DispatchEvt(false);
}

// A block begun while game time stands still leaves the screen to what stopped it (the side
// menu, a dialog) until time runs again; one begun with time running covers through a pause.
TEST_F(InputHelpersTest, ABlockBegunInAPauseWaitsForTimeToRun) {
    Image& cover = Blocker();
    Time::SetTimeScale(0);
    EatRaycasterEvt::DispatchEvt(true);
    Frames(1);
    EXPECT_FALSE(cover.Enabled());
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_TRUE(cover.Enabled());
    // The block that began in a pause gives way to a later pause too, even after it has covered
    // the screen. It must be ended and begun again with time running to hold through one.
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_FALSE(cover.Enabled());
    Time::SetTimeScale(1);
    EatRaycasterEvt::DispatchEvt(false);
    EatRaycasterEvt::DispatchEvt(true);
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_TRUE(cover.Enabled()) << "begun with time running";
    Time::SetTimeScale(1);
    EatRaycasterEvt::DispatchEvt(false);
    Frames(1);
    EXPECT_FALSE(cover.Enabled());
}

}  // namespace
}  // namespace pk
