/*
 * Checks a task that runs another named tree as one step of its own tree. The fixture registers
 * the named tree with an AIManager, Run builds and ticks the calling tree, and the outcome is read
 * from the player's available cards and from the shared BehaviorPool.
 */
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "bots/SubBehaviorExecutor.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

class SubBehaviorExecutorTest : public test::TaskFixture {
  protected:
    void Add(const std::string& text) {
        std::string error;
        auto asset = bt::TreeAsset::Parse(text, &error);
        ASSERT_TRUE(asset && manager.AddTree(*asset, &error)) << error;
    }
    AIManager manager;
};

TEST_F(SubBehaviorExecutorTest, ASubTreeRunsOnAPooledHostWithThePassedValues) {
    // The sub-tree keeps hearts below the spied card it is handed.
    Add(R"({"name": "below", "variables": {"SpiedCards": "SharedCards"},
        "root": {"task": "LessThanSpied", "child": {"task": "ReturnSuccess", "child": {"task": "LegalSuit"}}}})");
    Hand(Player::Player, {"h3", "h9", "hK"});
    Turn(Player::Player);
    Lead(Player::Player);
    Hand(Player::Opponent2, {"hQ"});
    // The pool is one instance for the whole program, so the test compares with the count it finds
    // here instead of with a fixed number.
    const std::size_t idleBefore = BehaviorPool::Instance().IdleCount();
    const std::string spyThenSub = R"({"task": "Sequence", "children": [
        {"task": "SpyMaxCard", "spyType": "Partner"},
        {"task": "SubBehaviorExecutor", "subBehavior": "below", "passArgs": ["SpiedCards", "NotThere"]}]})";
    EXPECT_EQ(Run(spyThenSub), bt::Status::Success);
    // Opponent2's hQ is the spied card, so h3 and h9 stay and hK drops out. NotThere names no
    // variable of the calling tree, and passing it does not fail the task.
    EXPECT_EQ(Available(Player::Player), "h3 h9");
    EXPECT_EQ(BehaviorPool::Instance().IdleCount(), idleBefore + 1) << "the host went back to the pool";
    Hand(Player::Player, {"h3", "h9", "hK"});
    EXPECT_EQ(Run(spyThenSub), bt::Status::Success);
    EXPECT_EQ(BehaviorPool::Instance().IdleCount(), idleBefore + 1) << "the same host was used again";
}

TEST_F(SubBehaviorExecutorTest, AnUnknownSubTreeFails) {
    test::ExpectErrors(1);
    EXPECT_EQ(Run(R"({"task": "SubBehaviorExecutor", "subBehavior": "missing"})"), bt::Status::Failure);
}

}  // namespace
}  // namespace pk
