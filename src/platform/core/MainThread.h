#pragma once
// The one way for other threads to reach the game: they post a task, and the world runs the
// queue once a frame on the main thread. Tasks run in the order posted; a task posted while the
// queue runs waits for the next frame. A task that throws is logged as an error and the rest run.

#include <cstddef>
#include <functional>

namespace pk {

class MainThread {
  public:
    using Task = std::function<void()>;

    // Any thread.
    static void Post(Task task);
    static std::size_t Pending();

    // Main thread: runs the tasks posted so far and answers how many ran.
    static std::size_t Drain();

    // The thread that drains; the first to call Drain or Bind.
    static void BindToCurrentThread();
    static bool IsCurrent();

    // Drops every waiting task (tests, shutdown).
    static void Clear();

    // Called by Post from the posting thread, so that a loop sleeping on its events wakes for the
    // task (the window pushes an event). Set it before other threads start posting.
    static void SetWakeUp(std::function<void()> wake);
};

}  // namespace pk
