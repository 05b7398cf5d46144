#include "platform/core/MainThread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "support/ExpectLog.h"

namespace pk {
namespace {

class ThreadsMainThread : public testing::Test {
  protected:
    void SetUp() override {
        MainThread::Clear();
        MainThread::BindToCurrentThread();
    }
    void TearDown() override { MainThread::Clear(); }
};

TEST_F(ThreadsMainThread, TasksFromManyThreadsAllRunOnTheMainThreadInTheirOrder) {
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                MainThread::Post([&, t, i] {
                    allOnMain &= MainThread::IsCurrent();
                    seen[t].push_back(i);
                });
        });
    }
    std::size_t ran = 0;
    while (ran < kThreads * kEach) ran += MainThread::Drain();
    for (auto& poster : posters) poster.join();
    EXPECT_TRUE(allOnMain);
    for (const auto& one : seen) {
        ASSERT_EQ(one.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(one[i], i);
    }
}

TEST_F(ThreadsMainThread, ATaskPostedWhileDrainingWaitsForTheNextFrame) {
    int runs = 0;
    MainThread::Post([&] {
        ++runs;
        MainThread::Post([&] { ++runs; });
    });
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(MainThread::Pending(), 1u);
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST_F(ThreadsMainThread, AThrowingTaskIsLoggedAndTheRestRun) {
    bool after = false;
    MainThread::Post([] { throw std::runtime_error("boom"); });
    MainThread::Post([&] { after = true; });
    test::ExpectErrors(1);
    MainThread::Drain();
    EXPECT_TRUE(after);
}

TEST_F(ThreadsMainThread, OtherThreadsAreNotTheMainThread) {
    bool onWorker = true;
    std::thread([&] { onWorker = MainThread::IsCurrent(); }).join();
    EXPECT_FALSE(onWorker);
    EXPECT_TRUE(MainThread::IsCurrent());
}

}  // namespace
}  // namespace pk
