#pragma once
// Things a Task can co_await. Each wait may be bound to a CancellationToken: once the token is
// cancelled the routine ends at the next step of the frame's routines, without an error; its
// frames and those of every Task awaiting it are destroyed, so their destructors run.
//
// Waits are checked once a frame, when routines resume (before tweens advance). A wait that is
// already over when it is awaited does not suspend: Seconds(0), Frames(0), a true condition, an
// ended tween.

#include <functional>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

// When a wait can next be over, so that a loop with nothing moving may sleep until then.
struct WaitWake {
    enum class Kind { Poll, NextFrame, GameTime, RealTime };
    Kind kind = Kind::Poll;  // Poll: a condition, which only checking tells
    double at = 0;           // the game or real time of a timed wait
};

class WaitAwaiter {
  public:
    using Ready = std::function<bool()>;
    WaitAwaiter(Ready ready, CancellationToken token, WaitWake wake = {})
        : ready_(std::move(ready)), token_(std::move(token)), wake_(wake) {}

    bool await_ready() const;
    void await_suspend(Task::Handle waiting);
    void await_resume() const noexcept {}

  private:
    Ready ready_;
    CancellationToken token_;
    WaitWake wake_;
};

class Wait {
  public:
    // Game time: stands still while the time scale is 0.
    static WaitAwaiter Seconds(float seconds, CancellationToken token = {});
    // Real time: runs on under a time scale of 0.
    static WaitAwaiter Realtime(float seconds, CancellationToken token = {});
    // Resumes at the frame `frames` frames after this one.
    static WaitAwaiter Frames(int frames, CancellationToken token = {});
    // Checked once a frame. An exception from the condition ends the routine with an error.
    static WaitAwaiter Until(std::function<bool()> condition, CancellationToken token = {});
    // Until the tween has completed or been killed; a step of a sequence counts once it is done.
    static WaitAwaiter ForTween(TweenHandle tween, CancellationToken token = {});
};

}  // namespace pk
