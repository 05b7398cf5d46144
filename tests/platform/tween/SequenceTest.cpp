/*
 * Plays sequences frame by frame and checks when their steps start, what values they show and when
 * their callbacks run. Tests build a sequence from tweens over local floats, move the frames on,
 * then compare values, recorded events and handle state. The fixture's clock moves only in its own
 * advancing method, so time labels mean something only in tests that use it instead of the plain
 * stepping helpers. The parameterized test at the end plays two builds of one loop in lockstep and
 * compares them with each other and with values worked out from the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameStep.h"

namespace pk {
namespace {

using test::kFrame;
using test::RunFor;
using test::Step;
using test::TweenFloat;

class SequenceTest : public test::FrameTest {
  protected:
    // Records "name@time" with the sequence's elapsed time when something happens.
    Tween::Callback Mark(std::string name) {
        // The clock is read when the callback runs, not when it is made, so the label gives the
        // moment of the event: at 0.25 s "d" becomes "d@16". The name is copied because the
        // parameter is gone by then.
        return [this, name] { events.push_back(name + "@" + std::to_string(std::lround(clock * 64))); };
    }
    void Advance(float seconds) {
        // Rounding keeps a quotient that falls just under a whole number from losing a frame.
        for (long i = 0; i < std::lround(seconds / kFrame); ++i) {
            // The clock moves before the step, so callbacks run by that step see the time at the
            // end of the frame, and the first frame gives 1, not 0.
            clock += kFrame;
            Step();
        }
    }
    float clock = 0;  // seconds since the first frame that moves the sequence
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksStartAtTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    auto seq = Tweens::Sequence();
    // a fills 0 to 0.5 s with b beside it from 0, c follows from 0.5 to 1, d lies at 0.25 to 0.5,
    // and the interval brings the end to 1.25. The inserted items end before 1 s and so add no
    // length.
    seq.Append(TweenFloat(a, 1, 0.5f).SetEase(Ease::Linear).OnStart(Mark("a")).OnComplete(Mark("a.end")))
        .Join(TweenFloat(b, 1, 0.25f).OnStart(Mark("b")))
        .Append(TweenFloat(c, 1, 0.5f).OnStart(Mark("c")))
        .Insert(0.25f, TweenFloat(d, 1, 0.25f).OnStart(Mark("d")))
        .InsertCallback(0.75f, Mark("call"))
        .AppendInterval(0.25f)
        .AppendCallback(Mark("last"))
        .OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Advance(1.0f);
    // Times in 64ths of a second: 0.25 s = 16, 0.5 s = 32, 0.75 s = 48, 1.25 s = 80.
    const std::vector<std::string> expected{"a@1",  "b@1",     "d@16",    "a.end@32",
                                            "c@32", "call@48", "last@80", "done@80"};
    // Comparing the whole list also fixes the order within one frame: a ends before c starts at
    // 32, and the last callback comes before the sequence's own completion at 80.
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(a + b + c + d, 4.0f);
}

TEST_F(SequenceTest, StepReadsItsStartValueWhenItStarts) {
    float x = 0;
    auto seq = Tweens::Sequence();
    seq.Append(TweenFloat(x, 10, 0.5f)).Append(TweenFloat(x, 20, 0.5f).SetEase(Ease::Linear));
    x = 4;  // changed after the steps were made, before the first one starts
    // One frame from 0 would leave x far below 4, so a value above 4 shows that the start was read
    // now.
    Step();
    EXPECT_GT(x, 4.0f);
    // The single step above has already used one frame, so this lands on 0.5 s, the end of the
    // first step.
    RunFor(0.5f - kFrame);
    EXPECT_FLOAT_EQ(x, 10);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(x, 15);  // the second step started from 10, not from 0 or 4
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(x, 20);
}

TEST_F(SequenceTest, EmptySequenceCompletesAndRunsItsKillCallback) {
    int completed = 0, killed = 0;
    auto seq = Tweens::Sequence().OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    // A sequence of no length still needs a frame to complete, which leaves time to attach
    // callbacks after making it.
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    float x = 0, y = 0;
    auto inner = Tweens::Sequence();
    inner.AppendInterval(0.25f).Append(TweenFloat(y, 1, 0.25f).SetEase(Ease::Linear));
    auto outer = Tweens::Sequence();
    outer.Append(TweenFloat(x, 1, 0.5f)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    // 0.875 s is 0.375 s into inner, whose first 0.25 s is a pause. That leaves 0.125 s of the
    // 0.25 s tween, so y is at half.
    RunFor(0.875f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0.5f);
    RunFor(0.125f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KilledNestedStepStopsWhileTheSequenceGoesOn) {
    float x = 0, y = 0;
    int yKilled = 0;
    auto seq = Tweens::Sequence();
    // The handle is kept so that the step can be killed on its own after the sequence has taken
    // it.
    auto step = TweenFloat(y, 1, 1).OnKill([&] { ++yKilled; });
    seq.Append(TweenFloat(x, 1, 1)).Join(step);
    RunFor(0.5f);
    const float held = y;
    step.Kill();
    EXPECT_FALSE(step.IsActive());
    EXPECT_TRUE(seq.IsPlaying());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(y, held);
    EXPECT_FLOAT_EQ(x, 1);
    // Still one after the sequence has run out: its end does not run the killed step's callback
    // again.
    EXPECT_EQ(yKilled, 1);
}

TEST_F(SequenceTest, StartedTweenCannotJoinASequence) {
    float x = 0;
    auto running = TweenFloat(x, 1, 1);
    // This frame starts the tween, which is what makes the sequence refuse it below.
    Step();
    auto seq = Tweens::Sequence();
    seq.Append(running);
    EXPECT_FLOAT_EQ(seq.Duration(), 0);
    RunFor(1);
    // The refused tween is unharmed and goes on to its end by itself.
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTest, SequenceCannotHoldItselfOrItsParent) {
    auto outer = Tweens::Sequence();
    auto inner = Tweens::Sequence();
    outer.Append(inner);
    // The first call would close a circle, since outer already holds inner, and the second would
    // put inner inside itself. Both are ignored and leave inner's length at 0.
    inner.Append(outer).Append(inner);
    inner.AppendInterval(0.25f);  // too late: outer has taken inner's length
    EXPECT_FLOAT_EQ(inner.Duration(), 0);
    outer.AppendCallback(Mark("done"));
    // outer's length is still 0, so the callback sits at time 0 and runs in the first frame.
    Advance(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"done@1"});
}

TEST_F(SequenceTest, InsertIntervalPushesLaterStepsBack) {
    float x = 0;
    auto seq = Tweens::Sequence();
    // The callback at 0.25 s lies after the insertion point at 0, so it moves to 0.5 s, which is
    // 32 in 64ths.
    seq.InsertCallback(0.25f, Mark("late")).InsertInterval(0, 0.25f);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    Advance(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"late@32"});
    (void)x;
}

// A loop of a fast step, a slow step and a callback, played in frames of every size beside the
// same loop whose steps report their updates (and so are played at their end in every frame):
// the two show the same values and run the callback as often in every frame, restarts and yoyos
// show what the loop's clock gives, and the fast step's value is written only while it is under
// way or its loop comes back over it.
struct LoopCase {
    LoopType type;
    float frame;
};

class SequenceLoopTest : public SequenceTest, public testing::WithParamInterface<LoopCase> {
  protected:
    // The tweens' lambdas hold references into this object, so it must stay in place for as long
    // as its sequence plays.
    struct Loop {
        float a = 0, b = 0;
        int aWrites = 0, calls = 0;
        SequenceHandle sequence;
    };
    void Build(Loop& loop, bool reported) {
        // Made by hand from a getter and a setter, so that each write to the value can be counted.
        auto fast = Tweens::Register(std::make_shared<PropertyTween<float>>([&loop] { return loop.a; },
                                                                            [&loop](const float& v) {
                                                                                loop.a = v;
                                                                                ++loop.aWrites;
                                                                            },
                                                                            1.0f, 0.25f));
        auto slow = TweenFloat(loop.b, 1, 0.5f);
        if (reported) {
            // The callbacks do nothing; having one is the only difference between the two builds.
            fast.OnUpdate([] {});
            slow.OnUpdate([] {});
        }
        loop.sequence = Tweens::Sequence();
        loop.sequence.Append(fast.SetEase(Ease::Linear))
            .Append(slow.SetEase(Ease::Linear))
            .InsertCallback(0.5f, [&loop] { ++loop.calls; })
            .SetLoops(kLoops, GetParam().type);
    }
    // The fast step's 0.25 s followed by the slow step's 0.5 s.
    static constexpr float kCycle = 0.75f;
    static constexpr int kLoops = 3;
};

TEST_P(SequenceLoopTest, AStepDoneIsLeftUntilItsLoopComesBackToIt) {
    const LoopCase param = GetParam();
    Loop loop, played;
    Build(loop, false);
    Build(played, true);
    float clockTime = 0;
    // Runs half a second past the end at 2.25 s, so the values after the end are compared as well.
    while (clockTime < kCycle * kLoops + 0.5f) {
        const int writesBefore = loop.aWrites;
        clockTime += param.frame;
        Step(param.frame);
        const float t = std::min(clockTime, kCycle * kLoops);
        // The cap keeps the very end in the last cycle: at 2.25 s the quotient is 3, but cycle 2
        // with a local time of 0.75 is meant. At 1.25 s it gives cycle 1 and local time 0.5.
        const int cycle = std::min(static_cast<int>(std::floor(t / kCycle)), kLoops - 1);
        const float local = t - static_cast<float>(cycle) * kCycle;
        const bool backwards = param.type == LoopType::Yoyo && cycle % 2 == 1;
        SCOPED_TRACE(testing::Message() << "at " << t << " s");
        ASSERT_FLOAT_EQ(loop.a, played.a);
        ASSERT_FLOAT_EQ(loop.b, played.b);
        ASSERT_EQ(loop.calls, played.calls);
        // Incremental loops build on the cycle before, so these formulas do not fit them; they are
        // only compared with the other build.
        if (param.type != LoopType::Incremental) {
            // An odd yoyo cycle runs from its end: at 1.25 s the local time 0.5 shows the point
            // 0.25, where a is 1 and b is 0.
            const float shown = backwards ? kCycle - local : local;
            ASSERT_NEAR(loop.a, std::min(shown / 0.25f, 1.0f), 1e-4f);
            ASSERT_NEAR(loop.b, std::clamp((shown - 0.25f) / 0.5f, 0.0f, 1.0f), 1e-4f);
        }
        // The extra frame makes sure that the whole frame just played lay after the fast step's
        // end in this same cycle. Going backwards, the loop does come back over that step, so
        // writes are expected there.
        if (!backwards && local >= 0.25f + param.frame && param.frame < 0.25f) {
            ASSERT_EQ(loop.aWrites, writesBefore);
        }
    }
    EXPECT_EQ(loop.calls, played.calls);
    EXPECT_GE(loop.calls, kLoops);
    EXPECT_FALSE(loop.sequence.IsActive());
}

// Each loop type is played with three frame lengths. The longest, 0.625 s, outlasts the whole fast
// step, and its second frame, from 0.625 to 1.25 s, crosses the end of a cycle at 0.75 s.
INSTANTIATE_TEST_SUITE_P(
    Loops, SequenceLoopTest,
    testing::Values(LoopCase{LoopType::Restart, kFrame}, LoopCase{LoopType::Yoyo, kFrame},
                    LoopCase{LoopType::Incremental, kFrame}, LoopCase{LoopType::Restart, 5 * kFrame},
                    LoopCase{LoopType::Yoyo, 5 * kFrame}, LoopCase{LoopType::Incremental, 5 * kFrame},
                    LoopCase{LoopType::Restart, 0.625f}, LoopCase{LoopType::Yoyo, 0.625f},
                    LoopCase{LoopType::Incremental, 0.625f}));

}  // namespace
}  // namespace pk
