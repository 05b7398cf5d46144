#pragma once
// One tree built from its file: the task objects and the shared variables. Nothing ticks it but
// its owner; a tick runs synchronously from the root and returns the root's status.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/behavior_tree/SharedVariable.h"
#include "platform/behavior_tree/Task.h"
#include "platform/behavior_tree/TaskRegistry.h"
#include "platform/behavior_tree/TreeAsset.h"

namespace pk::bt {

class BehaviorTree {
  public:
    // Nullptr with `error` set when the file names an unknown task or variable type, a field is
    // wrong or unknown, or a sub-tree is missing or refers to itself.
    static std::unique_ptr<BehaviorTree> Build(const TreeAsset& asset, const TaskRegistry& registry,
                                               std::string* error);

    Status Tick();
    const std::string& AssetName() const { return assetName_; }
    Status LastStatus() const { return lastStatus_; }
    std::size_t TaskCount() const { return taskCount_; }

    SharedVariable* Variable(std::string_view name) const;
    template <class V>
    V* GetVariable(std::string_view name) const {
        return dynamic_cast<V*>(Variable(name));
    }
    // Copies `value` into the variable of that name; false (and nothing set) when there is no such
    // variable or its type differs.
    bool SetVariable(std::string_view name, const SharedVariable& value);
    std::vector<std::string> VariableNames() const;

    Task& Root() const { return *root_; }

  private:
    BehaviorTree() = default;
    struct Builder;

    std::string assetName_;
    std::unique_ptr<Task> root_;
    std::vector<std::pair<std::string, std::unique_ptr<SharedVariable>>> variables_;
    Status lastStatus_ = Status::Inactive;
    std::size_t taskCount_ = 0;
};

}  // namespace pk::bt
