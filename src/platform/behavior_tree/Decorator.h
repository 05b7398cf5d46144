#pragma once
// A task with one child. Before the child runs the decorator is asked whether it may run; it is told
// the child's status, and its own status is what Decorate makes of it. A decorator that may not run
// its child decorates Inactive.

#include "platform/behavior_tree/Composite.h"

namespace pk::bt {

class Decorator : public ParentTask {
  public:
    std::size_t MaxChildren() const override { return 1; }
    Status Execute() override;

    virtual bool CanExecute() { return true; }
    virtual Status Decorate(Status childStatus) { return childStatus; }
    virtual void OnChildExecuted(Status) {}
};

// Success and Failure swapped; Running stays.
class Inverter : public Decorator {
  public:
    Status Decorate(Status childStatus) override;
};

// Success whatever the child answered (Running stays).
class ReturnSuccess : public Decorator {
  public:
    Status Decorate(Status childStatus) override;
};

// Failure whatever the child answered (Running stays).
class ReturnFailure : public Decorator {
  public:
    Status Decorate(Status childStatus) override;
};

}  // namespace pk::bt
