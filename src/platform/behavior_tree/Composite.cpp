/*
 * Ticks children in order within one call; current_ keeps a running child's place for the next
 * tick.
 */
#include "platform/behavior_tree/Composite.h"

namespace pk::bt {

Status Composite::Execute() {
    if (!started_) {
        started_ = true;
        current_ = 0;
        OnStart();
    }
    // Stands when there are no children: Success for a Sequence.
    Status result = Exhausted();
    while (current_ < children_.size()) {
        const Status status = children_[current_]->Execute();
        if (status == Status::Running) return Status::Running;
        if (EndsOn(status)) {
            result = status;
            break;
        }
        ++current_;
    }
    started_ = false;
    current_ = 0;
    OnEnd();
    return result;
}

}  // namespace pk::bt
