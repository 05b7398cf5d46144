#include "foundation/CallbackTaks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/ExpectLog.h"

namespace pk {
namespace {

TEST(CallbackTaksTest, ATaskAppendedByATaskRunsInTheSameDrain) {
    CallbackTaks queue;
    std::vector<int> ran;
    queue.Append([&] {
        ran.push_back(1);
        queue.Append([&] { ran.push_back(2); });
    });
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    queue.Drain();
    EXPECT_EQ(ran.size(), 2u);
}

TEST(CallbackTaksTest, AFailingTaskEndsTheDrainAndTheRestRunNextFrame) {
    CallbackTaks queue;
    int after = 0;
    queue.Append([] { throw std::runtime_error("boom"); });
    queue.Append([&] { ++after; });
    test::ExpectErrors(1);
    queue.Drain();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(after, 1);
}

// Four threads append while the main thread drains: every task runs once, each thread's in order.
TEST(ThreadsCallbackTaksTest, AppendsFromOtherThreadsAreNeitherLostNorRunTwice) {
    CallbackTaks queue;
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            auto post = queue.AppendToMainLoopTasks([] {});
            for (int i = 0; i < kEach; ++i) {
                queue.Append([&seen, t, i] { seen[t].push_back(i); });
                if (i % 100 == 0) post();
            }
            ++done;
        });
    while (done < kThreads) queue.Drain();
    for (auto& thread : threads) thread.join();
    queue.Drain();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
    EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
}  // namespace pk
