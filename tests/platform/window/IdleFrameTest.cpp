/*
 * Checks how long the main loop may sleep between frames and when a frame's picture needs drawing
 * at all. The idle tests set up a wait, a tween or posted work and read Engine::IdleSeconds(),
 * where 0 means a frame is due now and Engine::kIdlePoll is the longest sleep. The presenter tests
 * run Frame() to bring the scene up to date and then Presenter::Draw(), which returns whether it
 * drew; each result depends on the picture left by the draws before it, so the order of calls
 * matters. The pace tests only compute a frame's length from two rates.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "platform/FrameStep.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/MainThread.h"
#include "platform/render/CanvasKit.h"
#include "platform/render/FrameDifference.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TestArt.h"
#include "platform/scene/SceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/window/Engine.h"

namespace pk {
namespace {

using test::kFrame;
using test::Step;

// Takes a function that makes the wait, so the wait is created inside the routine's body and not
// when the table of cases is built. The function is taken by value: the coroutine keeps its own
// copy, where a reference could dangle while the routine is suspended.
Task Await(std::function<WaitAwaiter()> wait) {
    co_await wait();
}

struct IdleCase {
    std::string name;
    std::function<WaitAwaiter()> wait;  // none: no routine at all
    float timeScale;
    double expected;
};

// Serves both the table of waits and the plain tests after it. Only a TEST_P has a parameter, so a
// TEST_F on this fixture must not call GetParam().
class IdleSecondsTest : public test::FrameTest, public testing::WithParamInterface<IdleCase> {
  protected:
    // Work left in the main thread's queue would make the next test's loop due at once, so it is
    // dropped here.
    void TearDown() override {
        MainThread::Clear();
        test::FrameTest::TearDown();
    }
    Lifetime owner;
};

TEST_P(IdleSecondsTest, SleepsUntilTheEarliestWaitAtMostAPollApart) {
    const IdleCase& c = GetParam();
    Step();
    Time::SetTimeScale(c.timeScale);
    // No step follows the start, so none of the wait has passed when the idle time is read: a wait
    // of 0.02 s still has all of it to go.
    if (c.wait) Routines::Start(owner, Await(c.wait));
    EXPECT_NEAR(Engine::IdleSeconds(), c.expected, 1e-4);
}

// Game time is divided by the scale: 0.02 s at half speed takes 0.02 / 0.5 = 0.04 s. At scale 0 it
// never comes due, and a condition's moment can't be foretold, so both fall back to the poll; the
// 3 s wait is cut to it. For the table to hold, kIdlePoll must lie between 0.04 and 3.
INSTANTIATE_TEST_SUITE_P(
    Waits, IdleSecondsTest,
    testing::Values(IdleCase{"nothing", nullptr, 1, Engine::kIdlePoll},
                    IdleCase{"soonGameTime", [] { return Wait::Seconds(0.02f); }, 1, 0.02},
                    IdleCase{"halfSpeedGameTime", [] { return Wait::Seconds(0.02f); }, 0.5f, 0.04},
                    IdleCase{"farGameTime", [] { return Wait::Seconds(3); }, 1, Engine::kIdlePoll},
                    IdleCase{"pausedGameTime", [] { return Wait::Seconds(0.01f); }, 0, Engine::kIdlePoll},
                    IdleCase{"realTimeWhilePaused", [] { return Wait::Realtime(0.01f); }, 0, 0.01},
                    IdleCase{"nextFrame", [] { return Wait::Frames(1); }, 1, 0},
                    IdleCase{"condition", [] { return Wait::Until([] { return false; }); }, 1,
                             Engine::kIdlePoll}),
    [](const testing::TestParamInfo<IdleCase>& test) { return test.param.name; });

TEST_F(IdleSecondsTest, AMovingTweenKeepsFramesComingAndAPausedOneDoesNot) {
    float value = 0;
    TweenHandle tween = test::TweenFloat(value, 1, 10);
    EXPECT_EQ(Engine::IdleSeconds(), 0);
    tween.Pause();
    EXPECT_EQ(Engine::IdleSeconds(), Engine::kIdlePoll);
    tween.Play();
    Time::SetTimeScale(0);  // game time stands still, and the tween with it
    EXPECT_EQ(Engine::IdleSeconds(), Engine::kIdlePoll);
    // Unscaled, the tween runs on real time and moves again although the time scale is still 0.
    tween.SetUnscaled(true);
    EXPECT_EQ(Engine::IdleSeconds(), 0);
    tween.Kill();
    // The scale is still 0 and the tween unscaled, so only the tween's end can explain the return
    // to the poll.
    Step();
    EXPECT_EQ(Engine::IdleSeconds(), Engine::kIdlePoll);
}

TEST_F(IdleSecondsTest, WorkPostedByAnotherThreadWakesTheLoopAndIsDueAtOnce) {
    // Atomic because the wake-up is called while this thread is blocked in join(); the join also
    // makes the count final before it is read.
    std::atomic<int> wakes = 0;
    MainThread::SetWakeUp([&wakes] { ++wakes; });
    std::thread([] { MainThread::Post([] {}); }).join();
    // The callback holds a reference to a local of this test, so it is taken out before that local
    // goes.
    MainThread::SetWakeUp(nullptr);
    EXPECT_EQ(wakes, 1);
    // Even an empty job counts as due work, and stays so until Drain() has run it.
    EXPECT_EQ(Engine::IdleSeconds(), 0);
    MainThread::Drain();
    EXPECT_EQ(Engine::IdleSeconds(), Engine::kIdlePoll);
}

// Draws a test scene through a hidden software renderer. The screen, the renderer and the
// presenter's layout share one size, 320 x 180.
class PresenterTest : public test::SceneTest {
  protected:
    void SetUp() override {
        test::SceneTest::SetUp();
        Screen::Set(320, 180, 1);
        // The last argument 0 keeps a driver already chosen in the environment. It has to be set
        // before the renderer is created, since SDL reads it when its video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        renderer = Renderer::CreateHidden(320, 180, Renderer::Backend::Software);
        ASSERT_TRUE(renderer);
        presenter = std::make_unique<Presenter>(*renderer);
        presenter->Layout(320, 180);
    }
    void TearDown() override {
        // The presenter was built on a reference to the renderer, so it goes first.
        presenter.reset();
        renderer.reset();
        test::SceneTest::TearDown();
    }
    // A red square on an overlay canvas, drawn and presented once.
    Node& AddRedBox() {
        Node& canvas = test::AddCanvas(*scene, Canvas::Mode::Overlay);
        Node& box = canvas.AddChild("box");
        box.SetSizeDelta({40, 40});
        box.AddComponent<Image>().SetTint(Color{1, 0, 0, 1});
        Frame();
        // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(presenter->Draw(false, true));
        return box;
    }
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Presenter> presenter;
};

TEST_F(PresenterTest, HoldsTheWindowsPictureUntilANewPicturesRasterIsDrawn) {
    AddRedBox();
    EXPECT_FALSE(presenter->Holding());
    Sprite::SetRasteriseInBackground(true);
    Node& card = test::AddCanvas(*scene, Canvas::Mode::Overlay).AddChild("card");
    // Large enough that its raster outlasts a frame's short wait for it.
    card.SetSizeDelta({12000, 16800});
    card.AddComponent<Image>().SetSprite(Sprite::FromSvgText(test::CardSvg(), "presenter/held-card"));
    Frame();
    // The results are stored and checked at the end, after the background switch, which is shared
    // by all sprites, is off again.
    const bool drew = presenter->Draw(false, true);
    const bool held = presenter->Holding();
    // Waits for the raster, so the next draw does not depend on how fast the machine is. The frame
    // after it lets the scene take up the finished picture.
    Sprite::FinishBackgroundRasters();
    Frame();
    const bool drewOnceReady = presenter->Draw(false, true);
    const bool heldOnceReady = presenter->Holding();
    Sprite::SetRasteriseInBackground(false);
    EXPECT_FALSE(drew);
    EXPECT_TRUE(held);
    EXPECT_TRUE(drewOnceReady);
    EXPECT_FALSE(heldOnceReady);
}

struct PaceCase {
    const char* name;
    int target, display;
    bool shown;
    double seconds;
};

class FramePaceTest : public testing::TestWithParam<PaceCase> {};

TEST_P(FramePaceTest, TheDisplayHoldsOnlyTheFramesItShows) {
    const PaceCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Engine::FrameSeconds(c.target, c.display, c.shown), c.seconds);
}

// A shown frame takes the slower of the two rates: 120 asked on a display of 60 gives 1/60. A
// frame not shown ignores the display and gives 1/120. At 30 the target is the slower one either
// way, and a target of 0 gives one second instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Rates, FramePaceTest,
                         testing::Values(PaceCase{"moreThanTheDisplayShown", 120, 60, true, 1.0 / 60},
                                         PaceCase{"moreThanTheDisplayHeld", 120, 60, false, 1.0 / 120},
                                         PaceCase{"lessThanTheDisplay", 30, 60, true, 1.0 / 30},
                                         PaceCase{"lessThanTheDisplayHeld", 30, 60, false, 1.0 / 30},
                                         PaceCase{"noRateAsked", 0, 60, true, 1.0}),
                         [](const testing::TestParamInfo<PaceCase>& test) {
                             return std::string(test.param.name);
                         });

TEST_F(PresenterTest, AFrameThatChangedNothingIsNeitherDrawnNorPresented) {
    Node& box = AddRedBox();
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FALSE(presenter->Draw(false, true)) << "still frame " << i;
    }
    box.SetAnchoredPosition({10, 0});
    Frame();
    EXPECT_TRUE(presenter->Stale());  // a frame whose picture is not shown yet keeps the loop awake
    EXPECT_TRUE(presenter->Draw(false, true));
    EXPECT_FALSE(presenter->Stale());
    // The moved box is now the shown picture, so another frame without a change is still again.
    Frame();
    EXPECT_FALSE(presenter->Draw(false, true));
}

TEST_F(PresenterTest, OnAKeptPictureAChangeThatShowsNothingIsNeitherDrawnNorPresented) {
    // Set before the first draw, so that the picture drawn by AddRedBox() is already a kept one.
    renderer->SetRetained(true);
    Node& box = AddRedBox();
    // Set to what it already was: the world moves on, the picture does not.
    box.SetAnchoredPosition(box.AnchoredPosition());
    World::Instance().Touch();
    Frame();
    EXPECT_TRUE(presenter->Stale());
    // Draw() finds no difference and returns false, yet it settles the staleness. Otherwise a
    // change that shows nothing would keep the loop awake.
    EXPECT_FALSE(presenter->Draw(false, true));
    EXPECT_FALSE(presenter->Stale());
    // A real change is drawn, by its rectangle.
    box.SetAnchoredPosition({10, 0});
    Frame();
    EXPECT_TRUE(presenter->Draw(false, true));
    EXPECT_GT(renderer->FrameStats().batches, 0);
    // Asked to repaint (the window was exposed), it draws and presents the unchanged picture.
    presenter->Repaint();
    EXPECT_TRUE(presenter->Stale());
    EXPECT_TRUE(presenter->Draw(false, true));
    // One draw uses up the request to repaint.
    EXPECT_FALSE(presenter->Draw(false, true));
}

TEST_F(PresenterTest, OnAKeptPictureAChangeBeneathAnOpaqueLidIsNeitherDrawnNorPresentedUntilItShows) {
    renderer->SetRetained(true);
    // The canvas shows 1920 x 1080 units on 320 x 180 pixels: six units a pixel.
    Node& box = AddRedBox();
    box.SetSizeDelta({240, 240});
    Node& lid = box.Parent()->AddChild("lid");
    lid.SetSizeDelta({600, 600});
    // A picture of its own, so that the lid is a batch apart from the plain boxes.
    auto opaque = std::make_shared<Bitmap>(4, 4);
    // Row i / 4, column i % 4, four bytes a pixel: i = 6 lands at one pitch plus 8 bytes. Rows are
    // stepped by the pitch, which may be more than the 16 bytes they fill.
    for (int i = 0; i < 16; ++i)
        std::memcpy(opaque->Pixels() + (i / 4) * opaque->Pitch() + (i % 4) * 4, "\x30\x50\xe0\xff", 4);
    lid.AddComponent<Image>().SetSprite(Sprite::FromBitmap(opaque));
    Node& dot = box.Parent()->AddChild("dot");
    dot.SetSizeDelta({36, 36});
    dot.SetAnchoredPosition({180, 180});
    dot.AddComponent<Image>().SetTint(Color{1, 1, 0, 0.5f});
    Frame();
    EXPECT_TRUE(presenter->Draw(false, true));
    // Reads the picture as the partial draws left it, then draws it whole and reads it again. The
    // first read must come before the full draw, which replaces what it is to be compared with.
    auto shownThenWhole = [this] {
        const auto shown = renderer->ReadPixels();
        presenter->Draw(true, false);
        return std::pair{shown, renderer->ReadPixels()};
    };
    // The box breathes and turns beneath the lid: nothing to show.
    for (int i = 0; i < 3; ++i) {
        // The first pass sets the size and tint the box already has; the next two grow it to 258
        // and 276, still well within the lid's 600.
        box.SetSizeDelta({240.0f + 18 * i, 240.0f + 18 * i});
        box.GetComponent<Image>()->SetTint(Color{1, 0.1f * i, 0, 1});
        Frame();
        EXPECT_FALSE(presenter->Draw(false, true)) << "hidden change " << i;
    }
    // A translucent dot above the lid moves too: only its own rectangle is drawn.
    box.SetSizeDelta({180, 180});
    // Twelve units are two pixels. The box shrinks in the same frame, hidden, and must add nothing
    // to what is drawn.
    dot.SetAnchoredPosition({192, 180});
    Frame();
    EXPECT_TRUE(presenter->Draw(false, true));
    {
        const auto [shown, whole] = shownThenWhole();
        ASSERT_TRUE(shown && whole);
        EXPECT_EQ(test::FirstDifference(*shown, *whole), "");
    }
    // The lid narrows and shows a part of the box, which then moves where it shows.
    lid.SetSizeDelta({120, 600});
    Frame();
    EXPECT_TRUE(presenter->Draw(false, true));
    box.SetAnchoredPosition({-24, 0});
    Frame();
    EXPECT_TRUE(presenter->Draw(false, true));
    // Compared once after both draws: a pixel that either of them left out would differ from the
    // full draw.
    const auto [shown, whole] = shownThenWhole();
    ASSERT_TRUE(shown && whole);
    EXPECT_EQ(test::FirstDifference(*shown, *whole), "");
}

}  // namespace
}  // namespace pk
