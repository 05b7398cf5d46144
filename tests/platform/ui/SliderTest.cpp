/*
 * Checks a slider from both sides: values set from code, and pointer events passed straight to its
 * handlers without the event system. The fixture builds a slider 200 wide with a fill and a
 * handle, and records each reported change in a list. Value tests compare that list with the calls
 * made, while layout tests read the anchors the slider gives its fill and handle. Pointer tests
 * use positions in the slider's own space, so x maps to (x + 100) / 200 when it runs left to
 * right.
 */
#include "platform/ui/Slider.h"

#include "WidgetScene.h"

namespace pk {
namespace {

using Direction = Slider::Direction;

class SliderTest : public test::WidgetScene {
  protected:
    SliderTest() : node(AddBox(canvas, "slider", {200, 20})) {
        Node& fillArea = node.AddChild("fillArea");
        fillArea.SetAnchors({0, 0}, {1, 1});
        fillArea.SetOffsets({0, 0}, {0, 0});
        fill = &AddBox(fillArea, "fill", {0, 0});
        // With no offsets the fill covers exactly the area between its anchors, so moving the
        // anchors is enough to show a value.
        fill->SetOffsets({0, 0}, {0, 0});
        track = &node.AddChild("handleArea");
        track->SetAnchors({0, 0}, {1, 1});
        track->SetOffsets({0, 0}, {0, 0});
        handle = &AddBox(*track, "handle", {20, 0});
        slider = &node.AddComponent<Slider>();
        slider->fillRect.Reset(fill);
        slider->handleRect.Reset(handle);
        slider->onValueChanged.Add([this](float v) { heard.push_back(v); });
        Frame();
    }
    // Down at x, then dragged to each further x, in the slider's own space (centre 0, ends ±100).
    void Drag(float from, std::initializer_list<float> to = {}) {
        const Vec2 start = ScreenAt(node, {from, 0});
        PointerEvent event = Pointer(start, start);
        slider->OnPointerDown(event);
        slider->OnBeginDrag(event);
        for (float x : to) {
            // Keeps the press position and changes only the current one, as in a real drag. With
            // no further positions the loop is skipped and the call amounts to a tap.
            event = Pointer(start, ScreenAt(node, {x, 0}));
            slider->OnDrag(event);
        }
        slider->OnPointerUp(event);
    }

    Node& node;
    Node* fill;
    Node* track;
    Node* handle;
    Slider* slider;
    std::vector<float> heard;
};

TEST_F(SliderTest, ValuesMapOntoTheRangeAndAreClamped) {
    slider->SetRange(10, 20);
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    slider->SetValue(30);
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1);
    slider->SetValue(20);    // unchanged: not heard
    slider->SetRange(0, 5);  // the value follows into the new range
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(heard, (std::vector<float>{10, 12.5f, 20, 5}));  // 10: the first range lifted 0
    slider->SetRange(3, 3);
    // An empty range has no width to divide by, so the normalised value is defined as 0.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);
}

TEST_F(SliderTest, WholeNumbersRoundEveryValue) {
    slider->SetRange(0, 10);
    slider->SetValue(4.5f);
    // Turning whole numbers on rounds the value already held, and a half goes up: 4.5 becomes 5.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    struct Case {
        float set, shown;
    };
    for (const Case c : {Case{2.4f, 2}, Case{2.6f, 3}, Case{-1, 0}, Case{9.7f, 10}}) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.shown) << c.set;
    }
    // 0.33 of the range is 3.3, so rounding comes after the mapping onto the range.
    slider->SetNormalizedValue(0.33f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEachDirection) {
    struct Case {
        Direction direction;
        Vec2 fillMin, fillMax, handleAnchor;
    };
    const Case cases[] = {
        {Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
        {Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
        {Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
        {Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}},
    };
    // Set once, before the loop: each change of direction must move the anchors by itself, with
    // the value unchanged. A quarter and three quarters are exact in binary, so the fill can be
    // compared exactly.
    slider->SetValue(0.25f);
    for (const Case& c : cases) {
        slider->SetDirection(c.direction);
        EXPECT_EQ(fill->AnchorMin(), c.fillMin);
        EXPECT_EQ(fill->AnchorMax(), c.fillMax);
        // The vertical cases have a non-zero y, which tells the axis the handle moves along. Only
        // that axis is checked.
        const int axis = c.handleAnchor.y == 0 ? 0 : 1;
        EXPECT_FLOAT_EQ(handle->AnchorMin()[axis], c.handleAnchor[axis]);
        EXPECT_FLOAT_EQ(handle->AnchorMax()[axis], c.handleAnchor[axis]);
    }
}

TEST_F(SliderTest, TapJumpsAndDragFollowsWithinTheEnds) {
    Drag(-50);
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    Drag(0, {150});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    Drag(100, {-300});
    EXPECT_FLOAT_EQ(slider->Value(), 0);

    slider->SetDirection(Direction::RightToLeft);
    Drag(-50);
    // From right to left the mapping is mirrored: x = -50 lies three quarters of the way from the
    // right end.
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);

    slider->SetInteractable(false);
    Drag(50);
    // A press at 50 would give 0.25 if the slider still took input.
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotJump) {
    slider->SetValue(0.5f);
    Frame();
    // The handle is 20 wide and centred on 0, so 6 lies on it. Jumping to the finger would give
    // 0.53.
    Drag(6);  // on the handle, 6 right of its centre
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-4f);
    Drag(6, {26});
    // The finger moved 20 of 200, which adds 0.1. The grip's offset of 6 must not count, or the
    // result would be 0.63.
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
}

}  // namespace
}  // namespace pk
