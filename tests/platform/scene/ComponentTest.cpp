/*
 * Checks the component life cycle and the World's frame passes. Test components write a line to
 * the shared list calls from their hooks, a test runs Frame() or changes the tree, and Take()
 * hands over what was written and empties the list, so an expectation covers just the stretch
 * since the last Take(). Hooks run in activation order, with begin, frame and late as separate
 * passes, and destruction is put off to the end of the frame. Further tests cover hooks that sleep
 * until something changes, scenes, app events, and cloning with its remapped references.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Node.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

// A global outlives each test, and hooks that run while an earlier test's scene is taken down can
// write here too, so SetUp() clears it.
std::vector<std::string> calls;

class Probe : public Cloneable<Probe> {
  public:
    explicit Probe(std::string name = "p") : tag(std::move(name)) {}
    std::string tag;
    // Let a test act from inside a hook. They are called after the hook's line is logged, so what
    // they cause comes later in the list.
    std::function<void(Probe&)> onCreate, onFrame;

  protected:
    void Log(const char* hook) { calls.push_back(tag + "." + hook); }
    void OnCreate() override {
        Log("create");
        if (onCreate) onCreate(*this);
    }
    void OnActivate() override { Log("activate"); }
    void OnBegin() override { Log("begin"); }
    void OnFrame() override {
        Log("frame");
        if (onFrame) onFrame(*this);
    }
    void OnLateFrame() override { Log("late"); }
    void OnDeactivate() override { Log("deactivate"); }
    void OnRemove() override { Log("remove"); }
};

class ComponentTest : public test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        calls.clear();
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(ComponentTest, HooksRunInTheDocumentedOrderAcrossALifetime) {
    Node& node = scene->AddRoot("a");
    Probe& probe = node.AddComponent<Probe>();
    EXPECT_EQ(Take(), (Calls{"p.create", "p.activate"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"p.begin", "p.frame", "p.late"}));
    node.SetActive(false);
    node.SetActive(true);
    Frame();
    // No second p.begin: begin comes once in a component's life, activate each time it comes back.
    EXPECT_EQ(Take(), (Calls{"p.deactivate", "p.activate", "p.frame", "p.late"}));
    probe.Destroy();
    // Destroy() only marks the component; it still takes part in the next frame, and deactivate
    // and remove follow after the late pass.
    EXPECT_EQ(Take(), Calls{});
    Frame();
    EXPECT_EQ(Take(), (Calls{"p.frame", "p.late", "p.deactivate", "p.remove"}));
    EXPECT_EQ(World::Instance().ActiveComponentCount(), 0u);
}

class Plain : public Cloneable<Plain> {};

class LateOnly : public Cloneable<LateOnly> {
  public:
    explicit LateOnly(std::string name) : tag(std::move(name)) {}
    std::string tag;

  protected:
    void OnLateFrame() override { calls.push_back(tag + ".late"); }
};

// A still screen holds hundreds of components with nothing to do each frame; only those whose class
// has frame work are called, in activation order as before.
TEST_F(ComponentTest, OnlyHooksWithWorkAreCalledEachFrameAndTheirOrderIsKept) {
    World& world = World::Instance();
    Node& node = scene->AddRoot("a");
    for (int i = 0; i < 50; ++i) node.AddComponent<Plain>();
    node.AddComponent<Probe>("first");
    node.AddComponent<LateOnly>("middle");
    node.AddComponent<Probe>("last");
    Take();
    Frame();
    EXPECT_EQ(Take(), (Calls{"first.begin", "last.begin", "first.frame", "last.frame", "first.late",
                             "middle.late", "last.late"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"first.frame", "last.frame", "first.late", "middle.late", "last.late"}));
    // Counts hooks, not components: two for each Probe and one for LateOnly. The 50 Plain ones add
    // only to the active count, 50 + 3 = 53.
    EXPECT_EQ(world.FrameHookCount(), 5u);
    EXPECT_EQ(world.ActiveComponentCount(), 53u);

    // Back from an inactive spell, or as a copy, a component keeps what its class does.
    node.SetActive(false);
    EXPECT_EQ(world.ActiveComponentCount(), 0u);
    node.SetActive(true);
    Node& copy = scene->AddRoot(node.Clone());
    // The copy's begin hooks run in this frame, so its calls are dropped and the next one is
    // measured.
    Frame();
    Take();
    Frame();
    EXPECT_EQ(world.FrameHookCount(), 10u);
    EXPECT_EQ(Take().size(), 10u);
    EXPECT_EQ(world.ActiveComponentCount(), 106u);
    copy.Destroy();
    Frame();
    EXPECT_EQ(world.ActiveComponentCount(), 53u);
    node.GetComponent<Plain>()->Destroy();
    Frame();
    EXPECT_EQ(world.ActiveComponentCount(), 52u);
}

// A global, because SleepUntilChanged() is given a plain function to read it by, which cannot
// carry state of its own.
std::uint64_t outsideRevision = 0;
std::uint64_t OutsideRevision() {
    return outsideRevision;
}

// Works in its late hook, then sleeps until something it follows changes.
class Dozer : public Cloneable<Dozer> {
  public:
    explicit Dozer(std::string name, bool outside = false) : tag(std::move(name)), followsOutside(outside) {}
    std::string tag;
    bool followsOutside;

  protected:
    void OnLateFrame() override {
        calls.push_back(tag + ".late");
        // A woken hook stays awake until it asks for sleep again, so this ends every run.
        SleepUntilChanged(followsOutside ? &OutsideRevision : nullptr);
    }
};

// Each change a sleeping hook follows wakes it for the next pass, in its place among the others, and
// a change it does not follow leaves it asleep.
TEST_F(ComponentTest, ASleepingHookWakesInItsPlaceOnEachChangeItFollows) {
    World& world = World::Instance();
    Node& root = scene->AddRoot("root");
    Node& parent = root.AddChild("parent");
    // Stretched over the root, so a resize of the root changes this node's rectangle, and the
    // sleeper's place with it.
    parent.SetAnchors({0, 0}, {1, 1});
    Node& node = parent.AddChild("node");
    Node& aside = root.AddChild("aside");
    Dozer& dozer = node.AddComponent<Dozer>("d", true);
    node.AddComponent<LateOnly>("after");
    aside.AddComponent<Probe>("graphic");  // stands in for a tint: another node's own change
    // The first frame has the begin hook and the sleeper's first run; from the second on it is
    // asleep.
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(), (Calls{"graphic.frame", "after.late", "graphic.late"}));
    const struct {
        const char* change;
        std::function<void()> make;
        bool wakes;
    } steps[] = {
        {"its node moved",
         [&] {
             node.SetAnchoredPosition({3, 0});
         },
         true},
        {"its parent resized by a layout above",
         [&] {
             root.SetSizeDelta({640, 480});
         },
         true},
        {"a grandparent turned",
         [&] {
             root.SetLocalEulerAngles({0, 0, 10});
         },
         true},
        {"another node moved",
         [&] {
             aside.SetAnchoredPosition({5, 5});
         },
         false},
        {"the structure changed", [&] { aside.AddChild("more"); }, false},
        {"the revision it follows moved", [&] { ++outsideRevision; }, true},
        {"woken by hand", [&] { dozer.Wake(); }, true},
        {"stamped twice before it woke",
         [&] {
             parent.SetSizeDelta({1, 1});
             parent.SetSizeDelta({2, 2});
         },
         true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        Frame();
        const Calls woken{"graphic.frame", "d.late", "after.late", "graphic.late"};
        const Calls asleep{"graphic.frame", "after.late", "graphic.late"};
        EXPECT_EQ(Take(), step.wakes ? woken : asleep);
        // The graphic's two hooks and the one of "after" make 3; the sleeper adds one in a frame
        // it ran in, though it has asked for sleep again by now.
        EXPECT_EQ(world.FrameHookCount(), step.wakes ? 4u : 3u);
        Frame();
        Take();
    }

    // A change made earlier in the frame is seen by the same frame's late pass.
    aside.GetComponent<Probe>()->onFrame = [&](Probe&) { node.SetAnchoredPosition({7, 0}); };
    Frame();
    EXPECT_EQ(Take(), (Calls{"graphic.frame", "d.late", "after.late", "graphic.late"}));
    aside.GetComponent<Probe>()->onFrame = nullptr;

    // Asleep while its node goes inactive, it comes back awake (last, as any component activated again);
    // destroyed while asleep, nothing of it is left behind.
    Frame();
    node.SetActive(false);
    Frame();
    node.SetActive(true);
    Frame();
    // Three frames in a row: asleep, inactive, and back. Deactivation took both components of the
    // node out of the order, so they return behind the graphic.
    EXPECT_EQ(Take(), (Calls{"graphic.frame", "after.late", "graphic.late", "graphic.frame", "graphic.late",
                             "graphic.frame", "graphic.late", "d.late", "after.late"}));
    dozer.Destroy();
    Frame();
    // Either change would have woken the sleeper; now the count stays at the 3 hooks that are
    // left.
    ++outsideRevision;
    node.SetAnchoredPosition({9, 0});
    Frame();
    Take();
    EXPECT_EQ(world.FrameHookCount(), 3u);
    EXPECT_EQ(world.ActiveComponentCount(), 2u);
}

// Counts its frames by its number; asked to, it falls asleep after its next one until woken.
class Napper : public Cloneable<Napper> {
  public:
    explicit Napper(int number) : index(number) {}
    int index;
    bool doze = false;
    std::function<void()> then;

  protected:
    void OnFrame() override {
        calls.push_back(std::to_string(index));
        if (then) then();
        // The flag is used up by the one sleep, so once woken it runs in each pass until asked
        // again; Dozer instead sleeps after every run.
        if (std::exchange(doze, false)) SleepUntilChanged();
    }
};

// Hundreds of places, most of them asleep or gone, as on a still screen: a pass calls the awake hooks
// in activation order across the whole list, each as it stands when the pass reaches it, and again
// once the list has been packed.
TEST_F(ComponentTest, APassCallsTheAwakeHooksInOrderAsTheyStandWhenItReachesThem) {
    Node& root = scene->AddRoot("root");
    std::vector<Napper*> nappers;
    for (int i = 0; i < 256; ++i) nappers.push_back(&root.AddChild("n").AddComponent<Napper>(i));
    std::vector<int> awake;
    for (int i = 0; i < 256; ++i)
        if (i % 3 == 0) awake.push_back(i);
    auto named = [](const std::vector<int>& numbers) {
        Calls out;
        for (int i : numbers) out.push_back(std::to_string(i));
        return out;
    };
    auto wake = [&](int i) {
        nappers[static_cast<std::size_t>(i)]->Wake();
        // Keeps the expected list in order. The search needs a list that is sorted already, and i
        // must not be in it yet.
        awake.insert(std::upper_bound(awake.begin(), awake.end(), i), i);
    };
    Frame();
    Take();
    // They still run in this frame and fall asleep within it, so 256 calls come first, and after
    // that the 86 multiples of 3 alone.
    for (Napper* n : nappers) n->doze = n->index % 3 != 0;
    Frame();
    EXPECT_EQ(Take().size(), 256u);
    Frame();
    EXPECT_EQ(Take(), named(awake));
    EXPECT_EQ(World::Instance().FrameHookCount(), awake.size());

    // Woken by hand on either side of where the list's words meet, each runs in its place.
    for (int i : {1, 62, 64, 127, 128, 191, 253, 254}) wake(i);
    Frame();
    EXPECT_EQ(Take(), named(awake));

    // In the middle of a pass: a hook wakes two ahead of it (both run in this pass), one disables a
    // component ahead (left out at once) and a later one wakes one behind it (from the next pass).
    nappers[0]->then = [&] {
        nappers[130]->Wake();
        nappers[65]->Wake();
    };
    nappers[3]->then = [&] { nappers[66]->SetEnabled(false); };
    nappers[150]->then = [&] { nappers[100]->Wake(); };
    // From here two lists differ: seen is this pass, with 65 and 130 and without 66; awake is what
    // later passes call, which has 100 as well.
    std::vector<int> seen = awake;
    for (int i : {65, 130}) seen.insert(std::upper_bound(seen.begin(), seen.end(), i), i);
    std::erase(seen, 66);
    Frame();
    EXPECT_EQ(Take(), named(seen));
    // Otherwise number 3 would disable 66 again in the pass that follows its return.
    for (Napper* n : nappers) n->then = nullptr;
    for (int i : {65, 100, 130}) awake.insert(std::upper_bound(awake.begin(), awake.end(), i), i);
    std::erase(awake, 66);
    Frame();
    EXPECT_EQ(Take(), named(awake));

    // Enabled again, a component comes back last, in a place past the list's last word.
    nappers[66]->SetEnabled(true);
    // awake is no longer sorted from here on: 66 stands behind 255.
    awake.push_back(66);
    Frame();
    EXPECT_EQ(Take(), named(awake));

    // Most of the list destroyed: it is packed, and those left run as before from their new places,
    // asleep or awake, and wake in them.
    for (int i = 0; i < 200; ++i)
        if (i != 2 && i != 66) nappers[static_cast<std::size_t>(i)]->GetNode().Destroy();
    // The destroyed ones still run in this frame, so its calls are thrown away.
    Frame();
    std::erase_if(awake, [](int i) { return i < 200 && i != 66; });
    Take();
    Frame();
    EXPECT_EQ(Take(), named(awake));
    // 66 is taken off the end while wake() inserts, since its search needs a sorted list, and is
    // put back after.
    awake.pop_back();
    wake(2);
    wake(230);
    awake.push_back(66);
    Frame();
    EXPECT_EQ(Take(), named(awake));
    // 200 to 255 are 56, and 2 and 66 make 58.
    EXPECT_EQ(World::Instance().ActiveComponentCount(), 58u);
}

// Follows its node's rectangle: sleeps until reshaped, and says what size it saw when it woke.
class Shaper : public Cloneable<Shaper> {
  public:
    Vec2 seen{0, 0};

  protected:
    void OnLateFrame() override {
        calls.push_back("shaper.late");
        seen = GetNode().Size();
        SleepUntilReshaped();
    }
};

// A move, turn or scale of the node or above stamps the nodes below for the picture but wakes no
// hook that follows rectangles; every change of a rectangle above still reaches it, also one that
// comes after a move whose nodes nobody read.
TEST_F(ComponentTest, AHookThatFollowsRectanglesSleepsThroughMovesAndWakesForEachResize) {
    Node& root = scene->AddRoot("root");
    root.SetSizeDelta({400, 300});
    Node& parent = root.AddChild("parent");
    parent.SetAnchors({0, 0}, {1, 1});
    parent.SetSizeDelta({0, 0});
    Node& node = parent.AddChild("node");
    node.SetAnchors({0, 0}, {1, 1});
    node.SetSizeDelta({0, 0});
    Shaper& shaper = node.AddComponent<Shaper>();
    Frame();
    Frame();
    Take();
    // The steps build on each other. Zero size deltas under full anchors make all three rectangles
    // 400 x 300 at first; later, half of a width of 640 gives 320, half of 800 gives 400, and a
    // delta of -100 leaves 300.
    const struct {
        const char* change;
        std::function<void()> make;
        bool wakes;
        Vec2 size;
    } steps[] = {
        {"its node moved",
         [&] {
             node.SetAnchoredPosition({3, 0});
         },
         false,
         {400, 300}},
        {"its node placed",
         [&] {
             node.SetLocalPosition({5, 6, 1});
         },
         false,
         {400, 300}},
        {"its node scaled", [&] { node.SetLocalScale(1.1f); }, false, {400, 300}},
        {"a grandparent turned",
         [&] {
             root.SetLocalEulerAngles({0, 0, 10});
         },
         false,
         {400, 300}},
        {"a grandparent resized",
         [&] {
             root.SetSizeDelta({640, 480});
         },
         true,
         {640, 480}},
        {"its parent's anchors moved",
         [&] {
             parent.SetAnchors({0, 0}, {0.5f, 1});
         },
         true,
         {320, 480}},
        {"scaled, then resized above in the same frame",
         [&] {
             parent.SetLocalScale(0.9f);
             root.SetSizeDelta({800, 480});
         },
         true,
         {400, 480}},
        {"its own size",
         [&] {
             node.SetSizeDelta({-100, 0});
         },
         true,
         {300, 480}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        const std::uint64_t stamped = node.ChangedAt();
        step.make();
        EXPECT_GT(node.ChangedAt(), stamped) << "the picture would not follow";
        Frame();
        EXPECT_EQ(Take(), step.wakes ? Calls{"shaper.late"} : Calls{});
        // In a step that wakes nothing this is the size from the last run, which must still be
        // right: a stale value would mean a missed resize.
        EXPECT_EQ(shaper.seen, step.size);
        Frame();
        Take();
    }

    // Moved in one frame and nothing read since, then resized above in the next.
    root.SetLocalScale(1.2f);
    Frame();
    root.SetSizeDelta({1000, 500});
    Frame();
    EXPECT_EQ(Take(), Calls{"shaper.late"});
    EXPECT_EQ(shaper.seen, (Vec2{400, 500}));
}

TEST_F(ComponentTest, InactiveNodeDelaysCreationAndDisabledComponentIsCreatedButNotActivated) {
    Node& node = scene->AddRoot("a");
    // Has to come before the component is added: on an active node AddComponent() would run create
    // at once.
    node.SetActive(false);
    Probe& probe = node.AddComponent<Probe>();
    probe.SetEnabled(false);
    EXPECT_EQ(Take(), Calls{});
    node.SetActive(true);
    EXPECT_EQ(Take(), Calls{"p.create"});
    Frame();
    EXPECT_EQ(Take(), Calls{});
    // begin has been owed since creation and comes in the first frame in which the component is
    // active.
    probe.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Calls{"p.activate", "p.begin", "p.frame", "p.late"}));
}

TEST_F(ComponentTest, ComponentAddedDuringFrameBeginsNextFrameAndFramesRunInActivationOrder) {
    Node& node = scene->AddRoot("a");
    Probe& first = node.AddComponent<Probe>("1");
    node.AddComponent<Probe>("2");
    bool added = false;
    first.onFrame = [&](Probe& self) {
        // The hook runs in every frame; the flag lets it add just one component.
        if (!std::exchange(added, true)) self.GetNode().AddComponent<Probe>("3");
    };
    Take();
    Frame();
    // The new component gets create and activate on the spot, right after 1.frame is logged, but
    // is in neither the frame nor the late pass until it has begun.
    EXPECT_EQ(Take(), (Calls{"1.begin", "2.begin", "1.frame", "3.create", "3.activate", "2.frame", "1.late",
                             "2.late"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"3.begin", "1.frame", "2.frame", "3.frame", "1.late", "2.late", "3.late"}));
}

TEST_F(ComponentTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    Node& node = scene->AddRoot("a");
    Probe& bad = node.AddComponent<Probe>("bad");
    node.AddComponent<Probe>("good");
    bad.onFrame = [](Probe&) { throw std::runtime_error("boom"); };
    Take();
    test::ExpectErrors(1);
    Frame();
    // The exception costs "bad" only the rest of that one hook: its late hook still runs in the
    // same frame, as do the hooks of "good".
    EXPECT_EQ(Take(), (Calls{"bad.begin", "good.begin", "bad.frame", "good.frame", "bad.late", "good.late"}));
}

TEST_F(ComponentTest, NodeDestructionIsDeferredAndWeakHandlesEmptyAfterwards) {
    Node& parent = scene->AddRoot("parent");
    Node& child = parent.AddChild("child");
    child.AddComponent<Probe>("c");
    Weak<Node> weakParent(&parent), weakChild(&child);
    Weak<Probe> weakProbe(child.GetComponent<Probe>());
    Take();
    parent.Destroy();
    EXPECT_TRUE(parent.IsDestroying());
    EXPECT_TRUE(weakChild);
    EXPECT_EQ(World::Instance().NodeCount(), 2u);
    Frame();
    // The child goes with its parent, but lives through one last frame, begin included, before the
    // removal.
    EXPECT_EQ(Take(), (Calls{"c.begin", "c.frame", "c.late", "c.deactivate", "c.remove"}));
    EXPECT_FALSE(weakParent);
    EXPECT_FALSE(weakChild);
    EXPECT_FALSE(weakProbe);
    EXPECT_EQ(World::Instance().NodeCount(), 0u);
}

TEST_F(ComponentTest, ComponentThatNeverWasCreatedIsNotRemoved) {
    Node& node = scene->AddRoot("a");
    node.SetActive(false);
    node.AddComponent<Probe>();
    node.Destroy();
    Frame();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(ComponentTest, OnCreateMayDestroyItsOwnNode) {
    Node& stage = scene->AddRoot("stage");
    stage.SetActive(false);
    Probe& probe = stage.AddComponent<Probe>("s");
    // Runs in the middle of the node's own activation. As destruction waits for the end of the
    // frame, activate and a whole frame still follow before remove.
    probe.onCreate = [](Probe& self) { self.GetNode().Destroy(); };
    Weak<Node> weak(&stage);
    stage.SetActive(true);
    Frame();
    EXPECT_EQ(Take(),
              (Calls{"s.create", "s.activate", "s.begin", "s.frame", "s.late", "s.deactivate", "s.remove"}));
    EXPECT_FALSE(weak);
}

TEST_F(ComponentTest, ChildKeptAcrossScenesFromItsOnCreateDoesNotStrandItsSiblings) {
    Node& parent = scene->AddRoot("parent");
    parent.SetActive(false);
    Node& first = parent.AddChild("first");
    first.AddComponent<Probe>("1").onCreate = [](Probe& self) {
        // Takes the node out of its parent's children while the parent is still activating them;
        // the walk must go on to the second child all the same.
        World::Instance().KeepAcrossScenes(self.GetNode());
    };
    Node& second = parent.AddChild("second");
    second.AddComponent<Probe>("2");
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"1.create", "1.activate", "2.create", "2.activate"}));
    EXPECT_TRUE(second.ActiveInHierarchy());
    EXPECT_EQ(first.OwnerScene(), &World::Instance().KeptScene());
    EXPECT_EQ(first.Parent(), nullptr);
}

TEST_F(ComponentTest, ActivationChangesOnlyWhenTheValueDiffers) {
    Node& node = scene->AddRoot("a");
    Probe& probe = node.AddComponent<Probe>();
    Take();
    const auto before = World::Instance().Revision();
    node.SetActive(true);
    probe.SetEnabled(true);
    EXPECT_EQ(Take(), Calls{});
    // A set that changes nothing must not count as a change, or whatever follows the revision
    // would do its work for nothing.
    EXPECT_EQ(World::Instance().Revision(), before);
}

TEST_F(ComponentTest, ChildOfInactiveParentStaysInactiveUntilTheParentWakes) {
    Node& parent = scene->AddRoot("parent");
    Node& child = parent.AddChild("child");
    child.AddComponent<Probe>("c");
    parent.SetActive(false);
    // Flipped under an inactive parent, the child's own flag changes without a hook; it takes
    // effect with the parent's, giving a single activate. There is no create, as the child was
    // active when the component was added.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(child.ActiveInHierarchy());
    Take();
    parent.SetActive(true);
    EXPECT_EQ(Take(), Calls{"c.activate"});
}

TEST_F(ComponentTest, UnloadingASceneKeepsNodesMovedAcross) {
    World& world = World::Instance();
    Scene& level = world.CreateScene("Level");
    Node& kept = level.AddRoot("kept");
    kept.AddComponent<Probe>("k");
    level.AddRoot("gone").AddComponent<Probe>("g");
    world.KeepAcrossScenes(kept);
    Take();
    // Unloading destroys what the scene still owns, so the kept node has to be moved out before
    // this; the removal shows in the list after a frame.
    world.UnloadScene(level);
    Frame();
    auto got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "g.remove"), got.end());
    EXPECT_EQ(std::find(got.begin(), got.end(), "k.remove"), got.end());
    EXPECT_EQ(world.FindScene("Level"), nullptr);
    EXPECT_EQ(kept.OwnerScene(), &world.KeptScene());
    EXPECT_TRUE(kept.ActiveInHierarchy());
}

class AppListener : public Component {
  public:
    std::vector<std::string> heard;

  protected:
    void OnAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override { heard.push_back("quit"); }
};

TEST_F(ComponentTest, AppHooksReachEveryLiveComponentEvenDisabledOrInKeptScenes) {
    World& world = World::Instance();
    auto& plain = scene->AddRoot("plain").AddComponent<AppListener>();
    auto& disabled = scene->AddRoot("disabled").AddComponent<AppListener>();
    disabled.SetEnabled(false);
    Node& keptNode = scene->AddRoot("kept");
    auto& kept = keptNode.AddComponent<AppListener>();
    world.KeepAcrossScenes(keptNode);
    Node& dying = scene->AddRoot("dying");
    auto& doomed = dying.AddComponent<AppListener>();
    // Marked before the events are sent, so it hears none; with no Frame() in between it is not
    // freed yet, and its list can still be read.
    dying.Destroy();
    world.SendAppPause(true);
    world.SendAppFocus(false);
    world.SendAppQuit();
    const Calls all{"pause", "blur", "quit"};
    EXPECT_EQ(plain.heard, all);
    EXPECT_EQ(disabled.heard, all);
    EXPECT_EQ(kept.heard, all);
    EXPECT_TRUE(doomed.heard.empty());
}

TEST_F(ComponentTest, DestroyedComponentLeavesItsNodeAndNothingLeaks) {
    World& world = World::Instance();
    Node& node = scene->AddRoot("a");
    Probe& probe = node.AddComponent<Probe>("x");
    node.AddComponent<Probe>("y");
    for (int i = 0; i < 50; ++i) node.AddChild("child").AddComponent<Probe>("c");
    EXPECT_EQ(world.ActiveComponentCount(), 52u);
    probe.Destroy();
    EXPECT_EQ(node.GetComponent<Probe>()->tag, "y");  // a destroying component is not found
    Frame();
    EXPECT_EQ(node.ComponentCount(), 1u);
    EXPECT_EQ(world.ActiveComponentCount(), 51u);
    // Counting up works because Destroy() leaves the children in place until the frame; a removal
    // at once would shift them and skip every other one.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) node.Child(i).Destroy();
    Frame();
    EXPECT_EQ(world.NodeCount(), 1u);
    EXPECT_EQ(world.ActiveComponentCount(), 1u);
}

class Clicker : public Cloneable<Clicker>, public PointerClickHandler {
  public:
    void OnPointerClick(PointerEvent&) override {}
};

class Holder : public Cloneable<Holder> {
  public:
    Weak<Node> target;
    Weak<Probe> probe;
    Node* raw = nullptr;
    PointerClickHandler* handler = nullptr;  // through a second base: another address
    // Works on the copy, whose fields still hold the original's references. Remap() swaps those
    // that point into the copied tree for their counterparts and leaves the others; a field left
    // out here would go on pointing at the original's nodes.
    void RemapAfterClone(const CloneMap& map) override {
        map.Remap(target);
        map.Remap(probe);
        map.Remap(raw);
        map.Remap(handler);
    }
};

TEST_F(ComponentTest, CloneCopiesTheSubtreeAndRemapsReferencesInsideIt) {
    Node& outside = scene->AddRoot("outside");
    Node& original = scene->AddRoot("card");
    Node& face = original.AddChild("face");
    face.AddComponent<Probe>("f");
    face.SetAnchoredPosition({5, 6});
    auto& holder = original.AddComponent<Holder>();
    holder.target.Reset(&face);
    holder.probe.Reset(face.GetComponent<Probe>());
    holder.raw = &outside;
    holder.handler = &face.AddComponent<Clicker>();
    Take();
    // The copy is owned here and is in no scene, so its components are not created until AddRoot()
    // takes it over.
    std::unique_ptr<Node> copy = original.Clone();
    EXPECT_EQ(Take(), Calls{});  // not in a scene yet
    Node& placed = scene->AddRoot(std::move(copy));
    EXPECT_EQ(Take(), (Calls{"f.create", "f.activate"}));
    auto* copied = placed.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    Node* copiedFace = placed.Find("face");
    ASSERT_NE(copiedFace, nullptr);
    EXPECT_NE(copiedFace, &face);
    EXPECT_EQ(copied->target.Get(), copiedFace);
    EXPECT_EQ(copied->probe.Get(), copiedFace->GetComponent<Probe>());
    EXPECT_EQ(copied->raw, &outside);
    // The cast moves the pointer to the second base within the copied Clicker, the address a
    // remapped handler must hold.
    EXPECT_EQ(copied->handler, static_cast<PointerClickHandler*>(copiedFace->GetComponent<Clicker>()));
    EXPECT_EQ(copiedFace->AnchoredPosition(), Vec2(5, 6));
}

}  // namespace
}  // namespace pk
