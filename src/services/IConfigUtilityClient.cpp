/*
 * Puts an action or a routine on the host component to run after a delay. Both entry points look
 * the host up through a weak reference at call time, so a host that has gone starts nothing, and
 * both wrappers wait one frame before any seconds.
 */
#include "services/IConfigUtilityClient.h"

#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace pk {

void IConfigUtilityClient::TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed) {
    log::Info("Delay Run function in {} second", delay);
    if (Component* host = hostRef.Get())
        Routines::Start(*host, ActionWrapper(std::move(action), delay));
    else if (directCallIfFailed && action)
        action();
}

void IConfigUtilityClient::CallStartRoutine(Task routine, float delay) {
    log::Info("Delay Run function in {} second", delay);
    if (Component* host = hostRef.Get())
        Routines::Start(*host, RoutineActionWrapper(std::move(routine), delay));
}

Task IConfigUtilityClient::ActionWrapper(std::function<void()> action, float delay) {
    // A delay of 0 still waits for a later frame.
    co_await Wait::Frames(1);
    // The seconds come on top of the frame: a delay of 2 resumes one frame plus two seconds later.
    if (delay > 0) co_await Wait::Seconds(delay);
    if (action) action();
}

Task IConfigUtilityClient::RoutineActionWrapper(Task routine, float delay) {
    co_await Wait::Frames(1);
    if (delay > 0) co_await Wait::Seconds(delay);
    co_await routine;
}

}  // namespace pk
