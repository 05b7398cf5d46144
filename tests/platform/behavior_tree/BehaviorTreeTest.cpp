/*
 * Builds behavior trees from JSON text and checks the order in which their tasks run. The fixture
 * registers two task types that write each hook call into a shared journal, and a test ticks the
 * tree and compares the journal with the expected order. Other tests cover typed variables, named
 * sub-trees and the reasons given for refused files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behavior_tree/BehaviorTree.h"
#include "platform/behavior_tree/Decorator.h"
#include "platform/behavior_tree/FieldReader.h"

namespace pk::bt {
namespace {

// Tasks are made by the registry while a tree is built, so a test holds no pointer to them and
// they report here instead. The fixture empties it for each test; a test that ticks twice clears
// it in between to see the later entries alone.
std::vector<std::string> journal;

// Answers `answer` (a field of the file), writing its hooks into the journal.
class Probe : public Action {
  public:
    void OnStart() override { journal.push_back(label + ".start"); }
    Status OnUpdate() override {
        journal.push_back(label + ".update");
        // Uses up one tick per update: with runningTicks at 1 the first update answers Running and
        // the second gives the real answer. The field itself is counted down, so a later run of
        // the same task would not wait again.
        if (runningTicks > 0) {
            --runningTicks;
            return Status::Running;
        }
        return answer ? Status::Success : Status::Failure;
    }
    void OnEnd() override { journal.push_back(label + ".end"); }
    // A field that is left out keeps its default, which is why an unnamed probe writes
    // "probe.start". A name that is not read here is refused as unknown when the tree is built, so
    // a new field needs its line here.
    void ReadFields(FieldReader& r) override {
        r.Bool("answer", answer);
        r.Int("runningTicks", runningTicks);
        r.Text("label", label);
    }
    bool answer = true;
    int runningTicks = 0;
    std::string label = "probe";
};

class Watcher : public Decorator {
  public:
    bool CanExecute() override {
        journal.push_back("may-run");
        return allow;
    }
    void OnChildExecuted(Status s) override { journal.push_back(std::string("child ") + StatusName(s)); }
    Status Decorate(Status s) override {
        journal.push_back(std::string("decorate ") + StatusName(s));
        return s;
    }
    void ReadFields(FieldReader& r) override { r.Bool("allow", allow); }
    bool allow = true;
};

class BehaviorTreeTest : public ::testing::Test {
  protected:
    BehaviorTreeTest() {
        journal.clear();
        registry.RegisterTask<Probe>("Probe");
        registry.RegisterTask<Watcher>("Watcher");
        registry.RegisterVariable<Shared<int>>("SharedInt");
    }
    // Parsing and building can each fail, and both leave their reason in the same string. The
    // result is null in either case, so test it before ticking.
    std::unique_ptr<BehaviorTree> Build(const std::string& text, std::string* error = nullptr) {
        std::string why;
        auto asset = TreeAsset::Parse(text, &why);
        if (!asset) {
            if (error) *error = why;
            return nullptr;
        }
        auto tree = BehaviorTree::Build(*asset, registry, &why);
        if (error) *error = why;
        return tree;
    }
    TaskRegistry registry;
};

TEST_F(BehaviorTreeTest, SequenceStopsAtAFailureAndSelectorAtASuccess) {
    auto tree = Build(R"({"root": {"task": "Selector", "children": [
        {"task": "Sequence", "children": [
            {"task": "Probe", "label": "a"}, {"task": "Probe", "label": "b", "answer": false},
            {"task": "Probe", "label": "never"}]},
        {"task": "Probe", "label": "c"},
        {"task": "Probe", "label": "never"}]}})");
    ASSERT_TRUE(tree);
    // b fails, which ends the sequence before its third child. The selector then tries c, whose
    // success ends it before its own third child, all within one tick.
    EXPECT_EQ(tree->Tick(), Status::Success);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.update", "a.end", "b.start", "b.update",
                                                 "b.end", "c.start", "c.update", "c.end"}));
}

TEST_F(BehaviorTreeTest, DecoratorHooksComeInOrderAndInverterSwaps) {
    auto tree = Build(R"({"root": {"task": "Inverter", "child":
        {"task": "Watcher", "child": {"task": "Probe", "answer": false}}}})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Tick(), Status::Success);
    EXPECT_EQ(journal, (std::vector<std::string>{"may-run", "probe.start", "probe.update", "probe.end",
                                                 "child Failure", "decorate Failure"}));
    journal.clear();
    auto closed = Build(R"({"root": {"task": "Watcher", "allow": false, "child": {"task": "Probe"}}})");
    // With the child barred, no child hook is called, but Decorate still runs and is given
    // Inactive, which becomes the answer of the whole tree.
    EXPECT_EQ(closed->Tick(), Status::Inactive);
    EXPECT_EQ(journal, (std::vector<std::string>{"may-run", "decorate Inactive"}));
}

TEST_F(BehaviorTreeTest, ARunningTaskResumesAtTheNextTickWithoutANewStart) {
    auto tree = Build(R"({"root": {"task": "Sequence", "children": [
        {"task": "Probe", "label": "a"}, {"task": "Probe", "label": "slow", "runningTicks": 1}]}})");
    EXPECT_EQ(tree->Tick(), Status::Running);
    // Drops the entries of the first tick, in which a finished and slow started. What is left
    // shows that a does not run again and slow gets no second start.
    journal.clear();
    EXPECT_EQ(tree->Tick(), Status::Success);
    EXPECT_EQ(journal, (std::vector<std::string>{"slow.update", "slow.end"}));
}

TEST_F(BehaviorTreeTest, VariablesAreTypedAndFoundByName) {
    auto tree = Build(R"({"variables": {"Count": "SharedInt"}, "root": {"task": "Probe"}})");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->SetVariable("Count", Shared<int>(7)));
    EXPECT_EQ(tree->GetVariable<Shared<int>>("Count")->value, 7);
    // The type is part of the match: the name exists, yet a float is refused for it, and asking
    // for it as a float gives null.
    EXPECT_FALSE(tree->SetVariable("Count", Shared<float>(1.0f))) << "another type";
    EXPECT_FALSE(tree->SetVariable("Missing", Shared<int>(1)));
    EXPECT_EQ(tree->GetVariable<Shared<float>>("Count"), nullptr);
}

TEST_F(BehaviorTreeTest, NamedSubTreesAreBuiltInPlace) {
    auto tree =
        Build(R"({"root": {"task": "Sequence", "children": [{"subtree": "Twice"}, {"subtree": "Twice"}]},
        "subtrees": {"Twice": {"task": "Sequence", "children": [{"task": "Probe"}, {"task": "Probe"}]}}})");
    ASSERT_TRUE(tree);
    // Each use gets tasks of its own: the outer sequence and twice a sequence with two probes make
    // 1 + 2 * 3 = 7. The four probes write three entries each, which gives the 12 below.
    EXPECT_EQ(tree->TaskCount(), 7u);
    tree->Tick();
    EXPECT_EQ(journal.size(), 12u);
}

TEST_F(BehaviorTreeTest, BrokenFilesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text breaks one rule and is paired with a part of the message, so the words around that
    // part may change. The Loop case has to be caught while building, since putting a sub-tree
    // into itself would never come to an end.
    const Case cases[] = {
        {R"({"root": {"task": "Nope"}})", "unknown task 'Nope'"},
        {R"({"root": {"task": "Probe", "anser": true}})", "unknown field 'anser'"},
        {R"({"root": {"task": "Probe", "answer": 3}})", "field 'answer'"},
        {R"({"root": {"subtree": "Gone"}})", "no sub-tree 'Gone'"},
        {R"({"root": {"subtree": "Loop"}, "subtrees": {"Loop": {"task": "Inverter", "child": {"subtree": "Loop"}}}})",
         "contains itself"},
        {R"({"root": {"task": "Inverter", "children": [{"task": "Probe"}, {"task": "Probe"}]}})",
         "2 children"},
        {R"({"root": {"task": "Probe", "child": {"task": "Probe"}}})", "no children"},
        {R"({"variables": {"X": "SharedNothing"}, "root": {"task": "Probe"}})", "unknown type"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Build(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace pk::bt
