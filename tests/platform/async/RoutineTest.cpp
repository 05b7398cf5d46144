/*
 * Runs small coroutine tasks frame by frame and compares what they wrote to a trace, or how many
 * of their probes died, with what is expected. Routines::Start carries a task to its first wait,
 * and Step and RunFor resume it from there, so the tests check both right after Start and after
 * some frames. Routines end here by finishing, cancelling, stopping, throwing or losing their
 * owner. The last tests do the same for CallAfter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FrameStep.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

using test::kFrame;
using test::RunFor;
using test::Step;

using Trace = std::vector<std::string>;

// Counts its destruction, to show that a frame was destroyed.
struct Probe {
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() { ++*destroyed_; }
    int* destroyed_;
};

// Writes its first entry during Start and its end entry one frame after the last tick: with two
// ticks, a0 comes at once, a1 after one step and a.end after two. The name is taken by value
// because the coroutine frame must keep its own copy; a reference to the caller's temporary would
// dangle after the first wait.
Task Ticker(std::string name, int ticks, Trace* trace) {
    for (int i = 0; i < ticks; ++i) {
        trace->push_back(name + std::to_string(i));
        co_await Wait::Frames(1);
    }
    trace->push_back(name + ".end");
}

Task Leaf(Trace* trace) {
    trace->push_back("leaf");
    co_await Wait::Frames(1);
    trace->push_back("leaf.end");
}

// Awaiting Leaf starts it in the same frame, and Parent goes on in the very frame in which Leaf
// finishes, so leaf.end and parent.end stand side by side in the trace.
Task Parent(Trace* trace) {
    trace->push_back("parent");
    co_await Leaf(trace);
    trace->push_back("parent.end");
}

class RoutineTest : public test::FrameTest {
  protected:
    Lifetime owner;
    Trace trace;
};

TEST_F(RoutineTest, RoutinesRunToTheirFirstWaitAndResumeInStartOrder) {
    Routines::Start(owner, Ticker("a", 2, &trace));
    Routines::Start(owner, Parent(&trace));
    Routines::Start(owner, Ticker("b", 2, &trace));
    EXPECT_EQ(trace, (Trace{"a0", "parent", "leaf", "b0"}));
    Step();
    Step();
    EXPECT_EQ(trace,
              (Trace{"a0", "parent", "leaf", "b0", "a1", "leaf.end", "parent.end", "b1", "a.end", "b.end"}));
    EXPECT_EQ(Routines::Count(), 0);
}

Task Sleeper(float seconds, Clock clock, Trace* trace) {
    if (clock == Clock::Real)
        co_await Wait::Realtime(seconds);
    else
        co_await Wait::Seconds(seconds);
    trace->push_back(std::to_string(std::lround(Time::RealTime() * 64)));
}

TEST_F(RoutineTest, SecondsFollowGameTimeAndRealtimeRunsUnderTimeScaleZero) {
    Trace game, real;
    Routines::Start(owner, Sleeper(0.5f, Clock::Scaled, &game));
    Routines::Start(owner, Sleeper(0.5f, Clock::Real, &real));
    RunFor(0.25f);
    // From here game time stands at 0.25 s while real time runs on to 1.25 s. The real wait ends
    // on the way, at 0.5 s. The scaled one gets its missing 0.25 s only after the scale is back at
    // 1, which is at 1.5 s of real time, and 1.5 * 64 is 96.
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_TRUE(game.empty());
    EXPECT_EQ(real, Trace{"32"});  // 0.5 s in 64ths
    Time::SetTimeScale(1);
    RunFor(0.25f);
    EXPECT_EQ(game, Trace{"96"});
}

Task WaitFor(std::function<bool()> condition, Trace* trace) {
    co_await Wait::Until(std::move(condition));
    trace->push_back("met");
}

Task WaitTween(TweenHandle tween, Trace* trace) {
    co_await Wait::ForTween(tween);
    trace->push_back("tween over");
}

TEST_F(RoutineTest, UntilAndForTweenResumeOnceTheirConditionHolds) {
    int counter = 0;
    float x = 0;
    auto tween = test::TweenFloat(x, 1, 0.25f);
    Routines::Start(owner, WaitFor([&] { return counter >= 3; }, &trace));
    Routines::Start(owner, WaitTween(tween, &trace));
    Routines::Start(owner, WaitTween(TweenHandle(), &trace));  // nothing to wait for
    EXPECT_EQ(trace, Trace{"tween over"});
    counter = 3;
    Step();
    EXPECT_EQ(trace, (Trace{"tween over", "met"}));
    RunFor(0.25f - kFrame);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(trace.size(), 2u);  // the tween ended after this frame's routines ran
    Step();
    EXPECT_EQ(trace.back(), "tween over");
}

// The probe is made before the wait, so it lives while the task is suspended and dies with the
// coroutine frame. Only this task hands the token to a wait; Middle and Outer pass it down, and
// their frames end through the co_await that holds them.
Task Innermost(CancellationToken token, int* destroyed, Trace* trace) {
    Probe probe(destroyed);
    co_await Wait::Seconds(10, token);
    trace->push_back("innermost ran on");
}

Task Middle(CancellationToken token, int* destroyed, Trace* trace) {
    Probe probe(destroyed);
    co_await Innermost(token, destroyed, trace);
    trace->push_back("middle ran on");
}

Task Outer(CancellationToken token, int* destroyed, Trace* trace) {
    Probe probe(destroyed);
    co_await Middle(token, destroyed, trace);
    trace->push_back("outer ran on");
}

TEST_F(RoutineTest, CancellingMidWaitDestroysEveryAwaitingFrameWithoutAnError) {
    CancellationSource match;
    int destroyed = 0;
    auto routine = Routines::Start(owner, Outer(match.Token(), &destroyed, &trace));
    RunFor(1);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(destroyed, 0);
    match.Cancel();
    Step();
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(log::ErrorCount(), 0);
}

TEST_F(RoutineTest, LinkedTokensFollowTheirParentButNotTheOtherWay) {
    CancellationSource match;
    CancellationSource round(match.Token());
    CancellationSource otherRound(match.Token());
    round.Cancel();
    EXPECT_TRUE(round.Token().IsCancelled());
    EXPECT_FALSE(match.IsCancelled());
    EXPECT_FALSE(otherRound.IsCancelled());
    match.Cancel();
    EXPECT_TRUE(otherRound.Token().IsCancelled());
    EXPECT_FALSE(CancellationToken().IsCancelled());
}

TEST_F(RoutineTest, SourceThatGoesAwayOrIsReplacedCancelsItsTokens) {
    CancellationToken first, second;
    {
        CancellationSource source;
        first = source.Token();
        // Giving up the old source cancels first. The temporary on the right also ends at this
        // line, and that must not cancel second, which is taken from the source afterwards.
        source = CancellationSource();
        second = source.Token();
        EXPECT_TRUE(first.IsCancelled());
        EXPECT_FALSE(second.IsCancelled());
    }
    EXPECT_TRUE(second.IsCancelled());
}

TEST_F(RoutineTest, WaitOnAnAlreadyCancelledTokenEndsAtOnce) {
    CancellationSource match;
    match.Cancel();
    int destroyed = 0;
    auto routine = Routines::Start(owner, Outer(match.Token(), &destroyed, &trace));
    // No step has run yet: Start itself goes down to the innermost wait, meets the cancelled token
    // there, and all three frames are gone when it returns.
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, OwnerDestructionEndsItsRoutinesOnly) {
    std::optional<Lifetime> dialog(std::in_place);
    int destroyed = 0;
    Routines::Start(*dialog, Outer({}, &destroyed, &trace));
    Routines::Start(owner, Ticker("kept", 3, &trace));
    dialog.reset();
    RunFor(3 * kFrame);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(trace, (Trace{"kept0", "kept1", "kept2", "kept.end"}));
}

Task Thrower(Trace* trace) {
    co_await Wait::Frames(1);
    trace->push_back("throwing");
    throw std::runtime_error("lost card");
}

Task Catcher(Trace* trace) {
    try {
        co_await Thrower(trace);
    } catch (const std::runtime_error& e) {
        trace->push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, ExceptionIsLoggedAndOtherRoutinesGoOn) {
    test::ExpectErrors(1);
    Routines::Start(owner, Thrower(&trace));
    Routines::Start(owner, Ticker("t", 2, &trace));
    EXPECT_NO_THROW(RunFor(3 * kFrame));
    // The thrower was started first and resumes first, so t1 behind its entry shows that the throw
    // did not cut the frame short for the next routine.
    EXPECT_EQ(trace, (Trace{"t0", "throwing", "t1", "t.end"}));
    EXPECT_EQ(log::ErrorCount(), 1);
    EXPECT_NE(log::LastError().find("lost card"), std::string::npos);
}

TEST_F(RoutineTest, ExceptionReachesTheAwaitingTask) {
    Routines::Start(owner, Catcher(&trace));
    Step();
    EXPECT_EQ(trace, (Trace{"throwing", "caught lost card"}));
    EXPECT_EQ(log::ErrorCount(), 0);
}

// Takes a pointer to its handle because the handle is assigned only after Start has returned. The
// first wait gives the caller that time; without it, Stop would be called on a handle not yet
// assigned.
Task StopsItself(RoutineHandle* self, int* destroyed, Trace* trace) {
    Probe probe(destroyed);
    co_await Wait::Frames(1);
    self->Stop();
    trace->push_back("after stop");  // the routine runs on to its next wait
    co_await Wait::Frames(1);
    trace->push_back("never");
}

TEST_F(RoutineTest, StopEndsARoutineNowOrAtItsNextWait) {
    int destroyed = 0;
    auto waiting = Routines::Start(owner, Outer({}, &destroyed, &trace));
    // A suspended routine is taken apart at once, so its three probes are counted before any frame
    // runs. The one below stops itself while it is running and keeps its frame until its next
    // wait; its probe is the fourth.
    waiting.Stop();
    EXPECT_EQ(destroyed, 3);
    RoutineHandle self;
    self = Routines::Start(owner, StopsItself(&self, &destroyed, &trace));
    RunFor(3 * kFrame);
    EXPECT_EQ(trace, Trace{"after stop"});
    EXPECT_EQ(destroyed, 4);
}

struct CallCase {
    const char* name;
    Clock clock;
    float timeScale;
    int repeats;
    float delay;
    float runFor;
    int expectedCalls;
};

class CallAfterTest : public RoutineTest, public testing::WithParamInterface<CallCase> {};

TEST_P(CallAfterTest, CallsOnItsClock) {
    const CallCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    int calls = 0;
    Routines::CallAfter(
        owner, c.delay, [&] { ++calls; }, c.clock, c.repeats);
    RunFor(c.runFor);
    EXPECT_EQ(calls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Calls, CallAfterTest,
                         testing::Values(CallCase{"scaled_due", Clock::Scaled, 1, 1, 0.5f, 0.5f, 1},
                                         CallCase{"scaled_early", Clock::Scaled, 1, 1, 0.5f, 0.5f - kFrame,
                                                  0},
                                         CallCase{"scaled_paused", Clock::Scaled, 0, 1, 0.5f, 2, 0},
                                         CallCase{"real_paused", Clock::Real, 0, 1, 0.5f, 2, 1},
                                         CallCase{"repeats", Clock::Scaled, 1, 3, 0.25f, 2, 3},
                                         CallCase{"for_ever", Clock::Scaled, 1, -1, 0.25f, 2, 8},
                                         CallCase{"zero_delay", Clock::Scaled, 1, 2, 0, 2 * kFrame, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoutineTest, DelayedCallIsDroppedWithItsOwnerAndSurvivesAThrow) {
    test::ExpectErrors(1);
    std::optional<Lifetime> view(std::in_place);
    int dropped = 0, calls = 0;
    Routines::CallAfter(*view, 0.25f, [&] { ++dropped; });
    Routines::CallAfter(
        owner, 0.25f,
        [&] {
            // Counts before it throws, so the failed call is one of the two. The second one shows
            // that a throw uses up a repeat without ending the series.
            if (++calls == 1) throw std::runtime_error("first");
        },
        Clock::Scaled, 2);
    view.reset();
    RunFor(1);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace pk
