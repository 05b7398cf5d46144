/*
 * Wraps one child: Execute runs it if allowed, and Decorate turns its status into the decorator's
 * own, which alone decides whether the decorator ends.
 */
#include "platform/behavior_tree/Decorator.h"

namespace pk::bt {

Status Decorator::Execute() {
    if (!started_) {
        started_ = true;
        OnStart();
    }
    Status childStatus = Status::Inactive;
    if (!children_.empty() && CanExecute()) {
        childStatus = children_.front()->Execute();
        OnChildExecuted(childStatus);
    }
    // Decorate runs even without a child, so ReturnSuccess with none answers Success.
    const Status status = Decorate(childStatus);
    if (status != Status::Running) {
        started_ = false;
        OnEnd();
    }
    return status;
}

Status Inverter::Decorate(Status childStatus) {
    if (childStatus == Status::Success) return Status::Failure;
    if (childStatus == Status::Failure) return Status::Success;
    // Inactive passes through too, as when there is no child.
    return childStatus;
}

Status ReturnSuccess::Decorate(Status childStatus) {
    return childStatus == Status::Running ? childStatus : Status::Success;
}

Status ReturnFailure::Decorate(Status childStatus) {
    return childStatus == Status::Running ? childStatus : Status::Failure;
}

}  // namespace pk::bt
