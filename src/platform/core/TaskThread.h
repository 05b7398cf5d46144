#pragma once
// One worker thread that runs jobs in the order given. Destruction drops the jobs not yet begun
// and waits for the one running.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace pk {

class TaskThread {
  public:
    explicit TaskThread(std::string name);
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    void Run(std::function<void()> job);
    // Blocks until every job given so far has run (the driver, so that a run replays exactly).
    void WaitIdle();

  private:
    void Loop();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool busy_ = false;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace pk
