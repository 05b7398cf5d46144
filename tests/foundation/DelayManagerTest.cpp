/*
 * Counts frames by hand to pin down when a delayed call runs, on scaled time and on real time. The
 * tests schedule through the static DelayCallBack, step the scene with Frame and then look at the
 * callback's flag or at the returned record. Records are shared and reused through the manager, so
 * a reference to one describes the call only until it has run or been dropped.
 */
#include "foundation/DelayManager.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/SceneFixture.h"

namespace pk {
namespace {

class DelayManagerTest : public test::SceneTest {
  protected:
    // The frame hook in which the call ran (1 = the first frame after scheduling), 0 for none.
    int FramesUntil(const bool& ran, int limit = 60) {
        // The flag is read after the frame, so a call that ran at scheduling time would be
        // reported as frame 1.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (ran) return frame;
        }
        return 0;
    }
};

// With frames of 1/60 s, frame 8 starts at 7/60 = 0.117 s, still short of 0.12, and frame 9 at
// 8/60 = 0.133 s.
TEST_F(DelayManagerTest, AScaledCallRunsInTheFirstFrameWhoseStartIsPastTheDelay) {
    bool ran = false;
    DelayManager::DelayCallBack(0.12f, [&] { ran = true; });
    EXPECT_EQ(FramesUntil(ran), 9);
}

// Real time starts to count one frame later, so the same 0.12 s ends in frame 10 instead of 9.
TEST_F(DelayManagerTest, ARealTimeCallMeasuresNothingInItsFirstFrame) {
    bool ran = false;
    DelayManager::DelayCallBack(
        0.12f, [&] { ran = true; }, false, true);
    EXPECT_EQ(FramesUntil(ran), 10);
}

// The first frame starts at 0, which is not past a delay of 0; the second one is.
TEST_F(DelayManagerTest, AZeroDelayWaitsForTheSecondFrame) {
    bool ran = false;
    DelayManager::DelayCallBack(0, [&] { ran = true; });
    EXPECT_EQ(FramesUntil(ran), 2);
}

TEST_F(DelayManagerTest, UnderATimeScaleOfZeroOnlyTheRealTimeCallRuns) {
    bool scaled = false, real = false;
    DelayManager::DelayCallBack(0.1f, [&] { scaled = true; });
    DelayManager::DelayCallBack(
        0.1f, [&] { real = true; }, false, true);
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    // The time scale is global and would freeze scaled calls in later tests.
    Time::SetTimeScale(1);
}

TEST_F(DelayManagerTest, ADestroyedDependenceDropsTheCallAndFreesTheRecord) {
    Node& owner = scene->AddRoot("owner");
    Node& other = scene->AddRoot("other");
    bool ran = false;
    DelayManager::DelayFun& record = DelayManager::DelayCallBack(
        0.05f, [&] { ran = true; }, owner, other);
    Frame();
    // One of the two dependences is enough to drop the call, even though the first is still alive.
    // It goes after one frame, before the 0.05 s are over.
    other.Destroy();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(record.isRun);
}

TEST_F(DelayManagerTest, RecordsArePooled) {
    int calls = 0;
    DelayManager::DelayFun& first = DelayManager::DelayCallBack(0, [&] { ++calls; });
    DelayManager::DelayFun& second = DelayManager::DelayCallBack(0, [&] { ++calls; });
    EXPECT_NE(&first, &second) << "a pending record is not taken";
    // A zero delay runs in the second frame, so three frames finish both calls and free both
    // records.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(calls, 2);
    // A scaled call on a record last used for a real-time one runs on scaled time.
    DelayManager::DelayCallBack(
        0, [] {}, false, true);
    for (int i = 0; i < 4; ++i) Frame();
    DelayManager::DelayFun& reused = DelayManager::DelayCallBack(0.1f, [&] { ++calls; });
    EXPECT_EQ(&reused, &first);
    EXPECT_FALSE(reused.ignoreTimeScale);
    // Four calls were made with at most two pending at once, so the list has grown to two records
    // and no further.
    EXPECT_EQ(DelayManager::Instance().RunList().size(), 2u);
}

TEST_F(DelayManagerTest, ACallMayScheduleAnotherThatRunsLater) {
    std::vector<int> order;
    DelayManager::DelayCallBack(0, [&] {
        order.push_back(1);
        DelayManager::DelayCallBack(0, [&] { order.push_back(2); });
    });
    // The outer call runs in frame 2 and schedules the inner one there. The inner call has its own
    // wait and does not run in that frame; by frame 4 it has run.
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(order, std::vector<int>{1});
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace pk
