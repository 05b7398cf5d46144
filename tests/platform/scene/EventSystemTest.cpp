/*
 * Feeds pointer, wheel, text and key input into the EventSystem singleton and checks which
 * handlers it reaches and in what sequence. Input calls only queue; Frame() delivers, so an
 * expectation placed before it sees nothing yet. Recorder components append "node.event" strings
 * to one global list, which Take() drains, so consecutive expectations cover only what happened in
 * between. SetUp empties that list and places two recording boxes, a on the left and b on the
 * right, for the pointer tests to aim at.
 */
#include <string>
#include <vector>

#include "CanvasFixture.h"

namespace pk {
namespace {

std::vector<std::string> events;

// Implements every pointer interface used in these tests, so an event missing from the log was not
// sent to this node, rather than sent and ignored.
class Recorder : public Cloneable<Recorder>,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler {
  public:
    // A copy of the latest event, which can still be examined after its dispatch has ended.
    PointerEvent last;
    void OnPointerDown(PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(PointerEvent& e) override { Note("click", e); }
    void OnPointerEnter(PointerEvent& e) override { Note("enter", e); }
    void OnPointerExit(PointerEvent& e) override { Note("exit", e); }
    void OnBeginDrag(PointerEvent& e) override { Note("begin", e); }
    void OnDrag(PointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(PointerEvent& e) override { Note("end", e); }
    void OnScroll(PointerEvent& e) override { Note("scroll", e); }

  private:
    void Note(const char* what, PointerEvent& e) {
        events.push_back(GetNode().Name() + "." + what);
        last = e;
    }
};

class ClickOnly : public Cloneable<ClickOnly>, public PointerClickHandler {
  public:
    void OnPointerClick(PointerEvent&) override { events.push_back(GetNode().Name() + ".click"); }
};

using Events = std::vector<std::string>;

class EventSystemTest : public test::CanvasTestBase {
  protected:
    void SetUp() override {
        CanvasTestBase::SetUp();
        events.clear();
        a = &AddBox(canvas->GetNode(), "a", {-200, 0});
        b = &AddBox(canvas->GetNode(), "b", {200, 0});
        a->AddComponent<Recorder>();
        b->AddComponent<Recorder>();
    }
    // Returns the log and leaves it empty in one step.
    Events Take() { return std::exchange(events, {}); }
    void Down(Vec2 p) {
        input.PointerDown(At(p), 1);
        Frame();
    }
    void Move(Vec2 p) {
        input.PointerMove(At(p), 1);
        Frame();
    }
    void Up(Vec2 p) {
        input.PointerUp(At(p), 1);
        Frame();
    }

    EventSystem& input = EventSystem::Instance();
    Node* a = nullptr;
    Node* b = nullptr;
};

TEST_F(EventSystemTest, InputWaitsForTheNextFrameAndATapClicksInOrder) {
    input.PointerDown(At({-200, 0}), 1);
    EXPECT_EQ(Take(), Events{});
    Frame();
    Up({-195, 0});
    EXPECT_EQ(Take(), (Events{"a.enter", "a.down", "a.up", "a.click", "a.exit"}));
}

TEST_F(EventSystemTest, PressIsCapturedAndReleaseElsewhereDoesNotClick) {
    Down({-200, 0});
    Move({200, 0});
    Up({200, 0});
    // The press belongs to a until release: drag, up and end go to a although the pointer is over
    // b, which sees just enter and exit. Neither box gets a click.
    EXPECT_EQ(Take(), (Events{"a.enter", "a.down", "a.exit", "b.enter", "a.begin", "a.drag", "a.up", "a.end",
                              "b.exit"}));
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheThresholdAndThenCancelsTheClick) {
    input.dragThreshold = 10;
    Down({-200, 0});
    // The distance from the press is sqrt(5² + 5²) = 7.07, under the threshold of 10, so no drag
    // begins.
    Move({-195, 5});  // 7 px
    EXPECT_EQ(Take(), (Events{"a.enter", "a.down"}));
    // Exactly 10 already counts. Begin and the first drag arrive in the same frame.
    Move({-190, 0});  // 10 px
    EXPECT_EQ(Take(), (Events{"a.begin", "a.drag"}));
    Move({-185, 0});
    EXPECT_EQ(Take(), Events{"a.drag"});
    const auto& last = a->GetComponent<Recorder>()->last;
    // The delta is measured from the previous move, -190 to -185, while pressPosition stays where
    // the press began.
    EXPECT_EQ(last.delta, Vec2(5, 0));
    EXPECT_EQ(last.pressPosition, At({-200, 0}));
    EXPECT_TRUE(last.dragging);
    EXPECT_EQ(last.dragged.Get(), a);
    ASSERT_TRUE(last.worldPoint);
    EXPECT_NEAR(last.worldPoint->x, At({-185, 0}).x, 1e-3f);
    EXPECT_TRUE(input.AnyPointerDown());
    EXPECT_EQ(input.LastPointerPosition(), At({-185, 0}));
    Up({-185, 0});
    EXPECT_EQ(Take(), (Events{"a.up", "a.end", "a.exit"}));
    EXPECT_FALSE(input.AnyPointerDown());
}

TEST_F(EventSystemTest, NearestHandlerOfEachKindUpTheParentsTakesTheEvent) {
    Node& child = AddBox(*a, "child", {0, 0}, {20, 20});
    Down({-200, 0});
    Up({-200, 0});
    // The child lies on top but handles nothing, so its parent receives everything.
    EXPECT_EQ(Take(), (Events{"a.enter", "a.down", "a.up", "a.click", "a.exit"}));
    child.AddComponent<ClickOnly>();
    Down({-200, 0});
    Up({-200, 0});
    // The search up the parents runs separately per kind of event: the click stops at the child,
    // while enter, down, up and exit pass it and reach a.
    EXPECT_EQ(Take(), (Events{"a.enter", "a.down", "a.up", "child.click", "a.exit"}));
}

TEST_F(EventSystemTest, MouseHoverSendsEnterAndExitWithoutAPress) {
    input.PointerMove(At({-200, 0}), 0);
    // Four moves wait in one frame and are handled one by one, not merged into the last. This one
    // stays within a and adds no event.
    input.PointerMove(At({-190, 0}), 0);
    input.PointerMove(At({200, 0}), 0);
    input.PointerMove(At({0, 0}), 0);
    Frame();
    EXPECT_EQ(Take(), (Events{"a.enter", "a.exit", "b.enter", "b.exit"}));
}

TEST_F(EventSystemTest, BlockedInputReachesNothingButEndsAPressInProgress) {
    input.PushBlock();
    Down({-200, 0});
    Up({-200, 0});
    EXPECT_EQ(Take(), Events{});
    input.PopBlock();
    Down({-200, 0});
    input.PushBlock();
    Move({-150, 0});
    Up({-150, 0});
    // The block set in mid-press still lets a have its up and exit, so it is not left pressed, but
    // the click and the drag are dropped.
    EXPECT_EQ(Take(), (Events{"a.enter", "a.down", "a.up", "a.exit"}));
    input.PopBlock();
}

TEST_F(EventSystemTest, SecondDownWithoutAnUpReleasesTheFirstPress) {
    Down({-200, 0});
    Down({200, 0});
    Up({200, 0});
    // The second down closes the open press with up and exit but no click, then starts a normal
    // press on b.
    EXPECT_EQ(Take(), (Events{"a.enter", "a.down", "a.up", "a.exit", "b.enter", "b.down", "b.up", "b.click",
                              "b.exit"}));
}

TEST_F(EventSystemTest, DestroyedPressTargetIsSkippedSafely) {
    Down({-200, 0});
    a->Destroy();
    // Runs a frame with the pressed node gone before the pointer moves again. From here on, a must
    // not be used.
    Frame();
    Move({-150, 0});
    Up({-150, 0});
    EXPECT_EQ(Take(), (Events{"a.enter", "a.down"}));
}

TEST_F(EventSystemTest, WheelGoesToTheScrollHandlerUnderThePointer) {
    input.Scroll(At({200, 0}), {0, -3});
    Frame();
    EXPECT_EQ(Take(), Events{"b.scroll"});
    EXPECT_EQ(b->GetComponent<Recorder>()->last.scrollDelta, Vec2(0, -3));
}

class Field : public Cloneable<Field>, public TextInputHandler {
  public:
    std::string text, composition;
    std::vector<int> keys;
    void OnTextInput(const std::string& utf8) override { text += utf8; }
    void OnTextEditing(const std::string& c, int) override { composition = c; }
    void OnKey(int key) override { keys.push_back(key); }
};

TEST_F(EventSystemTest, TextGoesToTheFocusUntilItsOwnerIsGone) {
    Field& field = a->AddComponent<Field>();
    // The lifetime passed along ties the focus to its owner, so destroying the node clears the
    // focus without a call to SetFocus.
    input.SetFocus(&field, &field.GetLifetime());
    input.TextEditing("ㅎ", 1);
    input.TextInput("한국어 ");
    input.TextInput("ü");
    input.KeyDown(static_cast<int>(Key::Backspace));
    Frame();
    EXPECT_EQ(field.text, "한국어 ü");
    // Text being composed arrives apart from committed text and does not end up in it.
    EXPECT_EQ(field.composition, "ㅎ");
    EXPECT_EQ(field.keys, std::vector<int>{8});
    EXPECT_TRUE(input.KeyPressedThisFrame(8));
    EXPECT_TRUE(input.KeyHeld(8));
    Frame();
    // "Pressed" lasts for a single frame, whereas "held" stays until the key goes up.
    EXPECT_FALSE(input.KeyPressedThisFrame(8));
    input.KeyUp(8);
    a->Destroy();
    Frame();
    EXPECT_FALSE(input.KeyHeld(8));
    EXPECT_EQ(input.Focus(), nullptr);
    input.TextInput("x");
    Frame();  // nobody to receive it; no crash
}

TEST_F(EventSystemTest, BackKeyRaisesTheSignalInTheFrame) {
    int backs = 0;
    input.onBack.Add([&backs] { ++backs; });
    input.Back();
    EXPECT_EQ(backs, 0);
    Frame();
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace pk
