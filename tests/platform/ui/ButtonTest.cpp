#include "platform/ui/Button.h"

#include <functional>

#include "WidgetScene.h"
#include "platform/ui/Image.h"

namespace pk {
namespace {

using State = Selectable::State;

class ButtonTest : public test::WidgetScene {
  protected:
    ButtonTest() : node(AddBox(canvas, "button", {200, 80})) {
        button = &node.AddComponent<Button>();
        button->targetGraphic.Reset(node.GetComponent<Graphic>());
        button->fadeDuration = 0;
        button->onClick.Add([this] { ++clicks; });
        Frame();
    }
    // Down at `from`, up at `to`, both in the button's own space.
    void Tap(Vec2 from, Vec2 to = {0, 0}) {
        PointerEvent down = Pointer(ScreenAt(node, from), ScreenAt(node, from));
        button->OnPointerDown(down);
        PointerEvent up = Pointer(ScreenAt(node, from), ScreenAt(node, to));
        button->OnPointerUp(up);
    }
    Color Shown() const { return node.GetComponent<Graphic>()->Tint(); }

    Node& node;
    Button* button;
    int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksOnce) {
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    Tap({90, 30}, {-90, -30});  // inside, but moved further than a drag needs
    EXPECT_EQ(clicks, 1);
    Tap({5, 0}, {0, 3});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, MovingPastTheDragThresholdCancelsTheClick) {
    const float threshold = EventSystem::Instance().dragThreshold;
    Tap({0, 0}, {threshold + 1, 0});  // still inside the button
    EXPECT_EQ(clicks, 0);
    // A drag that comes back to where it started still cancels.
    PointerEvent down = Pointer(ScreenAt(node), ScreenAt(node));
    button->OnPointerDown(down);
    PointerEvent drag = Pointer(ScreenAt(node), ScreenAt(node, {40, 0}));
    button->OnBeginDrag(drag);
    PointerEvent up = Pointer(ScreenAt(node), ScreenAt(node));
    button->OnPointerUp(up);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentState(), State::Highlighted);
}

TEST_F(ButtonTest, AReleaseOutsideOrWithoutAPressDoesNotClick) {
    Tap({0, 36}, {0, 44});  // lifted just above the button, within the threshold
    PointerEvent up = Pointer(ScreenAt(node, {0, 300}), ScreenAt(node));
    button->OnPointerUp(up);  // pressed elsewhere
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NotInteractableByItselfOrByAGroupAbove) {
    button->SetInteractable(false);
    Tap({0, 0});
    button->Press();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentState(), State::Disabled);

    button->SetInteractable(true);
    auto& group = canvas.AddComponent<CanvasGroup>();
    group.interactable = false;
    Frame();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Shown(), button->tints.disabled);
    group.interactable = true;
    Frame();
    EXPECT_EQ(Shown(), button->tints.normal);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

// The groups' answer is kept between changes, so every way a group's say can change must reach it:
// the state is asked at once, and the tint follows in the next frame.
TEST_F(ButtonTest, EveryChangeOfTheGroupsAboveReachesTheStateAtOnce) {
    Node& panel = canvas.AddChild("panel");
    auto& outer = panel.AddComponent<CanvasGroup>();
    outer.interactable = false;
    Node& inner = panel.AddChild("inner");
    auto& nested = inner.AddComponent<CanvasGroup>();
    Frame();
    const struct {
        const char* change;
        std::function<void()> make;
        State expected;
    } steps[] = {
        {"moved under a group that forbids", [&] { node.SetParent(&panel); }, State::Disabled},
        {"the group's field written", [&] { outer.interactable = true; }, State::Normal},
        {"the group's setter", [&] { outer.SetInteractable(false); }, State::Disabled},
        {"the group disabled", [&] { outer.SetEnabled(false); }, State::Normal},
        {"the group enabled", [&] { outer.SetEnabled(true); }, State::Disabled},
        {"moved under a nested group", [&] { node.SetParent(&inner); }, State::Disabled},
        {"the nested group ignores its parents", [&] { nested.ignoreParentGroups = true; }, State::Normal},
        {"the nested group forbids", [&] { nested.SetInteractable(false); }, State::Disabled},
        {"the nested group's field written", [&] { nested.interactable = true; }, State::Normal},
        {"the nested group destroyed", [&] { nested.Destroy(); }, State::Disabled},
        {"moved out of every group", [&] { node.SetParent(&canvas); }, State::Normal},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        EXPECT_EQ(button->CurrentState(), step.expected);
        Frame();
        EXPECT_EQ(Shown(), step.expected == State::Disabled ? button->tints.disabled : button->tints.normal);
    }
}

TEST_F(ButtonTest, StatesTintTheGraphicOverItsOwnColour) {
    const Color red = Color::FromHex("#FF0000");
    node.GetComponent<Graphic>()->SetTint(red);
    PointerEvent event = Pointer(ScreenAt(node), ScreenAt(node));
    button->OnPointerEnter(event);
    EXPECT_EQ(button->CurrentState(), State::Highlighted);
    EXPECT_EQ(Shown(), red * button->tints.highlighted);
    button->OnPointerDown(event);
    EXPECT_EQ(Shown(), red * button->tints.pressed);
    button->OnPointerExit(event);  // still held, but not over it
    EXPECT_EQ(button->CurrentState(), State::Normal);
    button->OnPointerEnter(event);
    button->OnPointerUp(event);
    EXPECT_EQ(clicks, 1);

    // A colour set by the game while the button shows a state becomes its new base.
    const Color blue = Color::FromHex("#0000FF");
    node.GetComponent<Graphic>()->SetTint(blue);
    button->OnPointerExit(event);
    EXPECT_EQ(Shown(), blue);
}

