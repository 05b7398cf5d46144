#pragma once
// A platform thread that runs posted runnables one after the other: the UI thread of the platform
// side, or the thread on which it delivers callbacks. A runnable that throws is logged and the
// next one runs. Stop drops what has not begun and waits for the one running.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace pk::host {

class UiThread {
  public:
    explicit UiThread(std::string name);
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    // Any thread; ignored once stopped.
    void Post(std::function<void()> runnable);
    bool IsCurrent() const;
    void Stop();
    // Runs again after a Stop, with an empty queue: a game started anew in the same process
    // (the driver's restarts) needs its clients' answers as much as the first one did.
    void Start();

    // A stalled thread takes runnables but runs none of them until unstalled (tests of a platform
    // that never answers).
    void SetStalled(bool stalled);

    // Waits until nothing is queued or running (false after `ms`); a stalled thread is not waited for.
    bool WaitIdle(int ms);

  private:
    void Loop();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    bool stalled_ = false;
    bool running_ = false;
    std::condition_variable idle_;
    std::thread thread_;
};

}  // namespace pk::host
