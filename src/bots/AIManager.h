#pragma once
// The owner of the card-play tree. Nothing ticks the tree on its own: Step sets "PlayerType" to the
// deciding seat and ticks it once, synchronously; during the tick the leaf hands its card back
// through AIResult, which passes it to Step's callback before Step returns.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/Card.h"
#include "platform/behavior_tree/BehaviorTree.h"

namespace pk {

class AIManager {
  public:
    using Result = std::function<void(const CardPtr&)>;

    AIManager();
    ~AIManager();
    AIManager(const AIManager&) = delete;
    AIManager& operator=(const AIManager&) = delete;
    static AIManager* Instance() { return instance_; }

    // The task classes and variable types of the bots' trees.
    static const bt::TaskRegistry& Registry();

    // Reads every tree file of the folder (the "solo" tree among them); false when one is broken.
    bool LoadTrees(const std::string& folder, std::string* error);
    bool AddTree(bt::TreeAsset asset, std::string* error);
    const bt::TreeAsset* FindTree(const std::string& name) const;

    // Builds the "solo" tree afresh for a new match.
    bool UpdateGameMode();
    void Step(Player player, Result onComplete);
    void AIResult(const CardPtr& toPlay);

    bt::BehaviorTree* Tree() const { return aiTree_.get(); }

  private:
    static inline AIManager* instance_ = nullptr;
    std::map<std::string, bt::TreeAsset> trees_;
    std::unique_ptr<bt::BehaviorTree> aiTree_;
    Result aiComplete_;
};

}  // namespace pk
