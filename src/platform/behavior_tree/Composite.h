#pragma once
// Tasks with children. A sequence runs its children in order until one fails; a selector until one
// succeeds. Both resume a running child at the next tick.

#include <memory>
#include <vector>

#include "platform/behavior_tree/Task.h"

namespace pk::bt {

class ParentTask : public Task {
  public:
    void AddChild(std::unique_ptr<Task> child) { children_.push_back(std::move(child)); }
    std::size_t ChildCount() const { return children_.size(); }
    Task& Child(std::size_t index) const { return *children_[index]; }
    virtual std::size_t MaxChildren() const = 0;

  protected:
    std::vector<std::unique_ptr<Task>> children_;
};

class Composite : public ParentTask {
  public:
    std::size_t MaxChildren() const override { return ~std::size_t{0}; }
    Status Execute() override;

  protected:
    // Whether the composite ends with `status` from a child; otherwise it goes on with the next.
    virtual bool EndsOn(Status status) const = 0;
    // The answer when every child ran without ending the composite.
    virtual Status Exhausted() const = 0;

  private:
    std::size_t current_ = 0;
};

class Sequence : public Composite {
  protected:
    bool EndsOn(Status status) const override { return status == Status::Failure; }
    Status Exhausted() const override { return Status::Success; }
};

class Selector : public Composite {
  protected:
    bool EndsOn(Status status) const override { return status == Status::Success; }
    Status Exhausted() const override { return Status::Failure; }
};

}  // namespace pk::bt
