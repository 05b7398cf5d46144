/*
 * Builds the awaiters that connect a Task to its routine. A wait already over lets the Task run
 * on; otherwise await_suspend moves the condition, token and wake time into the routine's record,
 * and Routines checks them from then on.
 */
#include "platform/async/Wait.h"

#include <algorithm>

#include "platform/async/RoutineState.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace pk {
namespace {

// Absorbs the rounding of single-precision frame steps added up to a deadline.
constexpr double kTimeSlack = 1e-6;

}  // namespace

bool WaitAwaiter::await_ready() const {
    // A cancelled token suspends even when the condition holds, so control returns to the
    // scheduler, which then ends the routine.
    return !token_.IsCancelled() && (!ready_ || ready_());
}

void WaitAwaiter::await_suspend(Task::Handle waiting) {
    detail::RoutineState* routine = waiting.promise().routine;
    if (!routine) {
        log::Error("[Routine] a Task waited without being started as a routine");
        return;
    }
    routine->ready = std::move(ready_);
    routine->token = std::move(token_);
    routine->wake = wake_;
    // This is the innermost Task's frame; resuming it leads back to those awaiting it as each
    // finishes.
    routine->waiting = waiting;
}

WaitAwaiter Wait::Seconds(float seconds, CancellationToken token) {
    const double due = Time::GameTime() + seconds - kTimeSlack;
    return {[due] { return Time::GameTime() >= due; }, std::move(token), {WaitWake::Kind::GameTime, due}};
}

WaitAwaiter Wait::Realtime(float seconds, CancellationToken token) {
    const double due = Time::RealTime() + seconds - kTimeSlack;
    return {[due] { return Time::RealTime() >= due; }, std::move(token), {WaitWake::Kind::RealTime, due}};
}

WaitAwaiter Wait::Frames(int frames, CancellationToken token) {
    // Frames(2) awaited in frame 100 is over in frame 102; a negative count acts as 0.
    const std::uint64_t due = Time::FrameCount() + static_cast<std::uint64_t>(std::max(0, frames));
    return {[due] { return Time::FrameCount() >= due; }, std::move(token), {WaitWake::Kind::NextFrame, 0}};
}

WaitAwaiter Wait::Until(std::function<bool()> condition, CancellationToken token) {
    return {std::move(condition), std::move(token)};
}

WaitAwaiter Wait::ForTween(TweenHandle tween, CancellationToken token) {
    return {[tween] { return !tween.IsActive() || tween.IsComplete(); }, std::move(token)};
}

}  // namespace pk
