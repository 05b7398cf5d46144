#pragma once
// Task classes and variable types by the names the tree files use.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/behavior_tree/SharedVariable.h"
#include "platform/behavior_tree/Task.h"

namespace pk::bt {

class TaskRegistry {
  public:
    using TaskFactory = std::function<std::unique_ptr<Task>()>;
    using VariableFactory = std::function<std::unique_ptr<SharedVariable>()>;

    // With the runtime's own composites and decorators already registered.
    TaskRegistry();

    template <class T>
    void RegisterTask(std::string name) {
        tasks_[std::move(name)] = [] { return std::make_unique<T>(); };
    }
    template <class T>
    void RegisterVariable(std::string name) {
        variables_[std::move(name)] = [] { return std::make_unique<T>(); };
    }

    std::unique_ptr<Task> MakeTask(std::string_view name) const;
    std::unique_ptr<SharedVariable> MakeVariable(std::string_view name) const;
    bool HasTask(std::string_view name) const { return tasks_.find(name) != tasks_.end(); }

  private:
    std::map<std::string, TaskFactory, std::less<>> tasks_;
    std::map<std::string, VariableFactory, std::less<>> variables_;
};

}  // namespace pk::bt