TEST_F(ButtonTest, TintsFadeOnRealTime) {
    button->fadeDuration = 0.1f;
    PointerEvent event = Pointer(ScreenAt(node), ScreenAt(node));
    button->OnPointerDown(event);
    Time::SetTimeScale(0);  // a paused game still shows presses
    Frames(3, 0.025);
    const Color halfway = Shown();
    EXPECT_LT(halfway.r, 1);
    EXPECT_GT(halfway.r, button->tints.pressed.r);
    Frames(3, 0.025);
    EXPECT_EQ(Shown(), button->tints.pressed);
}

// A settled button sleeps; what changes its state wakes it for as long as its look moves.
TEST_F(ButtonTest, ASettledButtonWakesForEachChangeOfItsState) {
    button->fadeDuration = 0.1f;
    Frames(3);
    const std::size_t resting = World::Instance().FrameHookCount();
    PointerEvent event = Pointer(ScreenAt(node), ScreenAt(node));
    button->OnPointerEnter(event);
    Frames(10);
    EXPECT_EQ(Shown(), button->tints.highlighted);
    EXPECT_EQ(World::Instance().FrameHookCount(), resting);

    button->SetInteractable(false);  // disabled while hovered
    Frame();
    EXPECT_EQ(World::Instance().FrameHookCount(), resting + 1);
    Frames(10);
    EXPECT_EQ(Shown(), button->tints.disabled);
    EXPECT_EQ(World::Instance().FrameHookCount(), resting);

    node.GetComponent<Graphic>()->SetEnabled(false);  // its look is elsewhere for a while
    button->targetGraphic.Reset(nullptr);
    button->SetInteractable(true);
    Frames(3);
    Graphic& other = *node.AddChild("other").AddComponent<test::Box>().GetNode().GetComponent<Graphic>();
    button->targetGraphic.Reset(&other);
    button->OnPointerExit(event);
    Frames(10);
    EXPECT_EQ(other.Tint(), button->tints.normal);
}

TEST_F(ButtonTest, PressScaleRidesOnTheScaleOthersSet) {
    button->pressScale = 0.9f;
    PointerEvent event = Pointer(ScreenAt(node), ScreenAt(node));
    button->OnPointerDown(event);
    Frames(10);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.9f);
    button->OnPointerUp(event);
    Frames(10);
    EXPECT_EQ(node.LocalScale(), Vec3(1));

    button->OnPointerDown(event);
    Frames(10);
    node.SetLocalScale(2);  // a tween takes over while the finger is down
    button->OnPointerUp(event);
    Frames(10);
    EXPECT_EQ(node.LocalScale(), Vec3(2));
}

TEST_F(ButtonTest, SpriteSwapShowsEachStatesSpriteAndKeepsTheGamesOwn) {
    const auto sprite = [](int size) { return Sprite::FromBitmap(std::make_shared<Bitmap>(size, size)); };
    Node& pictured = AddBox(canvas, "pictured", {100, 100}, {0, 300});
    auto& image = pictured.AddComponent<Image>();
    const Sprite own = sprite(4);
    image.SetSprite(own);
    auto& swapping = pictured.AddComponent<Button>();
    swapping.targetGraphic.Reset(&image);
    swapping.useSpriteSwap = true;
    swapping.sprites.pressed = sprite(8);
    swapping.sprites.disabled = sprite(16);
    Frame();
    PointerEvent event = Pointer(ScreenAt(pictured), ScreenAt(pictured));
    swapping.OnPointerDown(event);
    EXPECT_EQ(image.GetSprite(), swapping.sprites.pressed);
    swapping.OnPointerUp(event);  // highlighted has no sprite of its own
    EXPECT_EQ(image.GetSprite(), own);
    swapping.SetInteractable(false);
    EXPECT_EQ(image.GetSprite(), swapping.sprites.disabled);
    // The game changes the picture while the button is disabled: that is the new own sprite.
    const Sprite ticket = sprite(32);
    image.SetSprite(ticket);
    swapping.SetInteractable(true);
    EXPECT_EQ(image.GetSprite(), ticket);
    swapping.OnPointerDown(event);
    swapping.OnPointerUp(event);
    EXPECT_EQ(image.GetSprite(), ticket);
}

TEST_F(ButtonTest, ACloneOfADisabledButtonHasItsOwnGraphicAndNoneOfTheListeners) {
    button->SetInteractable(false);
    Node& copy = canvas.AddChild(node.Clone());
    Button* cloned = copy.GetComponent<Button>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->targetGraphic.Get(), copy.GetComponent<Graphic>());
    cloned->onClick.Invoke();
    EXPECT_EQ(clicks, 0);
    Frame();
    cloned->SetInteractable(true);  // the disabled tint was not taken for the clone's own colour
    EXPECT_EQ(copy.GetComponent<Graphic>()->Tint(), Color::White());
}

}  // namespace
}  // namespace pk
