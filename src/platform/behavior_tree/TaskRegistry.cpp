/*
 * Fills the registry with the built-in composites and decorators, and makes a new object per
 * request by calling the factory stored under the name.
 */
#include "platform/behavior_tree/TaskRegistry.h"

#include "platform/behavior_tree/Decorator.h"

namespace pk::bt {

TaskRegistry::TaskRegistry() {
    RegisterTask<Sequence>("Sequence");
    RegisterTask<Selector>("Selector");
    RegisterTask<Inverter>("Inverter");
    RegisterTask<ReturnSuccess>("ReturnSuccess");
    RegisterTask<ReturnFailure>("ReturnFailure");
}

std::unique_ptr<Task> TaskRegistry::MakeTask(std::string_view name) const {
    auto it = tasks_.find(name);
    // An unregistered name gives null, which the caller has to check.
    return it == tasks_.end() ? nullptr : it->second();
}

std::unique_ptr<SharedVariable> TaskRegistry::MakeVariable(std::string_view name) const {
    auto it = variables_.find(name);
    return it == variables_.end() ? nullptr : it->second();
}

}  // namespace pk::bt
