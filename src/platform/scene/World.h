#pragma once
// The scenes that are loaded and the order of one frame:
//   1. input events are dispatched to the event system
//   2. OnBegin of components activated since the last frame, then OnFrame, in activation order
//   3. routines resume, then tweens advance (a tween made this frame first moves next frame)
//   4. OnLateFrame
//   5. deferred destruction: OnDeactivate and OnRemove, then the memory is freed
//   6. root canvases are placed for the window (Canvas::LayoutRoots)
// After the frame the owner builds the draw list when Revision() moved. Step 3 runs whatever is
// attached to onRoutines and then onTweens; the application attaches the runners.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Node.h"

namespace pk {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    Node& AddRoot(std::string name);
    Node& AddRoot(std::unique_ptr<Node> root);
    std::size_t RootCount() const { return roots_.size(); }
    Node& Root(std::size_t index) const { return *roots_[index]; }
    Node* FindByTail(std::string_view tail) const;

  private:
    friend class World;
    friend class Node;
    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
};

class World {
  public:
    static World& Instance();

    Scene& CreateScene(std::string name);
    // Unloads at the end of the frame; nodes kept across scenes stay.
    void UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    // The first node, over all scenes in order, whose path ends in `tail` (see Node::FindByTail).
    Node* FindByTail(std::string_view tail) const;
    // Moves a root node into the scene that outlives all others.
    void KeepAcrossScenes(Node& root);
    Scene& KeptScene();
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene& SceneAt(std::size_t index) const { return *scenes_[index]; }

    // Runs one frame of `realDelta` seconds (Time::Advance is called here).
    void Frame(double realDelta);
    // Queues work for the end of the current frame (or the next one, outside a frame).
    void AtEndOfFrame(std::function<void()> work);
    bool InFrame() const { return inFrame_; }

    // Step 3 of the frame: the routine runner and then the tween runner attach here.
    Signal<> onRoutines;
    Signal<> onTweens;

    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);
    void SendAppQuit();

    // Counts changes that need a new picture; the draw code compares it with what it drew.
    std::uint64_t Revision() const { return revision_; }
    // A change that may add, remove or reorder what is drawn, or change how a subtree draws
    // (hierarchy, activation, components, canvases, groups, cameras): the draw order is walked
    // anew. Anything not known to be a node's own change is one.
    void Touch() { structureRevision_ = ++revision_; }
    // A change to how one node draws (its pose or size, a graphic's tint, mesh or picture):
    // stamps the node, so that the draw list rebuilds only the nodes stamped since it was built.
    void TouchNode(Node& node);
    // TouchNode for a move, turn or scale of the node or one above it, which wakes only the
    // components that sleep until changed, not those that sleep until reshaped.
    void TouchPose(Node& node);
    // TouchNode of the component's node.
    void TouchNodeOf(const Component& component);
    // The revision of the last Touch().
    std::uint64_t StructureRevision() const { return structureRevision_; }
    // The nodes stamped by TouchNode or TouchPose since the last call, a node as often as it was stamped;
    // false when more were stamped than are kept. Only for a reader that reads its nodes anew whenever
    // StructureRevision() moved, and then drops these unread: a node may be freed after a Touch().
    bool TakeTouchedNodes(std::vector<Node*>& nodes);

    // Destroys all scenes at once (end of the run, tests).
    void Clear();

    // Statistics for leak checks.
    std::size_t NodeCount() const;
    std::size_t ActiveComponentCount() const;
    // How many OnFrame and OnLateFrame hooks the last frame called.
    std::size_t FrameHookCount() const;

  private:
    World();
    friend class Node;
    friend class Component;
    void Activate(Component& component);
    void Deactivate(Component& component);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void FlushDestroyed();
    void Forget(Component& component);
    void Rest(Component& component);
    void Sleep(Component& component, std::uint64_t (*revision)(), bool followsPose);
    void Wake(Component& component);
    void WakeSleepersOn(Node& node, bool poseOnly);
    void NoteTouched(Node& node);
    void WakeMovedGroups();
    void RunBegin();
    void RunFrameHooks(bool late);
    void DestroyNow(Node& node);
    void RemoveNow(Component& component);
    void UnloadNow(Scene& scene);
    void ForEachLive(const std::function<void(Component&)>& call);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::uint64_t revision_ = 1;
    std::uint64_t structureRevision_ = 1;
    std::vector<Node*> touched_;
    bool touchedLost_ = false;
    bool inFrame_ = false;
};

}  // namespace pk
