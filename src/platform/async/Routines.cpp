/*
 * Keeps the list of routines and drives each from one wait to the next. Start runs a Task to its
 * first suspension, where the awaiter stores its condition, token and frame in the RoutineState;
 * Update then checks these and resumes the stored frame once the condition holds. An ended routine
 * loses its frames at once but stays in the list until Update sweeps it out after its loop, so
 * entries don't shift while they are being walked.
 */
#include "platform/async/Routines.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/async/RoutineState.h"
#include "platform/async/Wait.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace pk {
namespace {

using detail::RoutineState;

std::vector<std::shared_ptr<RoutineState>>& List() {
    static std::vector<std::shared_ptr<RoutineState>> list;
    return list;
}

// Destroys the outermost frame, and with it every frame that it awaits.
void End(RoutineState& routine) {
    if (routine.ended) return;
    // Set before the frames go, so a destructor in them that calls Stop on this routine returns
    // early instead of destroying them twice.
    routine.ended = true;
    routine.ready = nullptr;
    if (auto root = std::exchange(routine.root, {})) root.destroy();
}

void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log::Error("[Routine] ended by an exception: {}", e.what());
    } catch (...) {
        log::Error("[Routine] ended by an exception");
    }
}

void Resume(RoutineState& routine, std::coroutine_handle<> frame) {
    // While this is set, Stop and StopAll leave the frame alone: destroying a coroutine that is
    // executing is undefined.
    routine.running = true;
    routine.ready = nullptr;
    routine.wake = {};
    routine.waiting = {};
    frame.resume();
    routine.running = false;
    if (routine.root.done()) {
        if (routine.root.promise().error) LogFailure(routine.root.promise().error);
        End(routine);
    } else if (routine.MustEnd() || !routine.waiting) {
        // Stopped, cancelled or ownerless, or suspended on something that registered no wait, so
        // nothing would ever resume it.
        End(routine);
    }
}

bool WaitIsOver(RoutineState& routine) {
    try {
        return !routine.ready || routine.ready();
    } catch (const std::exception& e) {
        log::Error("[Routine] a wait's condition failed: {}", e.what());
    } catch (...) {
        log::Error("[Routine] a wait's condition failed");
    }
    routine.stopRequested = true;
    return false;
}

void Step(RoutineState& routine) {
    if (routine.ended) return;
    // Checked before the wait, so a cancelled or ownerless routine doesn't run on even if its wait
    // is over as well.
    if (routine.MustEnd()) {
        End(routine);
        return;
    }
    if (WaitIsOver(routine))
        Resume(routine, routine.waiting);
    else if (routine.stopRequested)
        End(routine);
}

Task CallLater(float seconds, TimeBase clock, int repeats, std::function<void()> call) {
    // Each delay is counted from the frame of the last call, so lateness adds up: with 0.25 s and
    // frames of 0.1 s, calls come at about 0.3 and 0.6.
    for (int done = 0; repeats < 0 || done < repeats; ++done) {
        // Seconds(0) doesn't suspend, so an endless repeat would never return from its first
        // resume; waiting a frame prevents that.
        if (seconds <= 0)
            co_await Wait::Frames(1);
        else if (clock == TimeBase::Real)
            co_await Wait::Realtime(seconds);
        else
            co_await Wait::Seconds(seconds);
        RunGuarded(call, [] { return std::string("[Routine] delayed call"); });
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->ended && !state->stopRequested;
}

void RoutineHandle::Stop() {
    auto state = state_.lock();
    if (!state || state->ended) return;
    state->stopRequested = true;
    if (!state->running) End(*state);
}

RoutineHandle Routines::Start(const Lifetime& owner, Task task) {
    auto routine = std::make_shared<RoutineState>();
    routine->root = task.Release();
    routine->owner = owner.Watch();
    if (!routine->root || !routine->OwnerAlive()) {
        End(*routine);  // an owner already gone never runs its routine
        return {};
    }
    // Needed before the first resume: waits find their record through this pointer, and awaited
    // Tasks copy it from the one awaiting them.
    routine->root.promise().routine = routine.get();
    List().push_back(routine);
    Resume(*routine, routine->root);
    return RoutineHandle(routine);
}

RoutineHandle Routines::Start(Component& owner, Task task) {
    return Start(owner.GetLifetime(), std::move(task));
}

RoutineHandle Routines::CallAfter(const Lifetime& owner, float seconds, std::function<void()> call,
                                  TimeBase clock, int repeats) {
    if (!call || repeats == 0) return {};
    return Start(owner, CallLater(seconds, clock, repeats, std::move(call)));
}

void Routines::Update() {
    auto& list = List();
    const std::size_t count = list.size();  // routines started from here on have just run
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> routine = list[i];  // the list may grow under a resume
        Step(*routine);
    }
    std::erase_if(list, [](const auto& r) { return r->ended; });
}

void Routines::StopAll() {
    auto& list = List();
    // The size is read anew each time, so routines started by destructors during the loop are
    // ended too.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<RoutineState> routine = list[i];
        if (!routine->running) End(*routine);
    }
}

double Routines::SecondsUntilDue(double poll) {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& r : List()) {
        if (r->ended || r->running) continue;
        if (r->MustEnd() || !r->ready) return 0;
        switch (r->wake.kind) {
            case WaitWake::Kind::NextFrame:
                return 0;
            case WaitWake::Kind::Poll:
                due = std::min(due, poll);
                break;
            case WaitWake::Kind::RealTime:
                due = std::min(due, r->wake.at - Time::RealTime());
                break;
            case WaitWake::Kind::GameTime:
                // Game time left becomes real time: 3 s at a scale of 0.5 are 6 s. At 0 the wait
                // can't come due, so it sets no limit.
                if (Time::TimeScale() > 0)
                    due = std::min(due, (r->wake.at - Time::GameTime()) / Time::TimeScale());
                break;
        }
    }
    // An overdue wait gives a negative time, which counts as due now.
    return std::max(due, 0.0);
}

int Routines::Count() {
    int running = 0;
    for (const auto& r : List())
        if (!r->ended) ++running;
    return running;
}

}  // namespace pk
