#pragma once
// The one main-loop queue: any thread posts a task, and the engine runs the queue once a frame, at
// the start of the frame, on the main thread. Tasks run in the order their posts completed, from
// whichever thread; a task posted while the queue runs (by a task or by another thread) runs in the
// same drain, after those already queued; a task that must wait for the next frame is posted with
// PostNextFrame. A task that throws is logged and ends the drain; the tasks behind it run next frame.

#include <cstddef>
#include <functional>

namespace pk {

class MainThread {
  public:
    using Task = std::function<void()>;

    // Any thread.
    static void Post(Task task);
    // Any thread: queued in its place like Post, but run at the next frame's drain at the earliest,
    // never in the drain that is running; the tasks posted after it wait with it.
    static void PostNextFrame(Task task);
    static std::size_t Pending();

    // Main thread: runs tasks until the queue is empty and answers how many ran.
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
