/*
 * Drives a hidden window with events pushed into SDL's queue and checks what a single pump makes
 * of them. A test pushes its events, calls PumpEvents() to take them and then runs Frame(), after
 * which the pointer state and the listeners' counts are read. PumpEvents() returns true while the
 * loop should go on and false once a quit was asked for. WaitForEvents() may sleep up to its
 * limit, but has to end early for input or posted work and must not lose a quit.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "platform/core/MainThread.h"
#include "platform/core/Weak.h"
#include "platform/scene/SceneFixture.h"

namespace pk {
namespace {

constexpr int kWidth = 480, kHeight = 270;

class WindowTest : public test::SceneTest {
  protected:
    void SetUp() override {
        test::SceneTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        std::string error;
        window = Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        // Opening a window can queue events of its own. They are dropped so that the tests meet
        // only what they push.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        window.reset();
        MainThread::Clear();
        test::SceneTest::TearDown();
    }
    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative number on an error, so only 1 will do.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    std::unique_ptr<Window> window;
};

SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

TEST_F(WindowTest, EveryInputWaitingIsTakenByTheNextPumpAndSeenByTheFrameAfterIt) {
    int backs = 0;
    EventSystem& input = EventSystem::Instance();
    // Events count y from the top, the scene from the bottom.
    const float height = static_cast<float>(window->PixelHeight());
    // The listener ends with the test: it counts into this test's own frame.
    const Lifetime listening;
    input.onBack.Add(listening, [&backs] { ++backs; });
    // What the frame sees after each pump, in the order a player does it.
    struct Case {
        const char* name;
        SDL_Event event;
        std::function<bool()> seen;
    };
    // The cases build on each other: the release needs the press before it, and the count of 1
    // needs the escape to be the only one so far.
    const Case cases[] = {
        {"press", Button(SDL_MOUSEBUTTONDOWN, 30, 40),
         [&] {
             return input.AnyPointerDown() && input.LastPointerPosition() == Vec2{30, height - 40.0f};
         }},
        {"release", Button(SDL_MOUSEBUTTONUP, 31, 41), [&] { return !input.AnyPointerDown(); }},
        {"escape", Key(SDLK_ESCAPE), [&] { return backs == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Push(c.event);
        EXPECT_TRUE(window->PumpEvents());
        Frame();
        EXPECT_TRUE(c.seen());
        EXPECT_FALSE(SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) << "an event was left for a later pump";
    }
}

TEST_F(WindowTest, ManyEventsWaitingAreAllTakenByOnePump) {
    int backs = 0;
    const Lifetime listening;
    EventSystem::Instance().onBack.Add(listening, [&backs] { ++backs; });
    // Forty presses of the same key with no release between them must still count as forty,
    // neither merged nor spread over later pumps.
    for (int i = 0; i < 40; ++i) Push(Key(SDLK_ESCAPE));
    EXPECT_TRUE(window->PumpEvents());
    Frame();
    EXPECT_EQ(backs, 40);
}

// A quit asked for by the window's close (SDL's quit event) or by a signal ends the loop at the next
// pump, whichever way the loop waited before it.
struct QuitCase {
    const char* name;
    int signal;  // 0: the quit event itself
    bool waitFirst;
};

class QuitTest : public WindowTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, EndsTheLoopAtTheNextPump) {
    const QuitCase& c = GetParam();
    // Shows that nothing has asked for a quit yet, so the false at the end can only come from this
    // case's request.
    EXPECT_TRUE(window->PumpEvents());
    if (c.signal) {
        struct sigaction current {};
        // With a null new action, sigaction only reads the current handler and changes nothing.
        ASSERT_EQ(sigaction(c.signal, nullptr, &current), 0);
        // Without a handler of the window's the signal would end this test's process.
        ASSERT_NE(current.sa_handler, SIG_DFL) << "no handler turns the signal into a quit";
        ASSERT_NE(current.sa_handler, SIG_IGN);
        // raise() returns only after the handler has run, so the request is in place before the
        // wait or the pump.
        std::raise(c.signal);
    } else {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        Push(quit);
    }
    // The quit is already pending here; the wait may see it but must leave it for the pump.
    if (c.waitFirst) window->WaitForEvents(0.05);
    EXPECT_FALSE(window->PumpEvents());
}

INSTANTIATE_TEST_SUITE_P(Requests, QuitTest,
                         testing::Values(QuitCase{"windowClosed", 0, false},
                                         QuitCase{"sigterm", SIGTERM, false},
                                         QuitCase{"sigint", SIGINT, false},
                                         QuitCase{"windowClosedWhileWaiting", 0, true},
                                         QuitCase{"sigtermWhileWaiting", SIGTERM, true}),
                         [](const testing::TestParamInfo<QuitCase>& test) { return test.param.name; });

TEST_F(WindowTest, AWaitForEventsEndsWhenAnotherThreadPostsWorkOrAnInputArrives) {
    using Clock = std::chrono::steady_clock;
    const std::function<void()> senders[] = {
        [] { MainThread::Post([] {}); },
        [] {
            SDL_Event e = Button(SDL_MOUSEBUTTONDOWN, 10, 10);
            SDL_PushEvent(&e);
        },
    };
    for (const auto& send : senders) {
        std::thread sender([&send] {
            // The delay gives the main thread time to enter its wait, so the sender has to wake it
            // and not merely be found waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            send();
        });
        const auto start = Clock::now();
        window->WaitForEvents(5);
        const auto waited = Clock::now() - start;
        sender.join();
        // Far above the 30 ms delay, for a slow machine, and far below the 5 s limit, so a wait
        // that ran its full length fails.
        EXPECT_LT(waited, std::chrono::seconds(2));
        EXPECT_TRUE(window->PumpEvents());
        // Runs the posted job; left in the queue, it could end the next sender's wait before that
        // sender has done anything.
        MainThread::Drain();
    }
}

}  // namespace
}  // namespace pk
