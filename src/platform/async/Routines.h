#pragma once
// Running Tasks as routines. Every routine has an owner (a component or any Lifetime) and ends
// with it, its frames destroyed. Starting runs the Task at once up to its first wait; from then
// on the world resumes it once a frame:
//   Routines::Update();   // World::Frame, step 3, before Tweens::Update
// A routine started for an event that nobody awaits needs no more than Start; the handle may be
// dropped and the owner still ends it. An owner that has gone before the start runs nothing.
// An owner destroyed at the end of a frame ends its routines at the next frame's routine step,
// before any of them resumes. Main thread only.

#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Weak.h"

namespace pk {

class Component;

namespace detail {
struct RoutineState;
}

// Refers to a routine without keeping it; reads as empty once the routine has ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    // Ends the routine: its frames are destroyed now, or when it next waits if it is running.
    void Stop();

  private:
    std::weak_ptr<detail::RoutineState> state_;
};

enum class TimeBase { Scaled, Real };

class Routines {
  public:
    static RoutineHandle Start(const Lifetime& owner, Task task);
    static RoutineHandle Start(Component& owner, Task task);

    // Calls `call` after `seconds` on the given clock, `repeats` times (-1: until the owner ends),
    // each `seconds` after the last. A delay of 0 waits one frame. An exception from the call is
    // logged and the calls go on.
    static RoutineHandle CallAfter(const Lifetime& owner, float seconds, std::function<void()> call,
                                   TimeBase clock = TimeBase::Scaled, int repeats = 1);

    // Resumes the routines whose waits are over, in the order in which they were started.
    static void Update();
    // Ends every routine (end of a run, tests).
    static void StopAll();
    // Real seconds that may pass before a routine has to be resumed: 0 when one waits for the next
    // frame, the time to the earliest timed wait (a scaled one stands still at a time scale of 0),
    // at most `poll` while one waits on a condition, and infinity when none waits.
    static double SecondsUntilDue(double poll);
    static int Count();
};

}  // namespace pk
