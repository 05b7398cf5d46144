/*
 * Follows tweens from creation to their end: delays, loops, pausing, killing, completing, owners,
 * time scale and the order of callbacks. Tests tween local variables, run a known stretch of time
 * and then check the values, the callbacks that ran and what the handle reports. Many drop the
 * handle at once, since a tween plays on without it. Two parameterized groups cover the ways a
 * tween can end and the loop types, with their expected results in tables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FrameStep.h"
#include "platform/core/Log.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

using test::kFrame;
using test::RunFor;
using test::Step;
using test::TweenFloat;

// Adds nothing of its own; it names the suite and is the base of the two parameterized fixtures
// below.
class TweenLifecycleTest : public test::FrameTest {};

TEST_F(TweenLifecycleTest, SameFrameEndsCompleteInTheOrderTheTweensWereMade) {
    std::vector<std::string> order;
    float a = 0, b = 0, c = 0, d = 0;
    // Different lengths and delays, one inside a sequence made later, all ending at 0.5 s.
    TweenFloat(a, 1, 0.5f).OnComplete([&] { order.push_back("a"); });
    // The delay and the length add up to 0.5 s. This tween starts moving after the others but was
    // made second, so it must complete second.
    auto late = TweenFloat(b, 1, 0.25f).SetDelay(0.25f).OnComplete([&] { order.push_back("b"); });
    TweenFloat(c, 1, 0.5f).OnComplete([&] { order.push_back("c"); });
    Tweens::Sequence().AppendInterval(0.25f).Append(TweenFloat(d, 1, 0.25f)).OnComplete([&] {
        order.push_back("seq");
    });
    // Stops one frame short of the common end, so all the completions fall into the single step
    // that follows.
    RunFor(0.5f - kFrame);
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "seq"}));
    EXPECT_FALSE(late.IsActive());
}

struct EndCase {
    const char* name;
    // Natural means that the test leaves the tween alone until it runs out.
    enum { Natural, Kill, Complete } how;
    float value;  // after 0.25 s of a 1 s linear tween to 1, then the end
    // The callbacks expected over the whole test, in order.
    std::vector<std::string> calls;
};

class TweenEndTest : public TweenLifecycleTest, public testing::WithParamInterface<EndCase> {};

TEST_P(TweenEndTest, CallbacksAndFinalValue) {
    const EndCase& c = GetParam();
    float x = 0;
    std::vector<std::string> calls;
    auto tween = TweenFloat(x, 1, 1)
                     .SetEase(Ease::Linear)
                     .OnComplete([&] { calls.push_back("complete"); })
                     .OnKill([&] { calls.push_back("kill"); });
    RunFor(0.25f);
    if (c.how == EndCase::Kill) tween.Kill();
    if (c.how == EndCase::Complete) tween.Complete();
    // A natural end needs the remaining 0.75 s to reach 1 s. After an early end, the further 0.5 s
    // shows that the value stays put and no callback runs again.
    RunFor(c.how == EndCase::Natural ? 0.75f : 0.5f);
    EXPECT_FLOAT_EQ(x, c.value);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Completing jumps to the end value and runs both callbacks, while killing leaves the value at
// 0.25 and runs only the kill callback. The names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, TweenEndTest,
                         testing::Values(EndCase{"natural", EndCase::Natural, 1, {"complete", "kill"}},
                                         EndCase{"kill", EndCase::Kill, 0.25f, {"kill"}},
                                         EndCase{"complete", EndCase::Complete, 1, {"complete", "kill"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweenLifecycleTest, CompleteBeforeTheDelayReadsTheStartAndJumpsToTheEnd) {
    float x = 3;
    int completed = 0;
    auto tween = TweenFloat(x, 1, 1).SetRelative().SetDelay(5).OnComplete([&] { ++completed; });
    // No frame is run here: the call itself reads the start value 3, adds the relative 1 and runs
    // the callback, without waiting for the delay of 5 s.
    tween.Complete();
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_EQ(completed, 1);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // The number of cycles; -1 repeats without end.
    int loops;
    // May lie beyond the tween's end, to check the value it is left with.
    float at;  // seconds of a 1 s linear tween from 0 to 1
    float expected;
    int steps;  // OnStepComplete calls by then
};

class TweenLoopTest : public TweenLifecycleTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueAfterSomeCycles) {
    const LoopCase& c = GetParam();
    float x = 0;
    int steps = 0;
    TweenFloat(x, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    RunFor(c.at);
    EXPECT_NEAR(x, c.expected, 1e-5f);
    EXPECT_EQ(steps, c.steps);
}

// At 1.25 s a yoyo is 0.25 s into its way back and shows 0.75. An incremental loop at 2.5 s has
// two whole cycles behind it and half of the third, which gives 2.5. The cases that run past the
// end count a step for the last cycle too.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         testing::Values(LoopCase{"restart_mid", LoopType::Restart, 3, 1.25f, 0.25f, 1},
                                         LoopCase{"restart_end", LoopType::Restart, 3, 4, 1, 3},
                                         LoopCase{"yoyo_back", LoopType::Yoyo, 2, 1.25f, 0.75f, 1},
                                         LoopCase{"yoyo_end", LoopType::Yoyo, 2, 3, 0, 2},
                                         LoopCase{"incremental", LoopType::Incremental, 3, 2.5f, 2.5f, 2},
                                         LoopCase{"incremental_end", LoopType::Incremental, 3, 5, 3, 3},
                                         LoopCase{"endless", LoopType::Restart, -1, 10.5f, 0.5f, 10}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweenLifecycleTest, YoyoSequenceReturnsThroughItsSteps) {
    float x = 0, y = 0;
    auto seq = Tweens::Sequence();
    seq.Append(TweenFloat(x, 1, 0.5f).SetEase(Ease::Linear))
        .Append(TweenFloat(y, 1, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // One pass takes 1 s, so this is 0.25 s into the way back, at point 0.75 of the sequence: y is
    // half undone and x is not yet touched.
    RunFor(1.25f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // Now at 1.75 s, or point 0.25 of the sequence: y is back at its start and x is halfway back.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenLifecycleTest, RestartingSequenceRewindsItsStepsAndRepeatsItsCallbacks) {
    float x = 0;
    int calls = 0;
    auto seq = Tweens::Sequence();
    seq.AppendCallback([&] { ++calls; })
        .Append(TweenFloat(x, 10, 0.5f).SetEase(Ease::Linear))
        .Append(TweenFloat(x, 20, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1);
    RunFor(1.25f);
    EXPECT_FLOAT_EQ(x, 5);  // back at the first step's start, not at 20
    // The callback sits at time 0 of the sequence and runs once per cycle: at the start, at 1 s
    // and, after the next stretch, at 2 s.
    EXPECT_EQ(calls, 2);
    RunFor(1);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(TweenLifecycleTest, UnscaledTweensRunWhileGameTimeIsPaused) {
    float scaled = 0, unscaled = 0;
    TweenFloat(scaled, 1, 0.5f);
    TweenFloat(unscaled, 1, 0.5f).SetUnscaled();
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    // At double speed 0.25 s of real time is 0.5 s of game time, the whole length of the scaled
    // tween, which has not moved until now.
    Time::SetTimeScale(2);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(scaled, 1);
}

TEST_F(TweenLifecycleTest, RelativeEndIsAddedToTheStartReadAtTheStart) {
    float x = 0;
    auto tween = TweenFloat(x, 5, 0.5f).SetRelative().SetDelay(0.25f);
    // Changed during the delay. The start is read when the delay is over, so the end is 10 + 5; a
    // start read at creation would give 5.
    x = 10;
    RunFor(1);
    EXPECT_FLOAT_EQ(x, 15);
}

TEST_F(TweenLifecycleTest, DefaultEaseIsQuadraticOut) {
    float x = 0, v = 0;
    TweenFloat(x, 1, 1);
    Tweens::Value(0.0f, 8.0f, 1, [&](float f) { v = f; });
    RunFor(0.5f);
    // Quadratic out is 1 - (1 - t)², which is 0.75 at half time; for the value tween that is 8 *
    // 0.75 = 6.
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_FLOAT_EQ(v, 6);
}

TEST_F(TweenLifecycleTest, ValueTweensReportEveryType) {
    int i = 0;
    Vec2 v2{0};
    Vec3 v3{0};
    Color color = Color::Black();
    Tweens::Value(0, 10, 1, [&](int n) { i = n; }).SetEase(Ease::Linear);
    Tweens::Value(Vec2(0), Vec2(2, 4), 1, [&](Vec2 v) { v2 = v; }).SetEase(Ease::Linear);
    Tweens::Value(Vec3(0), Vec3(2, 4, 6), 1, [&](Vec3 v) { v3 = v; }).SetEase(Ease::Linear);
    Tweens::Value(Color::Black(), Color::White(), 1, [&](Color c) { color = c; }).SetEase(Ease::Linear);
    RunFor(0.25f);
    EXPECT_EQ(i, 3);  // 2.5 rounds away from zero
    EXPECT_EQ(v2, Vec2(0.5f, 1));
    EXPECT_EQ(v3, Vec3(0.5f, 1, 1.5f));
    EXPECT_FLOAT_EQ(color.r, 0.25f);
    EXPECT_FLOAT_EQ(color.a, 1);
}

TEST_F(TweenLifecycleTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    float x = 0, y = 0;
    // The second tween is made inside the frame that ends the first. It must wait for the next
    // frame, or it would be moved by time that passed before it existed.
    TweenFloat(x, 1, kFrame).OnComplete([&] { TweenFloat(y, 1, 1).SetEase(Ease::Linear); });
    Step();
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0);
    Step();
    EXPECT_FLOAT_EQ(y, kFrame);
}

TEST_F(TweenLifecycleTest, OwnerGoneEndsTheTweenSilently) {
    float x = 0;
    int calls = 0;
    // Held in an optional so that the test can end the owner's life at a chosen moment.
    std::optional<Lifetime> owner(std::in_place);
    auto tween = TweenFloat(x, 1, 1).SetOwner(*owner).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    RunFor(0.5f);
    const float held = x;
    owner.reset();
    RunFor(1);
    EXPECT_FLOAT_EQ(x, held);
    // Both callbacks share this counter, so neither completion nor kill is reported once the owner
    // is gone.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.IsActive());
    // The tween object itself has been released, not merely stopped.
    EXPECT_TRUE(tween.Weak().expired());
}

TEST_F(TweenLifecycleTest, KillTargetAndKillAllStopOnlyWhatTheyName) {
    float a = 0, b = 0, c = 0;
    int kills = 0;
    // Only the addresses of these serve as targets; their values play no part.
    int target = 0, other = 0;
    TweenFloat(a, 1, 1).SetTarget(&target).OnKill([&] { ++kills; });
    TweenFloat(b, 1, 1).SetTarget(&other);
    TweenFloat(c, 1, 1).SetTarget(&target);
    RunFor(0.25f);
    // The result counts the tweens ended, here a and c. With completion asked for they jump to
    // their end value, and the kill callback still runs.
    EXPECT_EQ(Tweens::KillTarget(&target, /*complete=*/true), 2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    // Killing everything without completing leaves b where it was.
    EXPECT_LT(b, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    test::ExpectErrors(1);
    float a = 0, b = 0;
    bool laterCompleted = false;
    // Made first, so its callback throws before the one below gets its turn in the same frame.
    TweenFloat(a, 1, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    TweenFloat(b, 1, 0.25f).OnComplete([&] { laterCompleted = true; });
    RunFor(0.25f);
    EXPECT_TRUE(laterCompleted);
    EXPECT_NE(log::LastError().find("boom"), std::string::npos);
}

TEST_F(TweenLifecycleTest, PausedTweenHoldsAndElapsedCountsPlayedTime) {
    float x = 0;
    auto tween = TweenFloat(x, 1, 1).SetDelay(0.5f).SetLoops(2);
    RunFor(0.75f);
    // The delay does not count as played time: 0.75 - 0.5 = 0.25.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    tween.Pause();
    RunFor(1);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // With the 0.25 s already played this makes 2 s, exactly the two cycles; the second spent in
    // pause adds nothing.
    RunFor(1.75f);
    EXPECT_FALSE(tween.IsActive());
    // The handle of an ended tween reports 0, not the time it had played.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0);
}

}  // namespace
}  // namespace pk
