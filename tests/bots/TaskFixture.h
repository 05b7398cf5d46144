#pragma once
// Runs one task (or a small tree) of the bots' registry for the seat on turn.

#include <string>

#include "bots/AIManager.h"
#include "bots/BaseTasks.h"
#include "support/MatchFixture.h"

namespace pk::test {

class TaskFixture : public MatchFixture {
  protected:
    // Builds a tree whose root is `task` (a JSON object) and ticks it once.
    bt::Status Run(const std::string& task) {
        tree = Build(task);
        return tree ? tree->Tick() : bt::Status::Inactive;
    }
    std::unique_ptr<bt::BehaviorTree> Build(const std::string& task) {
        const std::string text = R"({"variables": {"PlayerType": "SharedPlayer", "SpiedCards": "SharedCards",
            "SpiedSuits": "SharedSuits"}, "root": )" +
                                 task + "}";
        std::string error;
        auto asset = bt::TreeAsset::Parse(text, &error);
        EXPECT_TRUE(asset) << error;
        if (!asset) return nullptr;
        auto built = bt::BehaviorTree::Build(*asset, AIManager::Registry(), &error);
        EXPECT_TRUE(built) << error;
        return built;
    }
    std::string Spied() {
        std::string text;
        for (const CardPtr& c : tree->GetVariable<SharedCards>("SpiedCards")->value)
            text += (text.empty() ? "" : " ") + (c ? Name(*c) : std::string("-"));
        return text;
    }

    std::unique_ptr<bt::BehaviorTree> tree;
};

}  // namespace pk::test
