/*
 * Checks the queue that carries tasks from other threads to the main thread, where Drain runs them
 * once per frame. The queue and the identity of the main thread are static, so the fixture clears
 * the one and binds the other to the test's thread. Some tests post from several threads while
 * draining and look for lost, repeated or reordered tasks. Another steps through small scripted
 * queues and compares what each drain ran.
 */
#include "platform/core/MainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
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
    // Tasks hold references to locals of the test, so none may stay queued once it ends.
    void TearDown() override { MainThread::Clear(); }
};

TEST_F(ThreadsMainThread, TasksFromManyThreadsAllRunOnTheMainThreadInTheirOrder) {
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                MainThread::Post([&, t, i] {
                    // The flag and the lists in seen need no lock, since the tasks that write them
                    // are meant to run on this one thread.
                    allOnMain &= MainThread::IsCurrent();
                    seen[t].push_back(i);
                });
        });
    }
    // Drain returns how many tasks it ran. Counting to 2000 instead of joining first lets drains
    // overlap with posts.
    std::size_t ran = 0;
    while (ran < kThreads * kEach) ran += MainThread::Drain();
    for (auto& poster : posters) poster.join();
    EXPECT_TRUE(allOnMain);
    for (const auto& one : seen) {
        ASSERT_EQ(one.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(one[i], i);
    }
}

// Each case queues its tasks, then the frames drain the queue one by one; `frames` is what each
// drain ran, in order, and a frame is "|"-separated.
TEST_F(ThreadsMainThread, TasksRunInTheOrderTheirPostsCompletedWhoeverPostedThem) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> queue;
        const char* frames;
    };
    // The task keeps a reference to the log but a copy of the letter, so the log has to outlive
    // the drain.
    const auto post = [](std::string& log, char name) { MainThread::Post([&log, name] { log += name; }); };
    const Case cases[] = {
        {"tasks from the main thread",
         [&](std::string& log) { post(log, 'a'), post(log, 'b'), post(log, 'c'); }, "abc"},
        {"a task's own post runs behind those already queued, in the same drain",
         [&](std::string& log) {
             MainThread::Post([&] {
                 log += 'a';
                 post(log, 'c');
             });
             post(log, 'b');
         },
         "abc"},
        {"a chain of posts ends in one drain",
         [&](std::string& log) {
             MainThread::Post([&] {
                 log += 'a';
                 MainThread::Post([&] {
                     log += 'b';
                     post(log, 'c');
                 });
             });
         },
         "abc"},
        {"a post from another thread during the drain joins it in its place",
         [&](std::string& log) {
             MainThread::Post([&] {
                 log += 'a';
                 // Joining inside the task fixes the order: c is queued after b and before a
                 // returns. It also means Drain may not hold a lock that Post needs while a task
                 // runs, or the two would wait for each other.
                 std::thread([&] { post(log, 'c'); }).join();
             });
             post(log, 'b');
         },
         "abc"},
        {"a post for the next frame skips the running drain, and the posts behind it wait with it",
         [&](std::string& log) {
             MainThread::Post([&] {
                 log += 'a';
                 // c is held for the next frame, and d, posted after it, is held too, so order is
                 // kept. b was queued before both and still runs in the first drain, giving ab and
                 // then cd.
                 MainThread::PostNextFrame([&] { log += 'c'; });
                 post(log, 'd');
             });
             post(log, 'b');
         },
         "ab|cd"},
        {"a throwing task ends the drain and the rest run next frame",
         [&](std::string& log) {
             post(log, 'a');
             MainThread::Post([&] {
                 log += '!';
                 throw std::runtime_error("boom");
             });
             post(log, 'b');
         },
         "a!|b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what a failed case may have left, as those tasks would refer to a log that is
        // gone.
        MainThread::Clear();
        std::string log, frames;
        c.queue(log);
        // An exclamation mark in the expected text marks the throwing case, which must log one
        // error; this is announced before the drain that causes it.
        if (std::string(c.frames).find('!') != std::string::npos) test::ExpectErrors(1);
        while (MainThread::Pending() > 0) {
            MainThread::Drain();
            // The log holds what this one drain ran. The bar goes before each frame but the first,
            // so ab and cd become ab|cd.
            frames += (frames.empty() ? "" : "|") + log;
            log.clear();
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(ThreadsMainThread, PostsFromOtherThreadsWhileTheMainThreadDrainsAreNeitherLostNorRunTwice) {
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> done{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) MainThread::Post([&seen, t, i] { seen[t].push_back(i); });
            // Counted after the thread's last post, so once done reaches 4 every task has been
            // queued.
            ++done;
        });
    while (done < kThreads) MainThread::Drain();
    for (auto& poster : posters) poster.join();
    // Picks up tasks posted after the last drain of the loop had finished. One call is enough
    // because these tasks post nothing themselves.
    MainThread::Drain();
    for (const auto& one : seen) {
        ASSERT_EQ(one.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(one[i], i);
    }
    EXPECT_EQ(MainThread::Pending(), 0u);
}

TEST_F(ThreadsMainThread, OtherThreadsAreNotTheMainThread) {
    // Starts as true so that the test passes only if the worker really wrote false; the join makes
    // the value ready to read.
    bool onWorker = true;
    std::thread([&] { onWorker = MainThread::IsCurrent(); }).join();
    EXPECT_FALSE(onWorker);
    EXPECT_TRUE(MainThread::IsCurrent());
}

}  // namespace
}  // namespace pk
