#pragma once
// The scheduler's record of one routine; shared by the waits and the scheduler only.

#include <functional>
#include <memory>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/async/Wait.h"

namespace pk::detail {

struct RoutineState {
    Task::Handle root;
    std::weak_ptr<const bool> owner;
    // The wait that the routine is suspended on.
    std::function<bool()> ready;
    WaitWake wake;
    CancellationToken token;
    std::coroutine_handle<> waiting;
    bool running = false;
    bool stopRequested = false;
    bool ended = false;

    bool OwnerAlive() const {
        auto alive = owner.lock();
        return alive && *alive;
    }
    bool MustEnd() const { return stopRequested || token.IsCancelled() || !OwnerAlive(); }
};

}  // namespace pk::detail
