/*
 * Names statuses and runs one tick of a task, with started_ carrying a Running task over to the
 * next tick.
 */
#include "platform/behavior_tree/Task.h"

namespace pk::bt {

const char* StatusName(Status status) {
    switch (status) {
        case Status::Inactive:
            return "Inactive";
        case Status::Failure:
            return "Failure";
        case Status::Success:
            return "Success";
        case Status::Running:
            return "Running";
    }
    return "?";
}

Status Task::Execute() {
    if (!started_) {
        started_ = true;
        OnStart();
    }
    const Status status = OnUpdate();
    if (status != Status::Running) {
        // Cleared first, so Started() is already false inside OnEnd.
        started_ = false;
        OnEnd();
    }
    return status;
}

}  // namespace pk::bt
