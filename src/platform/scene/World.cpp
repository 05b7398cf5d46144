/*
 * Drives the frame loop: input, begin hooks, frame hooks, routines, tweens, late hooks, then
 * deferred destruction and layout. Activate gives a component a place in one ordered list, and the
 * frame passes walk a bit mask over that list, so sleeping and resting components cost nearly
 * nothing. Leaving the list makes a hole instead of shifting its neighbours, since a pass may be
 * holding indexes; Compact closes the holes between passes. Destruction asked for through
 * QueueDestroy waits in weak lists until FlushDestroyed. Changes are counted in one revision, and
 * Touch also marks those that affect structure.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <bit>
#include <typeinfo>
#include <utility>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/EventSystem.h"

namespace pk {
namespace {

// Marks a component that has no place in the active list, because it is inactive or resting.
constexpr std::size_t kNoSlot = ~std::size_t{0};
// Bounds the flush, because a removal hook or end-of-frame work may queue more of the same without
// end.
constexpr int kFlushRounds = 16;

// The description is handed over as a callable, so the node path is put together only when
// RunGuarded asks for it.
template <class F>
void Guarded(const Component& component, const char* hook, F&& call) {
    RunGuarded(call, [&] {
        return fmt::format("[Scene] {} of {} on '{}'", hook, typeid(component).name(),
                           component.GetNode().Path());
    });
}

template <class F>
void GuardedStep(const char* step, F&& call) {
    RunGuarded(call, [step] { return fmt::format("[Scene] {}", step); });
}

// Lists parents before their children, including nodes already being destroyed, since DestroyNow
// has to reach the whole subtree.
void CollectSubtree(Node& node, std::vector<Node*>& out) {
    out.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectSubtree(node.Child(i), out);
}

// A node being destroyed hides its entire subtree here, even children that are not marked
// themselves.
void CollectLiveSubtree(Node& node, std::vector<Node*>& out) {
    if (node.IsDestroying()) return;
    out.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectLiveSubtree(node.Child(i), out);
}

std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) count += CountNodes(node.Child(i));
    return count;
}

}  // namespace

struct World::Impl {
    struct Slot {
        Component* component;
        bool asleep;  // in its place, but its hooks wait for a change (Component::SleepUntilChanged)
    };
    // Components asleep until a revision of the process moves.
    struct WakeGroup {
        // Identifies the group: sleepers that pass the same function share one entry and one call
        // of it per pass.
        std::uint64_t (*revision)();
        std::uint64_t seen;
        std::vector<Component*> sleepers;
    };
    std::vector<Slot> active;  // activation order; holes are nullptr until compacted
    // One bit for each place of `active`: set while a component is there and awake. Each pass
    // walks these words rather than every place, most of which sleep or rest on a still screen.
    std::vector<std::uint64_t> awake;
    // Groups are not erased, even when empty, because wakeGroup_ of a component holds a position
    // in this vector.
    std::vector<WakeGroup> wakeGroups;
    std::size_t holes = 0;
    std::size_t resting = 0;  // active, but out of the list
    int iterating = 0;
    std::vector<Weak<Component>> pendingBegin;
    std::vector<Weak<Component>> beginning;
    std::vector<Weak<Component>> doomedComponents;
    std::vector<Weak<Node>> doomedNodes;
    std::vector<Scene*> unloading;
    std::vector<std::function<void()>> endOfFrame;
    std::vector<std::function<void()>> running;
    std::vector<Node*> subtree;
    Scene* kept = nullptr;
    std::size_t hooksCalled = 0;  // in the last frame

    // Moves places, so it must not run while RunFrameHooks holds an index; the iterating count
    // turns it into a no-op there. The erase keeps activation order, after which frameSlot_ and
    // the mask are rebuilt to match. The word count rounds up: 65 places need (65 + 63) / 64 = 2
    // words.
    void Compact() {
        if (holes == 0 || iterating > 0) return;
        std::erase_if(active, [](const Slot& slot) { return !slot.component; });
        awake.assign((active.size() + 63) / 64, 0);
        for (std::size_t i = 0; i < active.size(); ++i) {
            active[i].component->frameSlot_ = i;
            if (!active[i].asleep) SetAwake(i, true);
        }
        holes = 0;
    }
    void SetAwake(std::size_t slot, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
        if (on)
            awake[slot / 64] |= bit;
        else
            awake[slot / 64] &= ~bit;
    }
    // The first place from `from` on, before `end`, with an awake component; `end` if none. Read
    // afresh at each step, so that a hook may wake or put out of the list a place ahead of it.
    std::size_t NextAwake(std::size_t from, std::size_t end) const {
        // With `from` 70, the search starts in word 1 and the mask shifted by 70 % 64 = 6 drops
        // places 64 to 69. The final min matters because the last word may hold bits past `end`,
        // set by components activated during the pass.
        if (from >= end) return end;
        std::size_t word = from / 64;
        std::uint64_t bits = awake[word] & (~std::uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++word * 64 >= end) return end;
            bits = awake[word];
        }
        return std::min(end, word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    // End-of-frame work counts too, so a round also runs when nothing but such work is queued.
    bool HasDoomed() const {
        return !doomedComponents.empty() || !doomedNodes.empty() || !unloading.empty() || !endOfFrame.empty();
    }
};

// ---- Scene

Node& Scene::AddRoot(std::string name) {
    return AddRoot(std::make_unique<Node>(std::move(name)));
}

Node& Scene::AddRoot(std::unique_ptr<Node> root) {
    Node& ref = *root;
    // Owner and parent are set before the activation refresh, because that can run component hooks
    // that look at them. The reference stays valid, as moving the pointer does not move the node.
    ref.parent_ = nullptr;
    ref.scene_ = this;
    roots_.push_back(std::move(root));
    World::Instance().Touch();
    ref.MarkTransformDirty();
    ref.RefreshActivation(true);
    return ref;
}

Node* Scene::FindByTail(std::string_view tail) const {
    for (auto& root : roots_)
        if (Node* found = root->FindByTail(tail)) return found;
    return nullptr;
}

// ---- World

World& World::Instance() {
    static World world;
    return world;
}

World::World() : impl_(std::make_unique<Impl>()) {}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    Touch();
    return *scenes_.back();
}

void World::UnloadScene(Scene& scene) {
    if (&scene == impl_->kept) {
        log::Error("[Scene] the scene of kept nodes cannot be unloaded");
        return;
    }
    // The queue holds plain pointers, so a scene listed twice would be unloaded a second time
    // after it was freed.
    for (Scene* s : impl_->unloading)
        if (s == &scene) return;
    impl_->unloading.push_back(&scene);
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& scene : scenes_)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

Node* World::FindByTail(std::string_view tail) const {
    for (auto& scene : scenes_)
        if (Node* found = scene->FindByTail(tail)) return found;
    return nullptr;
}

Scene& World::KeptScene() {
    // Made on first use. The pointer survives growth of scenes_, which owns each scene through its
    // own allocation.
    if (!impl_->kept) impl_->kept = &CreateScene("KeptAcrossScenes");
    return *impl_->kept;
}

void World::KeepAcrossScenes(Node& node) {
    Scene& kept = KeptScene();
    if (node.OwnerScene() == &kept) return;
    // A child is detached first, because the search below looks only among the roots of the scene.
    if (node.Parent()) node.SetParent(nullptr, true);
    Scene* from = node.scene_;
    if (!from) {
        log::Error("[Scene] '{}' is in no scene and cannot be kept", node.Name());
        return;
    }
    for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it) {
        if (it->get() != &node) continue;
        // Ownership is taken out before the erase, which would otherwise free the node. The loop
        // must then stop, since the erase invalidates its iterator.
        std::unique_ptr<Node> owned = std::move(*it);
        from->roots_.erase(it);
        owned->scene_ = &kept;
        kept.roots_.push_back(std::move(owned));
        Touch();
        break;
    }
}

void World::Frame(double realDelta) {
    // A nested frame would swap the begin list while it is being walked, so it is refused and
    // logged.
    if (inFrame_) {
        log::Error("[Scene] a frame was started from inside a frame");
        return;
    }
    inFrame_ = true;
    Time::Advance(realDelta);
    GuardedStep("input dispatch", [] { EventSystem::Instance().Dispatch(); });
    // Begin hooks come before the frame pass, which skips components whose begun_ is still false.
    RunBegin();
    RunFrameHooks(false);
    GuardedStep("routines", [this] { onRoutines.Invoke(); });
    GuardedStep("tweens", [this] { onTweens.Invoke(); });
    RunFrameHooks(true);
    FlushDestroyed();
    inFrame_ = false;
    impl_->Compact();
    Canvas::LayoutRoots();
}

void World::RunBegin() {
    // The swap lets OnBegin activate further components: they land in pendingBegin and wait for
    // the next frame, leaving the list being walked unchanged.
    std::swap(impl_->beginning, impl_->pendingBegin);
    for (auto& weak : impl_->beginning) {
        Component* c = weak.Get();
        // A component deactivated before its turn is dropped and queued again by its next
        // activation. One that was activated twice in between is listed twice, and begun_ stops
        // the second call.
        if (!c || !c->active_ || c->begun_) continue;
        c->begun_ = true;
        Guarded(*c, "OnBegin", [c] { c->OnBegin(); });
    }
    impl_->beginning.clear();
}

void World::RunFrameHooks(bool late) {
    if (!late) impl_->hooksCalled = 0;
    WakeMovedGroups();
    ++impl_->iterating;
    // The end is fixed before the first hook, so components activated during this pass are first
    // reached by a later one.
    const std::size_t count = impl_->active.size();
    for (std::size_t i = impl_->NextAwake(0, count); i < count; i = impl_->NextAwake(i + 1, count)) {
        // Copied, because a hook that activates a component can make the vector reallocate.
        const Impl::Slot slot = impl_->active[i];
        if (slot.asleep) continue;
        Component* c = slot.component;
        if (!c || !c->begun_) continue;
        // Leaves the list in the late pass, when both idle flags are set. The hole it makes cannot
        // shift anything, as compaction is blocked while iterating.
        if (late && c->idleFrame_ && c->idleLateFrame_) {
            Rest(*c);
            continue;
        }
        if (late ? c->idleLateFrame_ : c->idleFrame_) continue;
        ++impl_->hooksCalled;
        if (late)
            Guarded(*c, "OnLateFrame", [c] { c->OnLateFrame(); });
        else
            Guarded(*c, "OnFrame", [c] { c->OnFrame(); });
    }
    --impl_->iterating;
}

// Advances the revision without moving structureRevision_, so a reader can tell a change of one
// node from a change of the draw order. Wakes every sleeper on the node, whereas TouchPose wakes
// just those that follow the pose.
void World::TouchNode(Node& node) {
    node.changedAt_ = ++revision_;
    NoteTouched(node);
    if (node.sleepers_ > 0) WakeSleepersOn(node, false);
}

void World::TouchPose(Node& node) {
    node.changedAt_ = ++revision_;
    NoteTouched(node);
    if (node.poseSleepers_ > 0) WakeSleepersOn(node, true);
}

void World::NoteTouched(Node& node) {
    // Past this many entries the node is still stamped but no longer listed, and the loss is
    // reported by the next TakeTouchedNodes.
    constexpr std::size_t kMostTouched = 4096;
    if (touched_.size() < kMostTouched)
        touched_.push_back(&node);
    else
        touchedLost_ = true;
}

bool World::TakeTouchedNodes(std::vector<Node*>& nodes) {
    nodes.clear();
    // Swapping gives the caller the list and keeps the caller's cleared buffer for the next round,
    // which saves allocations. Reading the loss flag also resets it.
    nodes.swap(touched_);
    return !std::exchange(touchedLost_, false);
}

void World::WakeSleepersOn(Node& node, bool poseOnly) {
    for (auto& c : node.components_)
        if (c->asleep_ && (c->followsPose_ || !poseOnly)) Wake(*c);
}

// A component that sleeps keeps its place, so that its hooks run in activation order once woken.
void World::Sleep(Component& c, std::uint64_t (*revision)(), bool followsPose) {
    // Does nothing for a component that is resting, inactive or already asleep, which keeps the
    // node's sleeper counts from being raised twice.
    if (c.frameSlot_ == kNoSlot || c.asleep_) return;
    // A change above stamps only the nodes whose transform was read since the last one: read it,
    // so that the next change of the node or above reaches it.
    c.node_->LocalRect();
    // Both reads are needed: MarkTransformDirty stops descending at a node with both flags set,
    // and MarkPoseDirty at one whose world matrix is dirty. Each read cleans the ancestors as
    // well.
    c.node_->LocalToWorld();
    c.asleep_ = true;
    c.followsPose_ = followsPose;
    impl_->active[c.frameSlot_].asleep = true;
    impl_->SetAwake(c.frameSlot_, false);
    ++c.node_->sleepers_;
    if (followsPose) ++c.node_->poseSleepers_;
    // Without a revision function, the component waits for a change of its node alone.
    if (!revision) return;
    auto group = std::find_if(impl_->wakeGroups.begin(), impl_->wakeGroups.end(),
                              [revision](const Impl::WakeGroup& g) { return g.revision == revision; });
    if (group == impl_->wakeGroups.end()) {
        impl_->wakeGroups.push_back({revision, revision(), {}});
        group = impl_->wakeGroups.end() - 1;
    }
    // Stored as position plus one, so that 0 can mean no group; the first group gives 1. Joining
    // leaves the group's `seen` as it was, since refreshing it could hide a change from earlier
    // sleepers. The cost is at most one early wake for the newcomer.
    c.wakeGroup_ = static_cast<std::size_t>(group - impl_->wakeGroups.begin()) + 1;
    group->sleepers.push_back(&c);
}

// Must run while frameSlot_ is still valid. It undoes what Sleep did, including the node's counts
// and the entry in the wake group, so no group keeps a pointer to a component that was woken.
void World::Wake(Component& c) {
    if (!c.asleep_) return;
    c.asleep_ = false;
    impl_->active[c.frameSlot_].asleep = false;
    impl_->SetAwake(c.frameSlot_, true);
    --c.node_->sleepers_;
    if (std::exchange(c.followsPose_, false)) --c.node_->poseSleepers_;
    if (c.wakeGroup_ == 0) return;
    std::erase(impl_->wakeGroups[c.wakeGroup_ - 1].sleepers, &c);
    c.wakeGroup_ = 0;
}

void World::WakeMovedGroups() {
    for (auto& group : impl_->wakeGroups) {
        const std::uint64_t now = group.revision();
        if (now == group.seen) continue;
        group.seen = now;
        // The list is taken out first and wakeGroup_ cleared, so Wake does not erase from the
        // vector being walked.
        for (Component* c : std::exchange(group.sleepers, {})) {
            c->wakeGroup_ = 0;
            Wake(*c);
        }
    }
}

void World::TouchNodeOf(const Component& component) {
    if (component.node_)
        TouchNode(*component.node_);
    else
        Touch();
}

void World::AtEndOfFrame(std::function<void()> work) {
    impl_->endOfFrame.push_back(std::move(work));
}

void World::Activate(Component& c) {
    if (c.destroying_ || !c.node_ || !c.node_->ActiveInHierarchy()) return;
    if (!c.created_) {
        // Set before the call, so that an activation from within OnCreate does not create the
        // component again. A disabled component on an active node gets OnCreate too.
        c.created_ = true;
        Guarded(c, "OnCreate", [&c] { c.OnCreate(); });
    }
    // Tested again because OnCreate may have disabled or destroyed the component, switched its
    // node off, or activated it already.
    if (c.active_ || !c.enabled_ || c.destroying_ || !c.node_->ActiveInHierarchy()) return;
    c.active_ = true;
    c.frameSlot_ = impl_->active.size();
    impl_->active.push_back({&c, false});
    // One word covers 64 places: the 65th component finds 1 * 64 < 65 and adds a second word.
    if (impl_->awake.size() * 64 < impl_->active.size()) impl_->awake.push_back(0);
    impl_->SetAwake(c.frameSlot_, true);
    Touch();
    Guarded(c, "OnActivate", [&c] { c.OnActivate(); });
    if (!c.begun_) impl_->pendingBegin.emplace_back(&c);
}

void World::Deactivate(Component& c) {
    if (!c.active_) return;
    c.active_ = false;
    // The place is given up before the hook runs, so an activation from inside OnDeactivate
    // appends a new one.
    Forget(c);
    Touch();
    Guarded(c, "OnDeactivate", [&c] { c.OnDeactivate(); });
    if (auto activation = std::move(c.activation_)) activation->End();
}

// A component with neither frame hook leaves the list that each frame walks until it is deactivated.
void World::Rest(Component& c) {
    impl_->active[c.frameSlot_] = {};
    impl_->SetAwake(c.frameSlot_, false);
    // The component counts as a hole and as resting at once, so ActiveComponentCount stays the
    // same.
    ++impl_->holes;
    c.frameSlot_ = kNoSlot;
    c.resting_ = true;
    ++impl_->resting;
}

void World::Forget(Component& c) {
    if (c.resting_) {
        c.resting_ = false;
        --impl_->resting;
    }
    if (c.frameSlot_ == kNoSlot) return;
    // Comes before the place is cleared, because Wake writes to the slot and sets its bit again.
    Wake(c);
    if (c.frameSlot_ < impl_->active.size() && impl_->active[c.frameSlot_].component == &c) {
        impl_->active[c.frameSlot_] = {};
        impl_->SetAwake(c.frameSlot_, false);
        ++impl_->holes;
    }
    c.frameSlot_ = kNoSlot;
    // Limits the growth of holes between frames: 70 holes in 130 places are compacted now, while
    // 70 in 200 wait for the end of the frame.
    if (impl_->holes > 64 && impl_->holes * 2 > impl_->active.size()) impl_->Compact();
}

// The draw order leaves out what is being destroyed from the moment it is asked.
void World::QueueDestroy(Node& node) {
    // Held weakly, so a node queued twice, or freed along with its parent, is skipped in the
    // flush.
    impl_->doomedNodes.emplace_back(&node);
    Touch();
}
void World::QueueDestroy(Component& component) {
    impl_->doomedComponents.emplace_back(&component);
    Touch();
}

void World::FlushDestroyed() {
    for (int round = 0; round < kFlushRounds && impl_->HasDoomed(); ++round) {
        // Work queued by this work goes to the next round, but what it destroys is taken in this
        // one, as those lists are read afterwards.
        std::swap(impl_->running, impl_->endOfFrame);
        for (auto& work : impl_->running) GuardedStep("end-of-frame work", work);
        impl_->running.clear();
        // Taken out of the member, because removal hooks may queue more components while these are
        // being removed.
        auto components = std::move(impl_->doomedComponents);
        impl_->doomedComponents.clear();
        for (auto& weak : components)
            if (Component* c = weak.Get()) RemoveNow(*c);
        auto nodes = std::move(impl_->doomedNodes);
        impl_->doomedNodes.clear();
        for (auto& weak : nodes)
            if (Node* n = weak.Get()) DestroyNow(*n);
        auto scenes = std::move(impl_->unloading);
        impl_->unloading.clear();
        for (Scene* scene : scenes) UnloadNow(*scene);
    }
    // What is left stays queued and is taken up by the next flush.
    if (impl_->HasDoomed()) log::Warn("[Scene] destruction still pending after {} rounds", kFlushRounds);
}

void World::RemoveNow(Component& c) {
    // Set first, so that Activate refuses the component if one of its own hooks tries to enable it
    // again.
    c.destroying_ = true;
    Deactivate(c);
    if (c.created_) Guarded(c, "OnRemove", [&c] { c.OnRemove(); });
    c.lifetime_.End();
    Touch();
    auto& list = c.node_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Moved out so that the component is freed on return, after the list has closed the
            // gap.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            return;
        }
}

// Works in passes over the subtree: deactivate everything, then call OnRemove, then end the
// lifetimes, then free. A removal hook can therefore still reach other nodes of the subtree.
// Components are walked by index, because a hook may add one and make the vector reallocate.
void World::DestroyNow(Node& node) {
    std::vector<Node*> subtree;
    CollectSubtree(node, subtree);
    for (Node* n : subtree) {
        n->destroying_ = true;
        n->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < n->components_.size(); ++i) {
            n->components_[i]->destroying_ = true;
            Deactivate(*n->components_[i]);
        }
    }
    for (Node* n : subtree)
        for (std::size_t i = 0; i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            if (c.created_) Guarded(c, "OnRemove", [&c] { c.OnRemove(); });
        }
    for (Node* n : subtree) {
        n->lifetime_.End();
        for (auto& c : n->components_) c->lifetime_.End();
    }
    Touch();
    std::unique_ptr<Node> owned = node.Detach();  // freed here, with its subtree
}

// Relies on Detach taking the root out of roots_, or the loop would not end. The last root is
// looked up again each time, so roots added by hooks go too. The reference is dangling once the
// scene is erased.
void World::UnloadNow(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
    std::erase_if(scenes_, [&scene](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    Touch();
}

void World::SendAppPause(bool paused) {
    ForEachLive([paused](Component& c) { Guarded(c, "OnAppPause", [&c, paused] { c.OnAppPause(paused); }); });
}
void World::SendAppFocus(bool focused) {
    ForEachLive(
        [focused](Component& c) { Guarded(c, "OnAppFocus", [&c, focused] { c.OnAppFocus(focused); }); });
}
void World::SendAppQuit() {
    ForEachLive([](Component& c) { Guarded(c, "OnAppQuit", [&c] { c.OnAppQuit(); }); });
}

// Gathers weak references before the first call, so a hook may create or destroy components
// freely: destroyed ones are skipped and new ones are not called. Inactive components are included
// as long as OnCreate has run.
void World::ForEachLive(const std::function<void(Component&)>& call) {
    std::vector<Weak<Component>> live;
    for (auto& scene : scenes_)
        for (auto& root : scene->roots_) {
            impl_->subtree.clear();
            CollectLiveSubtree(*root, impl_->subtree);
            for (Node* n : impl_->subtree)
                for (auto& c : n->components_)
                    if (c->created_ && !c->destroying_) live.emplace_back(c.get());
        }
    for (auto& weak : live)
        if (Component* c = weak.Get()) call(*c);
}

void World::Clear() {
    for (auto& scene : scenes_)
        while (!scene->roots_.empty()) DestroyNow(*scene->roots_.back());
    scenes_.clear();
    impl_->kept = nullptr;
    // The queues are emptied after the nodes are gone, since removal hooks may have filled them.
    // End-of-frame work still waiting is dropped without being run.
    impl_->pendingBegin.clear();
    impl_->doomedComponents.clear();
    impl_->doomedNodes.clear();
    impl_->unloading.clear();
    impl_->endOfFrame.clear();
    impl_->Compact();
    // These are plain pointers to nodes that have just been freed.
    touched_.clear();
    Touch();
}

std::size_t World::NodeCount() const {
    std::size_t count = 0;
    for (auto& scene : scenes_)
        for (auto& root : scene->roots_) count += CountNodes(*root);
    return count;
}

std::size_t World::ActiveComponentCount() const {
    // With 10 places, 3 holes and 2 resting components, 10 - 3 + 2 = 9 are active.
    return impl_->active.size() - impl_->holes + impl_->resting;
}

std::size_t World::FrameHookCount() const {
    return impl_->hooksCalled;
}

}  // namespace pk
