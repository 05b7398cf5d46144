/*
 * Drives toggles, alone and in a group, through their handlers, their setters and the event
 * system, then checks the on state, the checkmark and the reports. Each toggle gets a listener
 * that appends its name and a sign to `heard`, so that one string shows both which changes were
 * reported and in what order. The group fixture sets three toggles under one group with the first
 * on, and empties `heard` before a test body runs.
 */
#include "platform/ui/Toggle.h"

#include "WidgetScene.h"
#include "platform/ui/ToggleGroup.h"

namespace pk {
namespace {

class ToggleTest : public test::WidgetScene {
  protected:
    Toggle& AddToggle(Node& parent, std::string name, bool on) {
        Node& node = AddBox(parent, name, {100, 100});
        Node& mark = AddBox(node, "checkmark", {50, 50});
        auto& toggle = node.AddComponent<Toggle>();
        toggle.checkmark.Reset(mark.GetComponent<Graphic>());
        toggle.SetIsOnWithoutNotify(on);
        toggle.onValueChanged.Add([this, name](bool value) { heard += name + (value ? "+" : "-") + " "; });
        return toggle;
    }
    static void Click(Toggle& toggle) {
        // Press and release share one event at the node's own origin, so its delta is zero and
        // nothing in it looks like a drag.
        PointerEvent event = Pointer(ScreenAt(toggle.GetNode()), ScreenAt(toggle.GetNode()));
        toggle.OnPointerDown(event);
        toggle.OnPointerUp(event);
    }
    static bool MarkShown(const Toggle& toggle) { return toggle.checkmark->Enabled(); }

    std::string heard;
};

TEST_F(ToggleTest, AClickFlipsItAndTheCheckmarkFollows) {
    Toggle& toggle = AddToggle(canvas, "a", false);
    Frame();
    EXPECT_FALSE(MarkShown(toggle));
    Click(toggle);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(MarkShown(toggle));
    Click(toggle);
    toggle.SetIsOn(false);  // no change: nothing heard
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(MarkShown(toggle));
    EXPECT_EQ(heard, "a+ a- ");

    toggle.SetInteractable(false);
    Click(toggle);
    toggle.Press();
    EXPECT_TRUE(toggle.IsOn());
}

class ToggleGroupTest : public ToggleTest {
  protected:
    ToggleGroupTest() : row(canvas.AddChild("row")) {
        group = &row.AddComponent<ToggleGroup>();
        a = &AddToggle(row, "a", true);
        b = &AddToggle(row, "b", false);
        c = &AddToggle(row, "c", false);
        for (Toggle* t : {a, b, c}) t->SetGroup(group);
        Frame();
        heard.clear();
    }
    // One digit per toggle in the order a, b, c: "010" means that only b is on.
    std::string States() const {
        std::string s;
        for (Toggle* t : {a, b, c}) s += t->IsOn() ? '1' : '0';
        return s;
    }

    Node& row;
    ToggleGroup* group;
    Toggle *a, *b, *c;
};

TEST_F(ToggleGroupTest, OneOnAtATime) {
    Click(*b);
    EXPECT_EQ(States(), "010");
    EXPECT_EQ(heard, "a- b+ ");  // the old one goes off before the new one reports
    EXPECT_FALSE(MarkShown(*a));
    heard.clear();
    Click(*b);  // the one that is on stays on
    b->SetIsOn(false);
    EXPECT_EQ(States(), "010");
    EXPECT_EQ(heard, "");
    c->SetIsOn(true);  // from code as well
    EXPECT_EQ(States(), "001");
    EXPECT_EQ(group->ActiveToggle(), c);
}

TEST_F(ToggleGroupTest, TapsThroughTheEventSystemSwitchTabs) {
    const auto tap = [](const Toggle& toggle) {
        // The toggle reaches 50 from its centre and the checkmark 25, so y = -30 misses the mark
        // and still hits the toggle.
        const Vec2 at = ScreenAt(toggle.GetNode(), {20, -30});  // off the checkmark, on the toggle
        EventSystem::Instance().PointerDown(at);
        EventSystem::Instance().PointerUp(at);
        Frame();
    };
    // All three boxes start on the same centre; 200 apart, boxes 100 high no longer overlap and
    // each tap has one target.
    c->GetNode().SetAnchoredPosition({0, -200});
    b->GetNode().SetAnchoredPosition({0, 200});
    Frame();
    tap(*c);
    tap(*c);
    tap(*b);
    EXPECT_EQ(States(), "010");
    EXPECT_EQ(heard, "a- c+ c- b+ ");
}

TEST_F(ToggleGroupTest, AllowSwitchOffLetsTheLastOneGo) {
    group->allowSwitchOff = true;
    Click(*a);
    EXPECT_EQ(States(), "000");
    EXPECT_FALSE(group->AnyTogglesOn());
    Click(*c);
    // Passing false turns c off unreported, hence no "c-" below.
    group->SetAllTogglesOff(false);
    EXPECT_EQ(States(), "000");
    EXPECT_EQ(heard, "a- c+ ");
}

TEST_F(ToggleGroupTest, AGroupWithNoneOnTurnsOnTheFirstAndInactiveTogglesLeaveIt) {
    Node& other = canvas.AddChild("other");
    auto& second = other.AddComponent<ToggleGroup>();
    Toggle& x = AddToggle(other, "x", false);
    Toggle& y = AddToggle(other, "y", false);
    x.SetGroup(&second);
    y.SetGroup(&second);
    // Neither toggle is on when it joins; by the end of this frame the group has turned on x, the
    // first.
    Frame();
    EXPECT_TRUE(x.IsOn());
    EXPECT_FALSE(y.IsOn());

    c->GetNode().SetActive(false);
    c->SetIsOn(true);  // outside the group while inactive
    EXPECT_EQ(States(), "101");
    c->GetNode().SetActive(true);  // coming back on wins
    EXPECT_EQ(States(), "001");
}

}  // namespace
}  // namespace pk
