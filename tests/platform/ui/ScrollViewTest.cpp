#include "platform/ui/ScrollView.h"

#include "WidgetScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

namespace pk {
namespace {

using Movement = ScrollView::Movement;
constexpr float kFrame = 1.0f / 60;

// A 400 × 300 view over a list 1000 high that starts at its top: 700 of it is hidden.
class ScrollViewTest : public test::WidgetScene {
  protected:
    ScrollViewTest() : view(AddBox(canvas, "view", {400, 300})), content(view.AddChild("content")) {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1000});
        scroll = &view.AddComponent<ScrollView>();
        scroll->content.Reset(&content);
        scroll->horizontal = false;
        scroll->onValueChanged.Add([this](Vec2 p) { heard.push_back(p.y); });
        Frame();
    }
    float Y() const { return content.AnchoredPosition().y; }
    // A drag in the view's space, one move a frame, then the finger lets go.
    void Drag(Vec2 from, Vec2 to, int frames) {
        PointerEvent event = Pointer(ScreenAt(view, from), ScreenAt(view, from));
        scroll->OnBeginDrag(event);
        for (int i = 1; i <= frames; ++i) {
            event.position = ScreenAt(view, glm::mix(from, to, float(i) / float(frames)));
            scroll->OnDrag(event);
            scroll->Step(kFrame);
        }
        scroll->OnEndDrag(event);
    }
    void Wheel(float notches) {
        PointerEvent event = Pointer(ScreenAt(view), ScreenAt(view));
        event.scrollDelta = {0, notches};
        scroll->OnScroll(event);
    }
    void Glide(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) scroll->Step(kFrame);
    }

    Node& view;
    Node& content;
    ScrollView* scroll;
    std::vector<float> heard;
};

TEST_F(ScrollViewTest, NormalisedPositionSpansTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top
    struct Case {
        float normalised, y;
    };
    for (const Case c : {Case{0, 700}, Case{0.5f, 350}, Case{1, 0}, Case{0.25f, 525}}) {
        scroll->SetVerticalNormalizedPosition(c.normalised);
        EXPECT_NEAR(Y(), c.y, 1e-3f) << c.normalised;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalised, 1e-5f);
    }
    heard.clear();
    scroll->SetVerticalNormalizedPosition(0);
    scroll->Step(kFrame);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0, 1e-5f);
    scroll->Step(kFrame);  // nothing moved: nothing heard
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ScrollViewTest, ClampedDragsStopAtTheEnds) {
    scroll->movement = Movement::Clamped;
    Drag({0, 0}, {0, -200}, 5);  // pulling the top down
    EXPECT_FLOAT_EQ(Y(), 0);
    Drag({0, -100}, {0, 900}, 5);
    Glide(2);
    EXPECT_FLOAT_EQ(Y(), 700);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, ElasticDragsStretchLessThanTheFingerAndSpringBack) {
    PointerEvent event = Pointer(ScreenAt(view), ScreenAt(view));
    scroll->OnBeginDrag(event);
    event.position = ScreenAt(view, {0, -200});
    scroll->OnDrag(event);
    // 200 past the edge of a 300 view shows as about 80.
    EXPECT_NEAR(Y(), -(1 - 1 / (200 * 0.55f / 300 + 1)) * 300, 0.01f);
    scroll->OnEndDrag(event);
    Glide(0.05f);
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -80);
    Glide(1);
    EXPECT_NEAR(Y(), 0, 1e-3f);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, ReleasedDragsGlideAndSlowDown) {
    scroll->SetVerticalNormalizedPosition(0.5f);  // room to glide both ways
    Drag({0, 0}, {0, 60}, 6);
    const float released = scroll->Velocity().y;
    ASSERT_GT(released, 100);
    const float at = Y();
    Glide(0.5f);
    EXPECT_GT(Y(), at);
    // A second of gliding keeps the deceleration rate's share of the speed.
    Glide(0.5f - kFrame / 2);
    EXPECT_NEAR(scroll->Velocity().y, released * scroll->decelerationRate, released * 0.02f);
    Glide(10);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    EXPECT_LE(Y(), 700);

    scroll->inertia = false;
    scroll->SetVerticalNormalizedPosition(0.5f);
    Drag({0, 0}, {0, 60}, 6);
    const float still = Y();
    Glide(0.5f);
    EXPECT_FLOAT_EQ(Y(), still);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndHoldsAtTheEnds) {
    Wheel(-1);  // towards the player: further down the list
    EXPECT_FLOAT_EQ(Y(), scroll->wheelStep);
    Wheel(-100);
    EXPECT_FLOAT_EQ(Y(), 700);
    Wheel(3);
    EXPECT_FLOAT_EQ(Y(), 700 - 3 * scroll->wheelStep);
    Wheel(100);  // an elastic view does not overshoot under the wheel
    EXPECT_FLOAT_EQ(Y(), 0);
    scroll->vertical = false;
    scroll->horizontal = true;
    Wheel(-1);  // a horizontal view takes the wheel too, and this content fits across
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0);
}

TEST_F(ScrollViewTest, AHorizontalViewMovesOnlyAcross) {
    content.SetAnchor({0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({1200, 1000});
    content.SetAnchoredPosition({0, 0});
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movement = Movement::Clamped;
    Drag({0, 0}, {-300, -200}, 5);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -300);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 300.0f / 800, 1e-5f);
    Drag({0, 0}, {-2000, 0}, 5);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -800);
    Wheel(2);  // wheel up goes back towards the start
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -800 + 2 * scroll->wheelStep);
}

