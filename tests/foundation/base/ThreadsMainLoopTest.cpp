#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "platform/core/MainThread.h"

namespace pk {
namespace {

// Callbacks of platform clients arrive on their own threads; each must reach the main loop once.
TEST(ThreadsMainLoop, WrappedActionsFromManyThreadsEachRunOnceOnTheMainThread) {
    MainThread::Clear();
    MainThread::BindToCurrentThread();
    int runs = 0;  // touched only on the main thread
    const auto onMain = GameBehaviour::RunOnMainLoopAction([&runs] {
        EXPECT_TRUE(MainThread::IsCurrent());
        ++runs;
    });
    std::vector<std::thread> clients;
    for (int t = 0; t < 4; ++t)
        clients.emplace_back([&onMain] {
            for (int i = 0; i < 250; ++i) onMain();
        });
    for (std::thread& client : clients) client.join();
    EXPECT_EQ(runs, 0);
    MainThread::Drain();
    EXPECT_EQ(runs, 1000);
}

}  // namespace
}  // namespace pk
