#pragma once
// Runs another tree file as a sub-tree on a pooled host, handing it the values of the named
// variables of the owner tree; the task's status is the sub-tree's.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/behavior_tree/BehaviorTree.h"
#include "platform/behavior_tree/Task.h"

namespace pk {

class ActHost {
  public:
    // Builds the tree when the file differs from the last one run here, sets the arguments, ticks
    // once; false when the tree cannot be built.
    bool ExecuteBehavior(
        const bt::TreeAsset& behavior,
        const std::vector<std::pair<std::string, std::unique_ptr<bt::SharedVariable>>>& args);
    bt::BehaviorTree* tree() const { return tree_.get(); }

  private:
    std::unique_ptr<bt::BehaviorTree> tree_;
};

class BehaviorPool {
  public:
    static BehaviorPool& Instance();
    ActHost* Spawn();
    // A host that is gone (nullptr) is not taken back.
    void Release(ActHost* host);
    std::size_t IdleCount() const { return activeMonos_.size(); }

  private:
    std::vector<std::unique_ptr<ActHost>> hosts_;
    std::vector<ActHost*> activeMonos_;
};

class SubBehaviorExecutor : public bt::Action {
  public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override;
    void ReadFields(bt::FieldReader& r) override;

    std::string subBehavior;
    std::vector<std::string> passArgs;
    ActHost* act = nullptr;

  private:
    bool ran_ = false;
};

}  // namespace pk
