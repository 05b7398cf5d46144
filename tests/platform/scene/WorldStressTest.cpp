// Random hierarchies under random changes, with hooks that change the hierarchy themselves; after
// every frame the activation flags, the active list and the node count must agree.
#include <random>
#include <vector>

#include "SceneFixture.h"
#include "platform/scene/Node.h"

namespace pk {
namespace {

// The hooks are called by the world and take no generator, so they reach the test's engine through
// this pointer. It must be set before the first Roll().
std::mt19937* rng = nullptr;
// Gives 0 to n - 1 with equal chance, so Roll(8) == 0 holds one time in eight. n must be at least
// 1.
int Roll(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(*rng);
}

// Does something disruptive to its own node now and then.
class Meddler : public Cloneable<Meddler> {
  protected:
    void OnCreate() override {
        // The new child runs this hook too and may bear another, but the chain dies out: on
        // average it adds 1/8 + 1/64 + ..., or 1/7 of a node.
        if (Roll(8) == 0) GetNode().AddChild("born").AddComponent<Meddler>();
    }
    void OnActivate() override {
        // The index may lie past the last sibling, which is part of what is tried.
        if (Roll(10) == 0) GetNode().SetSiblingIndex(Roll(3));
    }
    void OnFrame() override {
        // Four of the forty values do something, so a component is left alone in nine frames out
        // of ten.
        const int roll = Roll(40);
        if (roll == 0)
            GetNode().Destroy();
        else if (roll == 1)
            Destroy();
        else if (roll == 2 && GetNode().Parent())
            GetNode().SetParent(nullptr, Roll(2) == 0);
        else if (roll == 3)
            SetEnabled(false);
    }
    void OnRemove() override {
        // Changes the parent's activation while this component is being removed, which may be in
        // the middle of the parent's own teardown.
        if (Roll(6) == 0 && GetNode().Parent()) GetNode().Parent()->SetActive(Roll(2) == 0);
    }
};

class WorldStressTest : public test::SceneTest {
  protected:
    void Collect(Node& node, std::vector<Node*>& out) {
        out.push_back(&node);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), out);
    }
    // Walks down from the roots of all scenes, parents before children. The raw pointers hold only
    // until the hierarchy next changes.
    std::vector<Node*> AllNodes() {
        std::vector<Node*> out;
        World& world = World::Instance();
        for (std::size_t s = 0; s < world.SceneCount(); ++s)
            for (std::size_t r = 0; r < world.SceneAt(s).RootCount(); ++r)
                Collect(world.SceneAt(s).Root(r), out);
        return out;
    }
    void CheckInvariants() {
        const auto nodes = AllNodes();
        // A node that was lost from the tree but still counted, or freed but still linked, makes
        // these two numbers differ.
        ASSERT_EQ(nodes.size(), World::Instance().NodeCount());
        std::size_t active = 0;
        for (Node* n : nodes) {
            // A root has no parent to switch it off, so only its own flag counts.
            const bool parentActive = n->Parent() ? n->Parent()->ActiveInHierarchy() : true;
            ASSERT_EQ(n->ActiveInHierarchy(), parentActive && n->ActiveSelf()) << n->Path();
            ASSERT_FALSE(n->IsDestroying()) << n->Path();
            for (std::size_t i = 0; i < n->ComponentCount(); ++i)
                if (n->ComponentAt(i).IsActiveAndEnabled()) ++active;
        }
        ASSERT_EQ(active, World::Instance().ActiveComponentCount());
    }
};

TEST_F(WorldStressTest, RandomChangesKeepTheWorldConsistent) {
    // The fixed seed lets a failing run be repeated with the same engine output.
    std::mt19937 engine(20261229);
    rng = &engine;
    std::vector<Weak<Node>> handles;
    for (int step = 0; step < 3000; ++step) {
        // Nodes die through the hooks as well as through the steps below, so dead handles are
        // dropped before one is picked.
        std::erase_if(handles, [](const Weak<Node>& h) { return !h; });
        Node* pick = handles.empty()
                         ? nullptr
                         : handles[static_cast<std::size_t>(Roll(static_cast<int>(handles.size())))].Get();
        // With no live handle there is nothing to change, so the step adds a root.
        switch (pick ? Roll(9) : 0) {
            case 0:
                handles.emplace_back(&scene->AddRoot("root"));
                break;
            case 1: {
                Node& child = pick->AddChild("child");
                child.AddComponent<Meddler>();
                handles.emplace_back(&child);
                break;
            }
            case 2:
                pick->SetActive(!pick->ActiveSelf());
                break;
            case 3:
                pick->Destroy();
                break;
            case 4: {
                Node* other = handles[static_cast<std::size_t>(Roll(static_cast<int>(handles.size())))].Get();
                // Moving a node below its own descendant would close a loop in the tree, so such a
                // target is skipped.
                if (other && !other->IsChildOf(*pick)) pick->SetParent(other, Roll(2) == 0);
                break;
            }
            case 5:
                handles.emplace_back(&scene->AddRoot(pick->Clone()));
                break;
            case 6:
                if (auto* m = pick->GetComponent<Meddler>()) m->SetEnabled(!m->Enabled());
                break;
            case 7:
                pick->SetSiblingIndex(Roll(4));
                break;
            case 8:
                Frame();
                CheckInvariants();
                break;
        }
        // An ASSERT inside CheckInvariants() leaves only that helper, so the loop has to look for
        // the failure itself.
        if (HasFatalFailure()) return;
    }
    Frame();
    CheckInvariants();
    // Cleared while the engine is still set, because removal hooks may roll.
    World::Instance().Clear();
    EXPECT_EQ(World::Instance().NodeCount(), 0u);
    EXPECT_EQ(World::Instance().ActiveComponentCount(), 0u);
    rng = nullptr;
}

}  // namespace
}  // namespace pk
