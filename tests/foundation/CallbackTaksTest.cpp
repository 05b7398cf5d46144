#include "foundation/CallbackTaks.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "foundation/WorldFixture.h"
#include "foundation/base/GameBehaviour.h"
#include "platform/core/MainThread.h"

namespace pk {
namespace {

class CallbackTaksTest : public test::WorldTest {
  protected:
    CallbackTaks& Tasks() { return scene->AddRoot("Boot").AddComponent<CallbackTaks>(); }
};

// The game's appends and the platform's posts share one queue: a completion posted by the platform
// before a game callback runs before it, and the other way round, in one frame.
TEST_F(CallbackTaksTest, GameTasksAndPlatformPostsRunInTheOrderTheyWereMade) {
    CallbackTaks& tasks = Tasks();
    std::string log;
    tasks.Append([&] { log += 'a'; });
    MainThread::Post([&] { log += 'b'; });
    GameBehaviour::RunOnMainLoop([&] { log += 'c'; });
    const auto fromClient = tasks.AppendToMainLoopTasks([&] { log += 'd'; });
    std::thread(fromClient).join();
    MainThread::Post([&] { log += 'e'; });
    GameBehaviour::RunOnMainLoopAction([&] { log += 'f'; })();
    Frames(1);
    EXPECT_EQ(log, "abcdef");
}

// A platform completion that hands its result to the game runs the game's part in the same frame,
// and a game task's post to the platform's side too.
TEST_F(CallbackTaksTest, WorkHandedOnWhileTheQueueRunsEndsInTheSameFrame) {
    CallbackTaks& tasks = Tasks();
    std::string log;
    MainThread::Post([&] {
        log += 'a';
        tasks.Append([&] {
            log += 'c';
            MainThread::Post([&] { log += 'd'; });
        });
    });
    GameBehaviour::RunOnMainLoop([&] { log += 'b'; });
    Frames(1);
    EXPECT_EQ(log, "abcd");
    Frames(1);
    EXPECT_EQ(log, "abcd");
}

}  // namespace
}  // namespace pk
