#pragma once
// A task of a behaviour tree. A tick reaches a task and executes it: the start hook, then the update
// hook, and when the update reports Success or Failure the end hook. A task that reports Running
// is updated again at the next tick without a new start.

#include <string>

namespace pk::bt {

enum class Status { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

const char* StatusName(Status status);

class BehaviorTree;
class FieldReader;

class Task {
  public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    virtual void OnStart() {}
    virtual Status OnUpdate() { return Status::Success; }
    virtual void OnEnd() {}

    // Reads the fields that the tree file sets; fields it leaves out keep the code defaults.
    virtual void ReadFields(FieldReader&) {}

    // Runs the task's part of a tick and answers its status.
    virtual Status Execute();

    BehaviorTree& Owner() const { return *owner_; }
    const std::string& ClassName() const { return className_; }
    bool Started() const { return started_; }

  private:
    friend class BehaviorTree;
    BehaviorTree* owner_ = nullptr;
    std::string className_;

  protected:
    bool started_ = false;
};

// Base of leaf tasks: actions and conditions.
class Action : public Task {};

}  // namespace pk::bt