TEST_F(ScrollViewTest, AScrollbarShowsTheVisibleShareAndMovesTheView) {
    Node& track = AddBox(canvas, "bar", {20, 300}, {250, 0});
    Node& handle = AddBox(track, "handle", {0, 0});
    auto& bar = track.AddComponent<Scrollbar>();
    bar.handleRect.Reset(&handle);
    scroll->verticalScrollbar.Reset(&bar);
    scroll->Step(kFrame);
    EXPECT_FLOAT_EQ(bar.Size(), 0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    EXPECT_FLOAT_EQ(handle.AnchorMin().y, 0.7f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().y, 1);

    Wheel(-350 / scroll->wheelStep);
    scroll->Step(kFrame);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-5f);

    bar.SetValue(0);  // moved from code, as a dialog does to show a chosen row
    EXPECT_NEAR(Y(), 700, 1e-3f);
    // The finger takes the handle where it is and pulls it up by half the free track.
    scroll->Step(kFrame);
    const Vec2 grip = ScreenAt(handle, {0, 10});
    PointerEvent event = Pointer(grip, grip);
    bar.OnPointerDown(event);
    EXPECT_FLOAT_EQ(bar.Value(), 0);  // a press on the handle does not move it
    event.position = grip + Vec2(0, 105);
    bar.OnDrag(event);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(Y(), 350, 0.1f);

    bar.SetDirection(Scrollbar::Direction::TopToBottom);  // a bar that starts at the top
    bar.SetValueWithoutNotify(0);
    EXPECT_FLOAT_EQ(handle.AnchorMin().y, 0.7f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().y, 1);
}

// Through the event system: buttons in the list click on a tap and let a drag scroll the list.
class ScrollListOfButtonsTest : public ScrollViewTest {
  protected:
    ScrollListOfButtonsTest() {
        for (int i = 0; i < 10; ++i) {
            Node& row = AddBox(content, "row" + std::to_string(i), {380, 90});
            row.SetAnchor({0.5f, 1});
            row.SetAnchoredPosition({0, -50.0f - 100.0f * i});
            auto& button = row.AddComponent<Button>();
            button.onClick.Add([this, i] { clicked.push_back(i); });
        }
        Frame();
    }
    static void Press(Vec2 at) {
        EventSystem::Instance().PointerDown(at);
        Frame();
    }
    static void MoveTo(Vec2 at) {
        EventSystem::Instance().PointerMove(at);
        Frame();
    }
    static void Release(Vec2 at) {
        EventSystem::Instance().PointerUp(at);
        Frame();
    }
    Vec2 Row(int i) const { return ScreenAt(*content.Find("row" + std::to_string(i))); }

    std::vector<int> clicked;
};

TEST_F(ScrollListOfButtonsTest, ATapClicksTheRowUnderTheFinger) {
    Press(Row(1));
    Release(Row(1) + Vec2(3, -2));
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(ScrollListOfButtonsTest, ADragStartedOnAButtonScrollsInsteadOfClicking) {
    scroll->inertia = false;
    const Vec2 start = Row(1);
    Press(start);
    MoveTo(start + Vec2(0, 15));  // past the threshold: the drag begins here
    MoveTo(start + Vec2(0, 50));
    MoveTo(start + Vec2(0, 80));
    Release(start + Vec2(0, 80));
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(Y(), 65, 1e-3f);
    const Button* button = content.Find("row1")->GetComponent<Button>();
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ScrollListOfButtonsTest, PressingElsewhereAndReleasingOnAButtonDoesNotClick) {
    Press(ScreenAt(canvas, {-800, 0}));  // outside the view
    MoveTo(Row(0));
    Release(Row(0));
    // Pressed on one row, released on the next without dragging far.
    Press(Row(0) + Vec2(0, -40));
    Release(Row(1) + Vec2(0, 42));
    // Moved away past the threshold and back.
    Press(Row(2));
    MoveTo(Row(2) + Vec2(150, 0));
    MoveTo(Row(2));
    Release(Row(2));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollListOfButtonsTest, ASliderInTheListKeepsItsDrags) {
    Node& bar = AddBox(*content.Find("row3"), "bar", {300, 40});
    auto& slider = bar.AddComponent<Slider>();
    Frame();
    const Vec2 start = ScreenAt(bar, {-150, 0});
    Press(start);
    MoveTo(start + Vec2(60, 30));
    MoveTo(start + Vec2(150, 30));
    Release(start + Vec2(150, 30));
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollListOfButtonsTest, APressEndedByABlockOrALostReleaseDoesNotClick) {
    Press(Row(0));
    EventSystem::Instance().PushBlock();  // an animation that must not be interrupted starts
    Release(Row(0));
    EventSystem::Instance().PopBlock();
    Press(Row(1));
    Press(Row(2));  // the window lost the release of the first press
    EXPECT_TRUE(clicked.empty());
    Release(Row(2));
    EXPECT_EQ(clicked, std::vector<int>{2});
}

TEST_F(ScrollListOfButtonsTest, ATapOnAGlidingListStopsItWithoutClicking) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVelocity({0, 2000});
    Frame();
    Press(Row(5));
    const float caught = Y();
    Release(Row(5));
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    Frames(5);
    EXPECT_FLOAT_EQ(Y(), caught);
    Press(Row(5));  // at rest, a tap clicks again
    Release(Row(5));
    EXPECT_EQ(clicked, std::vector<int>{5});
}

TEST_F(ScrollListOfButtonsTest, TheWheelReachesTheViewThroughItsButtons) {
    EventSystem::Instance().Scroll(Row(0), {0, -2});
    Frame();
    EXPECT_FLOAT_EQ(Y(), 2 * scroll->wheelStep);
}

}  // namespace
}  // namespace pk
