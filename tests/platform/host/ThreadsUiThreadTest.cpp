#include <gtest/gtest.h>

#include <atomic>

#include "platform/host/UiThread.h"

namespace pk::host {
namespace {

// A stopped thread drops what is posted; started again, it runs the posts once more, as a game
// started a second time in one process needs of its clients' thread.
TEST(ThreadsUiThread, AStoppedThreadStartedAgainRunsItsPosts) {
    UiThread thread("test clients");
    std::atomic<int> runs = 0;
    thread.Post([&] { ++runs; });
    ASSERT_TRUE(thread.WaitIdle(2000));
    EXPECT_EQ(runs, 1);

    thread.Stop();
    thread.Post([&] { ++runs; });
    EXPECT_EQ(runs, 1);

    thread.Start();
    thread.Start();  // a second start of a running thread changes nothing
    thread.Post([&] { ++runs; });
    thread.Post([&] { ++runs; });
    ASSERT_TRUE(thread.WaitIdle(2000));
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace pk::host
